/*
 * Each update turns the ball's progress and the level time into three optional widgets, skipping
 * those that are null.
 */
#include "content/demo/DemoHud.h"

#include <cmath>
#include <cstdio>

#include "content/demo/DemoBallRoller.h"
#include "content/demo/DemoCourse.h"
#include "platform/core/Time.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace rb::demo {

void DemoHud::update() {
  if (ball == nullptr) return;
  if (clock != nullptr) {
    const double t = time().timeSinceLevelLoad();
    const int minutes = static_cast<int>(t / 60.0);
    // Whole hundredths are split by integer division, so 75.5 s gives minutes 1, hundredths 1550
    // and the text "01:15.50".
    const int hundredths = static_cast<int>(std::fmod(t, 60.0) * 100.0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d.%02d", minutes, hundredths / 100, hundredths % 100);
    clock->text = text;
  }
  if (distance != nullptr) {
    char text[32];
    // The course is in centimetres: 24000 less 1500 rolled shows 225 m.
    std::snprintf(text, sizeof text, "%d m", static_cast<int>((kTrackLength - ball->distance()) / 100.0f));
    distance->text = text;
  }
  if (speed != nullptr) speed->setNormalizedValue(ball->speed() / ball->cruiseSpeed);
}

}  // namespace rb::demo
