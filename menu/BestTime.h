#pragma once
// A level record's best time as the menu reads it: "999" (in any decimal form) or no number
// at all means the level has no time yet.
#include <string>

namespace rb {

class BestTime {
 public:
  static bool exists(const std::string& text);
};

}  // namespace rb
