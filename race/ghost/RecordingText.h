#pragma once
// The stored form of a ghost run: one entry per sample ("r000=12.3,4.5,-67.8;"), then
// "count=N;time=SECONDS;". Saved progress holds runs in exactly this text, so it never changes:
// coordinates to the nearest tenth, "." as decimal point in every locale.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace rb {

class RecordingText {
 public:
  static std::string format(const std::vector<glm::vec3>& samples, double durationSeconds);
  // "x,y,z" as stored; a part that is not a number reads as 0.
  static glm::vec3 parsePoint(std::string_view value);
  // The development tools' form, "(1.0, 2.0, 3.0)".
  static glm::vec3 parseBracketPoint(std::string_view value);
  static std::string bracketPoint(const glm::vec3& point);
  static std::string tenths(float coordinate);  // "12.3", "-0.4", "0.0"
};

}  // namespace rb
