/*
 * Builds a pretend video out of plain UI objects, animates it from the seconds played and tells
 * the service once how it ended. create() makes the whole object tree first and adds the overlay
 * component last, because awake() looks the parts up by path. From then on update() hands the
 * elapsed real time to animate(), which computes each moving part from that time alone and keeps
 * no state between frames. The skip button and the countdown meet in end(), while an overlay that
 * disappears without a result goes through release(). Both clear service_ before they report, so
 * whichever comes first is the only one heard.
 */
#include "services/AdsVideoOverlay.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "localization/ShowTextId.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTouchBlocker.h"
#include "services/LocalRewardedAds.h"

namespace rb {

namespace {

// Positions inside the panel count from its centre with y growing downward, so its edges lie at y
// -276 and 276, and the ground line at 165 leaves a strip of snow 111 high.
constexpr glm::vec2 kPanelSize{980.0f, 552.0f};
constexpr float kGroundY = 165.0f;  // from the panel's centre, down
constexpr float kBallSize = 80.0f;
constexpr double kTau = 6.283185307179586;

// A colour of the given hue (0..1, wrapping) at full saturation, a little softened.
glm::vec4 hue(double h, float alpha = 1.0f) {
  // Taking off the floor wraps values on both sides, so 1.2 and -0.8 both become 0.2; fmod below
  // would keep a negative sign.
  h -= std::floor(h);
  const auto channel = [&](double offset) {
    // Each channel is a clipped triangle wave over the six parts of the colour circle, shifted by
    // its offset. Hue 0 gives x = 2 for red and 0 for green and blue, so the result is (1, 0.15,
    // 0.15), a soft red.
    const double x = std::fabs(std::fmod(h * 6.0 + offset, 6.0) - 3.0) - 1.0;
    return static_cast<float>(0.15 + 0.85 * std::clamp(x, 0.0, 1.0));
  };
  return {channel(0.0), channel(4.0), channel(2.0), alpha};
}

RectTransform& placeAt(GameObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  return object.addComponent<RectTransform>(anchor, position, size);
}

UiImage& imageAt(GameObject& parent, const char* name, const char* sprite, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size, glm::vec4 tint) {
  GameObject& object = parent.createChild(name);
  placeAt(object, anchor, position, size);
  return object.addComponent<UiImage>(tint, sprite);
}

UiText& textAt(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
               float textSize) {
  GameObject& object = parent.createChild(name);
  placeAt(object, anchor, position, size);
  return object.addComponent<UiText>(std::string(), textSize);
}

struct ShapeStyle {
  const char* sprite;
  float size;
  double hueOffset;
};
// One row for each of the kShapes (7) shapes. create() and animate() index this table with the
// same number, so raising kShapes needs more rows here.
constexpr ShapeStyle kShapeStyles[] = {{"star", 70.0f, 0.00}, {"ring", 110.0f, 0.15}, {"spark", 120.0f, 0.30},
                                       {"star", 50.0f, 0.45},  {"circle", 46.0f, 0.60}, {"ring", 80.0f, 0.75},
                                       {"star", 40.0f, 0.90}};

}  // namespace

AdsVideoOverlay::AdsVideoOverlay(LocalRewardedAds& service, double seconds) : service_(&service), seconds_(seconds) {}

// Does nothing after end(), detach() or onDestroy(), which leave service_ null. Otherwise the loss
// is reported here as the end of the scene, without asking the scene.
AdsVideoOverlay::~AdsVideoOverlay() { release(true); }

AdsVideoOverlay& AdsVideoOverlay::create(Scene& scene, LocalRewardedAds& service, double seconds) {
  GameObject& root = scene.createObject(std::string(kObjectName));
  root.addComponent<UiCanvas>().sortOrder = LocalRewardedAds::kOverlaySortOrder;
  root.addComponent<UiTouchBlocker>();
  root.addComponent<UiImage>(glm::vec4(0.0f, 0.0f, 0.0f, 0.94f)).raycastTarget = true;

  const glm::vec2 centre{0.5f};
  GameObject& video = root.createChild("Video");
  placeAt(video, centre, {0.0f, -24.0f}, kPanelSize);
  video.addComponent<UiImage>(glm::vec4(0.08f, 0.1f, 0.3f, 1.0f));
  // A sky of horizontal bands (its colours drift), a sun, two stepped snowy peaks, the ground.
  const float skyHeight = kPanelSize.y / 2.0f + kGroundY;
  // The sky is 276 + 165 = 441 high, so each of the ten bands takes 44.1 and the first is centred
  // at -253.95. One extra unit of height makes neighbours overlap, which hides seams. The white
  // tint lasts until animate() sets the colours.
  for (int i = 0; i < kSkyBands; ++i) {
    const float bandHeight = skyHeight / kSkyBands;
    imageAt(video, ("Sky" + std::to_string(i)).c_str(), "", centre,
            {0.0f, -kPanelSize.y / 2.0f + bandHeight * (static_cast<float>(i) + 0.5f)}, {kPanelSize.x, bandHeight + 1.0f},
            glm::vec4(1.0f));
  }
  imageAt(video, "Sun", "glow", centre, {280.0f, -150.0f}, {300.0f, 300.0f}, glm::vec4(1.0f, 0.85f, 0.45f, 0.9f));
  struct Peak {
    const char* name;
    float x, width, height;
    glm::vec4 rock;
  };
  const Peak peaks[] = {{"PeakBack", 190.0f, 600.0f, 310.0f, {0.36f, 0.40f, 0.62f, 1.0f}},
                        {"PeakFront", -240.0f, 480.0f, 255.0f, {0.26f, 0.29f, 0.48f, 1.0f}}};
  for (const Peak& peak : peaks) {
    GameObject& mountain = video.createChild(peak.name);
    // The mountain is a point of no size on the ground line, so its steps can be placed by their
    // height above the ground alone.
    placeAt(mountain, centre, {peak.x, kGroundY}, {0.0f, 0.0f});
    constexpr int kSteps = 8;
    // Each step is an eighth of the base narrower than the one below. PeakBack goes from 600 wide
    // at the foot to 75 at the top in steps 38.75 high, and steps 6 and 7 are snow.
    for (int k = 0; k < kSteps; ++k) {
      const float stepHeight = peak.height / kSteps;
      const float width = peak.width * (1.0f - static_cast<float>(k) / kSteps);
      const glm::vec4 colour = k >= kSteps - 2 ? glm::vec4(0.95f, 0.97f, 1.0f, 1.0f) : peak.rock;
      imageAt(mountain, ("Step" + std::to_string(k)).c_str(), "", centre,
              {0.0f, -stepHeight * (static_cast<float>(k) + 0.5f)}, {width, stepHeight + 1.0f}, colour);
    }
  }
  imageAt(video, "Ground", "", centre, {0.0f, (kGroundY + kPanelSize.y / 2.0f) / 2.0f},
          {kPanelSize.x, kPanelSize.y / 2.0f - kGroundY}, glm::vec4(0.88f, 0.93f, 1.0f, 1.0f));
  // Shapes, trail and ball all start at the centre; animate() moves them to their places.
  for (int i = 0; i < kShapes; ++i) {
    const ShapeStyle& style = kShapeStyles[i];
    imageAt(video, ("Shape" + std::to_string(i)).c_str(), style.sprite, centre, {0.0f, 0.0f},
            {style.size, style.size}, hue(style.hueOffset, 0.8f));
  }
  for (int i = 0; i < 3; ++i)
    imageAt(video, ("Trail" + std::to_string(i)).c_str(), "glow", centre, {0.0f, 0.0f}, {90.0f, 90.0f},
            glm::vec4(1.0f, 0.7f, 0.3f, 0.45f - 0.12f * static_cast<float>(i)));
  imageAt(video, "Ball", "circle", centre, {0.0f, 0.0f}, {kBallSize, kBallSize}, glm::vec4(1.0f, 0.5f, 0.12f, 1.0f));
  UiText& title = textAt(video, "Title", centre, {0.0f, -70.0f}, {900.0f, 150.0f}, 104.0f);
  title.text = "Ridgeball";
  title.bold = true;
  UiText& tagline = textAt(video, "Tagline", centre, {0.0f, 40.0f}, {900.0f, 60.0f}, 40.0f);
  showTextId(tagline, "ads_tagline");

  UiText& label = textAt(root, "Label", {0.0f, 0.0f}, {170.0f, 44.0f}, {300.0f, 44.0f}, 28.0f);
  showTextId(label, "ads_label");
  label.color = glm::vec4(1.0f, 1.0f, 1.0f, 0.8f);

  GameObject& countdown = root.createChild("Countdown");
  placeAt(countdown, {1.0f, 0.0f}, {-84.0f, 62.0f}, {88.0f, 88.0f});
  countdown.addComponent<UiImage>(glm::vec4(1.0f, 1.0f, 1.0f, 0.9f), "ring");
  // Rounded up as in animate(), so 4.2 seconds start at 5.
  UiText& left = countdown.addComponent<UiText>(std::to_string(static_cast<int>(std::ceil(seconds))), 40.0f);
  left.bold = true;

  GameObject& bar = video.createChild("Progress");
  placeAt(bar, {0.5f, 1.0f}, {0.0f, 16.0f}, {kPanelSize.x, 8.0f});
  bar.addComponent<UiImage>(glm::vec4(1.0f, 1.0f, 1.0f, 0.2f), "rounded");
  GameObject& fill = bar.createChild("Fill");
  fill.addComponent<RectTransform>().stretch();
  fill.addComponent<UiImage>(glm::vec4(1.0f, 0.82f, 0.25f, 1.0f), "rounded").fillAmount = 0.0f;

  GameObject& skip = root.createChild("Skip");
  placeAt(skip, {1.0f, 1.0f}, {-140.0f, -52.0f}, {220.0f, 64.0f});
  skip.addComponent<UiImage>(glm::vec4(0.12f, 0.16f, 0.22f, 0.92f), "rounded").raycastTarget = true;
  auto& button = skip.addComponent<UiButton>();
  GameObject& caption = skip.createChild("Label");
  showTextId(caption.addComponent<UiText>(std::string(), 30.0f), "ads_skip");

  // Added once all children exist, since awake() finds them by name. The button reaches the
  // overlay through the name "skip", which awake() binds to the method.
  auto& overlay = root.addComponent<AdsVideoOverlay>(service, seconds);
  button.onClick(overlay, "skip");
  return overlay;
}

void AdsVideoOverlay::awake() {
  bind("skip", [this] { skip(); });
  bind("videoEnd", [this] { finish(); });
  // Both the animation and the delayed end count from this moment.
  startReal_ = time().realTicks();
  invokeRealtime("videoEnd", seconds_);

  GameObject& root = gameObject();
  // The paths repeat the names given in create(), and every one must be found: a renamed object
  // has to be renamed in both places.
  auto rectOf = [&](const std::string& path) { return root.findChild(path)->getComponent<RectTransform>(); };
  for (int i = 0; i < kSkyBands; ++i) sky_[i] = root.findChild("Video/Sky" + std::to_string(i))->getComponent<UiImage>();
  sun_ = rectOf("Video/Sun");
  title_ = root.findChild("Video/Title")->getComponent<UiText>();
  countdown_ = root.findChild("Countdown")->getComponent<UiText>();
  progress_ = root.findChild("Video/Progress/Fill")->getComponent<UiImage>();
  ball_ = rectOf("Video/Ball");
  for (int i = 0; i < 3; ++i) trail_[i] = rectOf("Video/Trail" + std::to_string(i));
  for (int i = 0; i < kShapes; ++i) {
    GameObject* shape = root.findChild("Video/Shape" + std::to_string(i));
    shapes_[i] = shape->getComponent<RectTransform>();
    shapeImages_[i] = shape->getComponent<UiImage>();
  }
  // Puts everything in its place before the first update, as create() leaves the moving parts
  // stacked in the centre.
  animate(0.0);
}

double AdsVideoOverlay::secondsLeft() const {
  const double played = toSeconds(time().realTicks() - startReal_);
  // Held at 0, because the clock can pass the end before the delayed call runs.
  return std::max(0.0, seconds_ - played);
}

void AdsVideoOverlay::update() {
  if (ended_) return;
  animate(toSeconds(time().realTicks() - startReal_));
}

void AdsVideoOverlay::animate(double t) {
  // The sky warms from the top down and back, like a slow sunrise.
  const glm::vec4 top{0.07f, 0.09f, 0.30f, 1.0f};
  // The hue swings between 0.02 and 0.10, from red to orange, and a fifth of white softens it.
  const glm::vec4 low = glm::mix(hue(0.06 + 0.04 * std::sin(t * 0.8)), glm::vec4(1.0f), 0.2f);
  for (int i = 0; i < kSkyBands; ++i) {
    // Runs from 0 for the top band to exactly 1 for the lowest. The power keeps the upper sky dark
    // for longer: band 3 gets about 0.21 instead of 0.33.
    const double depth = std::pow(static_cast<double>(i) / (kSkyBands - 1), 1.4);
    const double warmth = std::clamp(depth * (0.85 + 0.15 * std::sin(t * 1.1)), 0.0, 1.0);
    sky_[i]->color = glm::mix(top, low, static_cast<float>(warmth));
  }
  const float sunSize = static_cast<float>(300.0 + 30.0 * std::sin(t * 2.0));
  sun_->sizeDelta = {sunSize, sunSize};
  // Smaller y is higher up, so the sun climbs 12 units a second.
  sun_->anchoredPosition = {280.0f, static_cast<float>(-110.0 - 12.0 * t)};
  // Shapes drift on slow figure-of-eight paths through the sky, changing colour and size.
  for (int i = 0; i < kShapes; ++i) {
    // Spreads the shapes evenly over one full turn, so they don't move in step.
    const double phase = static_cast<double>(i) * kTau / kShapes;
    const double x = 400.0 * std::sin(t * (0.5 + 0.07 * i) + phase);
    // y stays between -200 and 40. Even the largest shape, 120 x 1.25 = 150 across, therefore
    // keeps clear of the ground line at 165.
    const double y = -80.0 + 120.0 * std::sin(t * (0.9 + 0.05 * i) * 1.3 + phase * 2.0);
    shapes_[i]->anchoredPosition = {static_cast<float>(x), static_cast<float>(y)};
    const float size = kShapeStyles[i].size * static_cast<float>(1.0 + 0.25 * std::sin(t * 2.0 + phase));
    shapes_[i]->sizeDelta = {size, size};
    shapeImages_[i]->color = hue(kShapeStyles[i].hueOffset + t * 0.15, 0.85f);
  }
  // A ball rolls along the snow, bouncing, with a glowing trail.
  auto ballAt = [](double s) {
    // The centre travels 820 units, from -410 to 410, in about 3.3 seconds and then starts again
    // at the left. At rest it sits at y = 125, half a ball above the ground line; the absolute
    // sine only ever lifts it, by up to 60.
    const double span = kPanelSize.x - 2.0 * kBallSize;
    const double u = std::fmod(s * 0.3, 1.0);
    const double bounce = std::fabs(std::sin(s * 5.0)) * 60.0;
    return glm::vec2(static_cast<float>(-span / 2.0 + span * u), static_cast<float>(kGroundY - kBallSize / 2.0 - bounce));
  };
  ball_->anchoredPosition = ballAt(t);
  // The trail is the ball's own path 0.07, 0.14 and 0.21 seconds earlier. Times before the start
  // are held at 0, since a negative one would put the glow left of the path.
  for (int i = 0; i < 3; ++i) trail_[i]->anchoredPosition = ballAt(std::max(0.0, t - 0.07 * (i + 1)));
  title_->size = static_cast<float>(104.0 + 8.0 * std::sin(t * 3.0));
  title_->color = glm::mix(glm::vec4(1.0f), hue(t * 0.2), 0.25f);
  countdown_->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0, seconds_ - t))));
  progress_->fillAmount = static_cast<float>(std::clamp(t / seconds_, 0.0, 1.0));
}

void AdsVideoOverlay::skip() { end("skipped"); }

void AdsVideoOverlay::finish() { end("finished"); }

// The common end for the button and the countdown; a second call changes nothing.
void AdsVideoOverlay::end(std::string_view result) {
  if (ended_) return;
  ended_ = true;
  // After a skip the countdown's call is still pending.
  cancelInvoke("videoEnd");
  if (LocalRewardedAds* service = service_) {
    // Cleared before the call, so the destruction that follows finds no service and doesn't report
    // the overlay as lost as well.
    service_ = nullptr;
    service->overlayEnded(*this, result);
  }
  gameObject().setActive(false);  // gone from this frame's drawing; the object goes at frame end
  scene().destroy(gameObject());
}

// Reports only if end() hasn't. A scene that is still running means that just the overlay was
// removed; otherwise the scene itself is ending.
void AdsVideoOverlay::onDestroy() { release(!scene().running()); }

void AdsVideoOverlay::release(bool sceneEnded) {
  if (LocalRewardedAds* service = service_) {
    service_ = nullptr;
    service->overlayLost(*this, sceneEnded);
  }
}

}  // namespace rb
