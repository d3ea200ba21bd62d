/*
 * Screens a regular expression against fixed limits, compiles it with RE2 and searches texts with
 * it. The limits are checked on the raw characters before RE2 sees the pattern, and a refusal at
 * either stage throws ConsoleError.
 */
#include "platform/console/ScriptPattern.h"

#include <re2/re2.h>

#include <string>

#include "platform/console/Console.h"

namespace rb {

void ScriptPattern::checkBounds(std::string_view regex) {
  if (regex.size() > kLongestPattern)
    throw ConsoleError("bad regular expression: longer than " + std::to_string(kLongestPattern) + " characters");
  int depth = 0;
  for (std::size_t i = 0; i < regex.size(); ++i) {
    const char c = regex[i];
    // Skips the escaped character, so \( opens no group and \{ no repeat.
    if (c == '\\') {
      ++i;
    } else if (c == '(' && ++depth > kDeepestGroups) {
      throw ConsoleError("bad regular expression: groups nest deeper than " + std::to_string(kDeepestGroups));
    } else if (c == ')') {
      --depth;
    } else if (c == '{') {
      // Every count in {n}, {n,} or {n,m}, read digit by digit so no count can overflow.
      long count = 0;
      for (std::size_t j = i + 1; j < regex.size() && regex[j] != '}'; ++j) {
        if (regex[j] == ',') {
          // The comma starts a new count: {20,30} is read as 20, then 30, not 2030.
          count = 0;
        } else if (regex[j] >= '0' && regex[j] <= '9') {
          count = count * 10 + (regex[j] - '0');
          // Tested after each digit, so count is at most 1000 before the multiplication and 10009
          // after it.
          if (count > kMostRepeats)
            throw ConsoleError("bad regular expression: a repeat count above " + std::to_string(kMostRepeats));
        } else {
          break;
        }
      }
    }
  }
}

ScriptPattern::ScriptPattern(std::string_view regex) {
  checkBounds(regex);
  RE2::Options options;
  options.set_log_errors(false);
  re_ = std::make_unique<RE2>(re2::StringPiece(regex.data(), regex.size()), options);
  if (!re_->ok()) throw ConsoleError("bad regular expression: " + re_->error());
}

// Defined here because unique_ptr needs the complete RE2 type to delete it.
ScriptPattern::~ScriptPattern() = default;
ScriptPattern::ScriptPattern(ScriptPattern&&) noexcept = default;
ScriptPattern& ScriptPattern::operator=(ScriptPattern&&) noexcept = default;

bool ScriptPattern::foundIn(std::string_view text) const {
  return RE2::PartialMatch(re2::StringPiece(text.data(), text.size()), *re_);
}

}  // namespace rb
