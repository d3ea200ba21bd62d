/*
 * Turns text ids and race times into what the race screens show. An id is either shown at once
 * through showTextId or written into the widget for the localization pass, and it may first be
 * swapped for its desktop wording. Times are formatted on their own, without touching a widget.
 */
#include "race/flow/RaceText.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "localization/ShowTextId.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UiText.h"

namespace rb {

void setTextId(UiText& text, std::string_view id) { showTextId(text, id); }

void authorTextId(UiText& text, std::string_view id) {
  text.textId = std::string(id);
  text.text = std::string(id);
}

std::string textIdOf(const UiText& text) { return text.textId; }

namespace {
// The texts whose words assume a touch screen.
constexpr std::string_view kTouchWorded[] = {"map_tap_hint", "new_level_gift", "train2_b"};
}  // namespace

std::string wordingFor(std::string_view id, bool touchUsed) {
  const bool worded = std::find(std::begin(kTouchWorded), std::end(kTouchWorded), id) != std::end(kTouchWorded);
  if (touchUsed || !worded) return std::string(id);
  return std::string(id) + "_desktop";
}

std::string inputWording(Engine& engine, std::string_view id) {
  // Without an Input service the desktop wording is chosen, as if no finger had touched the
  // screen: "train2_b" becomes "train2_b_desktop".
  const Input* input = engine.services().find<Input>();
  return wordingFor(id, input != nullptr && input->touchUsed());
}

std::string raceTimeText(double seconds) {
  if (seconds == 0.0 || seconds == 999.0) return "--:--.--";
  const long minutes = static_cast<long>(seconds / 60.0);
  const long wholeSeconds = static_cast<long>(std::fmod(seconds, 60.0));
  // Hundredths come from the written form (seven significant digits), cut, never rounded.
  char written[32];
  std::snprintf(written, sizeof written, "%.7g", seconds);
  long hundredths = 0;
  if (const char* dot = std::strchr(written, '.')) {
    // Starting from two zeros pads a single decimal: 85.5 is written as "85.5" and gives 50, while
    // 85.24 gives 24. With no dot the hundredths stay 0.
    char digits[3] = {'0', '0', '\0'};
    for (int i = 0; i < 2 && dot[1 + i] >= '0' && dot[1 + i] <= '9'; ++i) digits[i] = dot[1 + i];
    hundredths = std::strtol(digits, nullptr, 10);
  }
  char out[48];
  std::snprintf(out, sizeof out, "%02ld:%02ld.%02ld", minutes, wholeSeconds, hundredths);
  return out;
}

}  // namespace rb
