#pragma once
// Where each value of a JSON text starts, by JSON pointer ("/objects/3/kind"), so that errors
// about a value that parsed fine can still name its line. The text must be valid JSON, and
// nest no deeper than its reader allows (see nesting()): the walk recurses once per level.
#include <map>
#include <string>
#include <string_view>

namespace rb {

class JsonLines {
 public:
  explicit JsonLines(std::string_view text);
  // The line (1-based) of the value at pointer; for a missing member, its object's line.
  int lineOf(const std::string& pointer) const;
  // Line of a byte offset (for the parser's own errors).
  static int lineAt(std::string_view text, std::size_t offset);
  // How deep objects and arrays nest (strings skipped), and the offset where the deepest
  // first opens; read without recursion, so any text can be measured before it is parsed.
  struct Nesting {
    int depth = 0;
    std::size_t at = 0;
  };
  static Nesting nesting(std::string_view text);

 private:
  void value(const std::string& pointer);
  void skipSpace();
  std::string string();

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::map<std::string, int> lines_;
};

}  // namespace rb
