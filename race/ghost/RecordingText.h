#pragma once
// The stored form of a ghost run: one entry per sample ("r000=12.3,4.5,-67.8;"), then
// "count=N;time=SECONDS;". Saved progress holds runs in exactly this text, so it never changes:
// coordinates to the nearest tenth, "." as decimal point in every locale.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace rb {

// A stored run as read back: its samples and its time; `refused` says why a damaged one is not
// replayed (then there are no samples).
struct StoredRun {
  std::vector<glm::vec3> samples;
  double seconds = 0.0;
  std::string refused;
};

class RecordingText {
 public:
  // Bounds of a run the game replays: an hour of race at four samples a second, positions
  // inside the world the courses are bounded to, a time from a hundredth of a second to a day.
  static constexpr int kMaxSamples = 14'400;
  static constexpr float kMaxCoordinate = 1e6f;
  static constexpr double kMinSeconds = 0.01;
  static constexpr double kMaxSeconds = 86'400.0;

  // A recording record read entry by entry: `entry` gives a key's value, "" when it has none.
  // nullopt for no run ("time" "999", or a count of 0 or less); a run whose count, samples or
  // time are unusable comes back refused rather than half-read.
  using EntryLookup = std::function<std::string(std::string_view key)>;
  static std::optional<StoredRun> parse(const EntryLookup& entry);
  // The same from a recording record's whole text, read as the store reads it.
  static std::optional<StoredRun> parse(std::string_view record);
  static std::string format(const std::vector<glm::vec3>& samples, double durationSeconds);
  // "x,y,z" as stored; a part that is not a number reads as 0.
  static glm::vec3 parsePoint(std::string_view value);
  // The development tools' form, "(1.0, 2.0, 3.0)".
  static glm::vec3 parseBracketPoint(std::string_view value);
  static std::string bracketPoint(const glm::vec3& point);
  static std::string tenths(float coordinate);  // "12.3", "-0.4", "0.0"
};

}  // namespace rb
