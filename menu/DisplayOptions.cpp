/*
 * Carries the option page's button presses to DesktopPrefs and shows the outcome on the choice
 * buttons and the size text. The set and step methods change the prefs and then call show(), which
 * reads the mode back from them, so the page shows what is stored. shown_ holds the mode last
 * drawn, and update() compares it with the prefs to redraw after a change made elsewhere. Without
 * a DesktopPrefs service the page stays as it is.
 */
#include "menu/DisplayOptions.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "menu/DesktopPrefs.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiText.h"

namespace rb {

namespace {

// Both checks on the current state let show() run repeatedly without restarting an animation, and
// a button that was not selected gets no "unselect".
void highlight(Animator* on, Animator* off) {
  if (off != nullptr && off->currentState() == "selected") off->play("unselect");
  if (on != nullptr && on->currentState() != "selected") on->play("selected");
}

}  // namespace

DisplayOptions::DisplayOptions() {
  bindWithArgs("setFullscreen", [this](const CallArgs& a) { setFullscreen(a.text(0) == "1"); });
  bindWithArgs("setVsync", [this](const CallArgs& a) { setVsync(a.text(0) == "1"); });
  bind("smallerSize", [this] { stepSize(-1); });
  bind("largerSize", [this] { stepSize(1); });
}

void DisplayOptions::awake() { registerInstance(*this); }

void DisplayOptions::start() { show(); }

void DisplayOptions::update() {
  const DesktopPrefs* p = prefs();
  if (p != nullptr && !(p->modeForRun() == shown_)) show();
}

DesktopPrefs* DisplayOptions::prefs() const { return engine().services().find<DesktopPrefs>(); }

void DisplayOptions::playSelect() const {
  if (auto* audio = AudioManager::Instance()) audio->playSelect();
}

void DisplayOptions::setFullscreen(bool on) {
  playSelect();
  if (auto* p = prefs()) p->setFullscreen(on);
  show();
}

void DisplayOptions::setVsync(bool on) {
  playSelect();
  if (auto* p = prefs()) p->setVsync(on);
  show();
}

int DisplayOptions::neighbourSize(int step) const {
  const DesktopPrefs& p = *prefs();
  const auto& sizes = p.config().sizes;
  const int count = static_cast<int>(sizes.size());
  if (const int index = p.sizeIndex(); index >= 0) return std::clamp(index + step, 0, count - 1);
  // A size of the command line: the nearest offered one on that side, by area.
  const DisplayMode mode = p.modeForRun();
  // The list runs smallest first, so going down the last smaller area is the nearest, and going up
  // the first larger one is. With 1280x720 and 1920x1080 offered, 1600x900 (1440000) steps down to
  // index 0 and up to index 1.
  const long long area = static_cast<long long>(mode.width) * mode.height;
  int found = step < 0 ? 0 : count - 1;
  for (int i = 0; i < count; ++i) {
    const long long a = static_cast<long long>(sizes[static_cast<std::size_t>(i)].width) * sizes[static_cast<std::size_t>(i)].height;
    if (step < 0 && a < area) found = i;
    if (step > 0 && a > area) return i;
  }
  return found;
}

void DisplayOptions::stepSize(int step) {
  DesktopPrefs* p = prefs();
  if (p == nullptr) return;
  const int next = neighbourSize(step);
  // At either end of the list the clamped index is unchanged, so there is no sound and nothing is
  // stored.
  if (next == p->sizeIndex()) return;
  playSelect();
  p->setSizeIndex(next);
  show();
}

void DisplayOptions::show() {
  const DesktopPrefs* p = prefs();
  if (p == nullptr) return;
  const DisplayMode mode = p->modeForRun();
  shown_ = mode;
  if (mode.fullscreen) highlight(but_fullscreen, but_window);
  else highlight(but_window, but_fullscreen);
  if (mode.vsync) highlight(but_vsync_on, but_vsync_off);
  else highlight(but_vsync_off, but_vsync_on);
  if (size_text != nullptr) size_text->text = windowChoiceText(mode.width, mode.height);
}

}  // namespace rb
