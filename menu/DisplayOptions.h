#pragma once
// The window on the options pages: a window or full screen, its size from the offered list, and
// vsync. Each choice is applied at once and kept (DesktopPrefs); the highlights follow the
// "selected"/"unselect" states of the choice buttons, as the other settings groups do.
//
// Scene set-up: the four choice buttons' animators and the size text (any may be missing).
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "platform/render/DisplayMode.h"

namespace rb {

class Animator;
class DesktopPrefs;
class UiText;

class DisplayOptions : public Component, public SingleInstance<DisplayOptions> {
  RB_COMPONENT(DisplayOptions)

 public:
  Animator* but_window = nullptr;
  Animator* but_fullscreen = nullptr;
  Animator* but_vsync_on = nullptr;
  Animator* but_vsync_off = nullptr;
  UiText* size_text = nullptr;

  DisplayOptions();

  void setFullscreen(bool on);
  void setVsync(bool on);
  // One step along the offered sizes (a size from the command line steps to its neighbour).
  void stepSize(int step);
  // The highlights and the size as they are stored now.
  void show();

  void awake() override;
  void start() override;
  // The page follows a change made elsewhere (F11).
  void update() override;

 private:
  DesktopPrefs* prefs() const;
  void playSelect() const;
  int neighbourSize(int step) const;
  DisplayMode shown_;
};

}  // namespace rb
