#pragma once
// The full-screen "video" of the local rewarded-video service: a root object "AdsOverlay" with
// a canvas drawn over every other one and a touch blocker, an animated panel ("Video": moving
// shapes, a rolling ball, the game's title), the localized "Advertisement" label, a countdown
// of the seconds left ("Countdown"), a progress bar and a skip button ("Skip").
//
// Everything runs on real time: the countdown's end is a real-time delayed call and the
// animation reads the real clock, so the video plays while the game's time scale is 0.
// The overlay reports its end to the service once; it is then destroyed with its object.
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ticks.h"

namespace rb {

class LocalRewardedAds;
class UiImage;
class UiText;
class RectTransform;

class AdsVideoOverlay : public Component {
  RB_COMPONENT(AdsVideoOverlay)

 public:
  static constexpr std::string_view kObjectName = "AdsOverlay";

  AdsVideoOverlay(LocalRewardedAds& service, double seconds);
  ~AdsVideoOverlay() override;

  // Builds the overlay's objects as a new root of `scene`; the service hears how it ends.
  static AdsVideoOverlay& create(Scene& scene, LocalRewardedAds& service, double seconds);

  void awake() override;
  void update() override;
  void onDestroy() override;

  double secondsLeft() const;
  bool ended() const { return ended_; }
  void skip();    // the skip button: "skipped"
  void finish();  // the countdown ran out: "finished"
  void detach() { service_ = nullptr; }  // the service goes first: report nothing

 private:
  static constexpr int kShapes = 7;
  static constexpr int kSkyBands = 10;
  void end(std::string_view result);
  void release(bool sceneEnded);
  void animate(double t);

  LocalRewardedAds* service_;
  double seconds_;
  Ticks startReal_ = 0;
  bool ended_ = false;
  UiImage* sky_[kSkyBands] = {};
  RectTransform* sun_ = nullptr;
  UiText* title_ = nullptr;
  UiText* countdown_ = nullptr;
  UiImage* progress_ = nullptr;
  RectTransform* ball_ = nullptr;
  RectTransform* trail_[3] = {};
  RectTransform* shapes_[kShapes] = {};
  UiImage* shapeImages_[kShapes] = {};
};

}  // namespace rb
