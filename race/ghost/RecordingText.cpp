/*
 * Converts a run between sample positions and the text kept in a record. Writing rounds
 * coordinates to one decimal; reading goes through an entry lookup, so the same checks serve a
 * record store and a single record string. Reading distinguishes no run, a damaged run with its
 * reason, and a usable run. The bracketed form used by the development tools shares the rounding
 * and the point parser.
 */
#include "race/ghost/RecordingText.h"

#include <charconv>
#include <cmath>

#include "store/RecordKeys.h"
#include "store/RecordText.h"
#include "store/Records.h"
#include "store/intParse.h"

namespace rb {

// Rounds to one decimal: 12.34 gives "12.3", and -0.04 rounds to negative zero, which the next
// test turns into "0.0". to_chars ignores the locale, so the decimal sign is always a point and
// can't clash with the commas between coordinates. The buffer holds even the largest float, which
// needs 39 digits plus sign and decimals.
std::string RecordingText::tenths(float coordinate) {
  double rounded = std::round(static_cast<double>(coordinate) * 10.0) / 10.0;
  if (rounded == 0.0) rounded = 0.0;  // no "-0.0" for a sample just below zero
  char text[48];
  const auto end = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 1).ptr;
  return std::string(text, end);
}

std::string RecordingText::format(const std::vector<glm::vec3>& samples, double durationSeconds) {
  std::string text;
  text.reserve(samples.size() * 24 + 32);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const glm::vec3& p = samples[i];
    text += key::recording::point(static_cast<int>(i)) + "=" + tenths(p.x) + "," + tenths(p.y) + "," + tenths(p.z) + ";";
  }
  text += Records::entry(key::recording::pointCount, std::to_string(samples.size()));
  text += Records::entry(key::recording::time, Records::formatFloat(durationSeconds));
  return text;
}

// Splits at the first two commas: in "1.0,2.0,3.0" they stand at 3 and 7, so y is the three
// characters from 4. With fewer than two commas the whole text is read as x, and y and z are 0.
glm::vec3 RecordingText::parsePoint(std::string_view value) {
  const std::size_t first = value.find(',');
  const std::size_t second = first == std::string_view::npos ? first : value.find(',', first + 1);
  if (second == std::string_view::npos) return glm::vec3(Records::parseFloat(value), 0.0f, 0.0f);
  return {static_cast<float>(Records::parseFloat(value.substr(0, first))),
          static_cast<float>(Records::parseFloat(value.substr(first + 1, second - first - 1))),
          static_cast<float>(Records::parseFloat(value.substr(second + 1)))};
}

namespace {

bool usable(const glm::vec3& p) {
  // The finite test is needed for NaN, which would pass the range comparison because comparing
  // with it is false.
  for (int axis = 0; axis < 3; ++axis)
    if (!std::isfinite(p[axis]) || std::abs(p[axis]) > RecordingText::kMaxCoordinate) return false;
  return true;
}

StoredRun refusal(std::string why) {
  StoredRun run;
  run.refused = std::move(why);
  return run;
}

}  // namespace

// Gives nullopt when no run is stored (time "999" or a count of 0 or less), and a run with refused
// set when the data is damaged. Callers must check refused before using the samples.
std::optional<StoredRun> RecordingText::parse(const EntryLookup& entry) {
  const std::string time = entry(key::recording::time);
  if (time == "999") return std::nullopt;
  const int n = intParse::ParseFast(entry(key::recording::pointCount));
  if (n <= 0) return std::nullopt;
  // Tested before the reserve below, so a damaged count can't request a huge block of memory.
  if (n > kMaxSamples) return refusal("a count of " + std::to_string(n) + " samples, more than " + std::to_string(kMaxSamples));
  StoredRun run;
  run.seconds = Records::parseFloat(time);
  if (!std::isfinite(run.seconds) || run.seconds < kMinSeconds || run.seconds > kMaxSeconds)
    return refusal("a time of \"" + time + "\"");
  run.samples.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::string name = key::recording::point(i);
    const std::string value = entry(name);
    // One missing sample refuses the whole run, since skipping it would shift the later points
    // against the run's time.
    if (value.empty()) return refusal("no sample " + name + " of " + std::to_string(n));
    const glm::vec3 p = parsePoint(value);
    if (!usable(p)) return refusal("sample " + name + " \"" + value + "\" is outside the world");
    run.samples.push_back(p);
  }
  return run;
}

// Missing keys become empty strings, so an absent sample is refused just like an empty one.
std::optional<StoredRun> RecordingText::parse(std::string_view record) {
  return parse([record](std::string_view key) { return std::string(record::lookup(record, key).value_or("")); });
}

// Drops brackets and spaces, so "(1.0, 2.0, 3.0)" becomes "1.0,2.0,3.0"; text already in the plain
// form passes through unchanged.
glm::vec3 RecordingText::parseBracketPoint(std::string_view value) {
  std::string plain;
  for (char c : value)
    if (c != '(' && c != ')' && c != ' ') plain += c;
  return parsePoint(plain);
}

// Reading this back with parseBracketPoint returns the rounded position, up to about 0.05 off on
// each axis.
std::string RecordingText::bracketPoint(const glm::vec3& p) {
  return "(" + tenths(p.x) + ", " + tenths(p.y) + ", " + tenths(p.z) + ")";
}

}  // namespace rb
