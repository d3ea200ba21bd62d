// The stored ghost run: any record text is no run, a refused run with its reason, or a run
// within the replay's bounds whose stored form reads back to the same stored form.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "race/ghost/RecordingText.h"

namespace {

bool withinBounds(const rb::StoredRun& run) {
  if (run.samples.empty() || run.samples.size() > static_cast<std::size_t>(rb::RecordingText::kMaxSamples)) return false;
  if (!(run.seconds >= rb::RecordingText::kMinSeconds && run.seconds <= rb::RecordingText::kMaxSeconds)) return false;
  for (const auto& p : run.samples)
    for (int axis = 0; axis < 3; ++axis)
      if (!std::isfinite(p[axis]) || std::abs(p[axis]) > rb::RecordingText::kMaxCoordinate) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto run = rb::RecordingText::parse(text);
  if (!run) return 0;
  if (!run->refused.empty()) {
    if (!run->samples.empty()) __builtin_trap();  // a refused run is never half-read
    return 0;
  }
  if (!withinBounds(*run)) __builtin_trap();
  const std::string stored = rb::RecordingText::format(run->samples, run->seconds);
  const auto again = rb::RecordingText::parse(stored);
  if (!again || !again->refused.empty() || again->samples.size() != run->samples.size()) __builtin_trap();
  if (rb::RecordingText::format(again->samples, again->seconds) != stored) __builtin_trap();
  return 0;
}
