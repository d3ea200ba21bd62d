#include "audio/StoredVolumes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#if __has_include("store/SavingManager.h")
#include "store/SavingManager.h"
#define RB_HAVE_RECORD_STORE 1
#endif

namespace rb {

float parseVolume(std::string_view text, bool& ok) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, value);
  ok = ec == std::errc() && at == end && std::isfinite(value);
  return ok ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
}

float storedVolume(std::string_view key, Log& log) {
#ifdef RB_HAVE_RECORD_STORE
  const std::string text = SavingManager::getDecData(0, key);
#else
  // Interim until the record store joins this branch: visible in the log, never silent.
  log.error("audio: no record store in this build; \"" + std::string(key) + "\" reads as 1");
  const std::string text = "1";
#endif
  bool ok = false;
  const float value = parseVolume(text, ok);
  if (!ok) log.warning("audio: plain record 0 \"" + std::string(key) + "\" is \"" + text + "\", not a volume; using 1");
  return value;
}

}  // namespace rb
