#pragma once
// A regular expression from a script (expect ... ~ REGEX). Matched by RE2, in time linear in
// the text and without recursion, so no pattern can hang or overflow the stack of the game;
// the syntax is the usual one (classes, \d \w \s, groups, alternation, counted repeats) without
// back-references or look-around. Longer than 512 characters, nested deeper than 16 groups or
// repeated more than 1000 times is refused too, as a console error that says which.
#include <memory>
#include <string_view>

namespace re2 {
class RE2;
}

namespace rb {

class ScriptPattern {
 public:
  static constexpr std::size_t kLongestPattern = 512;
  static constexpr int kDeepestGroups = 16;
  static constexpr long kMostRepeats = 1000;

  // Throws ConsoleError ("bad regular expression: ...") for a pattern it refuses.
  explicit ScriptPattern(std::string_view regex);
  ~ScriptPattern();
  ScriptPattern(ScriptPattern&&) noexcept;
  ScriptPattern& operator=(ScriptPattern&&) noexcept;

  // Whether the pattern matches anywhere in `text`.
  bool foundIn(std::string_view text) const;

 private:
  static void checkBounds(std::string_view regex);
  std::unique_ptr<re2::RE2> re_;
};

}  // namespace rb
