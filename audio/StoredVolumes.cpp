/*
 * Reads a volume record as text and turns it into a number that is always finite and within 0..1.
 */
#include "audio/StoredVolumes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "store/Records.h"

namespace rb {

// The whole text must be consumed: "0.5" gives 0.5, "1.5" clamps to 1, and "0,5" fails at the
// comma. from_chars also accepts "inf" and "nan", hence the isfinite test.
float parseVolume(std::string_view text, bool& ok) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  ok = ec == std::errc() && at == end && std::isfinite(value);
  return ok ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
}

float storedVolume(PlainKey key, Log& log) {
  const std::string text = Records::getText(key);
  bool ok = false;
  const float value = parseVolume(text, ok);
  if (!ok)
    log.warning("audio: plain record " + std::to_string(key.record) + " \"" + std::string(key.name) + "\" is \"" + text +
                "\", not a volume; using 1");
  return value;
}

}  // namespace rb
