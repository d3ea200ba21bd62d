// The race screen on the screens players have: every page's buttons and panels stay on screen,
// the 3D race buttons stay in the view, and the touch pads are drawn only for touch players.
#include <gtest/gtest.h>

#include "RaceFlowFixture.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "race/ball/ControlManager.h"
#include "race/flow/RaceText.h"
#include "tests/support/PageBounds.h"

namespace rb::test {
namespace {

std::string sizeName(ScreenSize s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// offScreen() reports only what it finds, so an empty canvas would pass on every size. The count
// of more than 10 buttons and panels rules that out before the sizes are tried.
TEST(RaceLayout, EveryPageFitsEveryScreen) {
  for (const char* level : {"level_00", "level_01"}) {
    RaceFlowFixture f;
    f.load(level);
    const GameObject& canvas = *f.screen.canvas;
    ASSERT_GT(countButtonsAndPanels(canvas), 10) << "the race pages were not built";
    for (const ScreenSize s : kPlayerScreens) {
      SCOPED_TRACE(std::string(level) + " at " + sizeName(s));
      for (const std::string& outside : offScreen(canvas, s)) ADD_FAILURE() << outside << " reaches off screen";
    }
  }
}

// The game's real scenes plus the input and screen services that the race buttons depend on. Both
// are provided in the constructor, so they are in place before a test calls load().
struct RaceButtons {
  RaceFlowFixture f{RaceFlowFixture::Scenes::Game};
  Input input;
  Screen screen;
  RaceButtons() {
    f.engine.services().provide(input);
    f.engine.services().provide(screen);
  }
  // Dereferences the instance unchecked, so call it only after a race scene has been loaded.
  ControlManager& controls() { return *ControlManager::Instance(); }
  // False both for an object without a mesh renderer and for one whose renderer is switched off; a
  // wrong path throws from object().
  bool drawn(const char* path) {
    const auto* renderer = f.object(path).getComponent<MeshRenderer>();
    return renderer != nullptr && renderer->enabled();
  }
};

// A button's extent on screen (0..1): its centre and how far its quad reaches.
struct Extent {
  glm::vec2 min, max;
};

// Projects the four corners of the button's quad and keeps the smallest and largest screen
// position. Dividing by w gives -1..1 with y up; the result is 0..1 with y down, so (-1, 1)
// becomes (0, 0) at the top left and (0.5, -0.5) becomes (0.75, 0.75). Corners are offset along
// the world x and y axes by the button's own scale, which assumes an unrotated button under
// unscaled parents.
Extent extentOf(const Camera& camera, const GameObject& button, float halfWidth, float halfHeight) {
  const glm::vec3 centre = button.worldPosition();
  const glm::vec3 scale = button.transform().scale;
  // Starts inside out, with min above 1 and max below 0, so that the corners themselves set the
  // extent.
  Extent e{glm::vec2(2.0f), glm::vec2(-2.0f)};
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      const glm::vec3 corner = centre + glm::vec3(sx * halfWidth * scale.x, sy * halfHeight * scale.y, 0.0f);
      const glm::vec4 clip = camera.projection() * camera.view() * glm::vec4(corner, 1.0f);
      const glm::vec2 ndc = glm::vec2(clip) / clip.w;
      const glm::vec2 p{(ndc.x + 1.0f) * 0.5f, (1.0f - ndc.y) * 0.5f};
      e.min = glm::min(e.min, p);
      e.max = glm::max(e.max, p);
    }
  return e;
}

TEST(RaceLayout, TheRaceButtonsStayInTheViewOnEveryScreen) {
  struct Button {
    const char* path;
    const char* tag;
    float halfWidth, halfHeight;
  };
  // Half sizes are in the quad's own units; extentOf() multiplies them by the button's scale.
  const Button buttons[] = {{"RaceControls/Left", "left", 28, 26},
                            {"RaceControls/Right", "right", 28, 26},
                            {"RaceControls/Menu", "menu", 8, 8},
                            {"RaceControls/Ability", "ability", 11, 11}};
  for (const ScreenSize s : kPlayerScreens) {
    SCOPED_TRACE(sizeName(s));
    RaceButtons race;
    // The size is set before load(), so the scene sees it from its first frame. A new RaceButtons
    // for each size keeps one layout from carrying over to the next.
    race.screen.width = s.width;
    race.screen.height = s.height;
    race.f.load("level_01");
    race.f.frames(2);
    Camera& camera = *race.controls().cam;
    // extentOf() uses this camera's projection, so a stale aspect would measure the buttons for
    // another screen shape.
    camera.aspect = race.screen.aspect();  // what the renderer keeps current in a window
    for (const Button& b : buttons) {
      SCOPED_TRACE(b.path);
      const Extent e = extentOf(camera, race.f.object(b.path), b.halfWidth, b.halfHeight);
      EXPECT_GE(e.min.x, 0.0f);
      EXPECT_GE(e.min.y, 0.0f);
      EXPECT_LE(e.max.x, 1.0f);
      EXPECT_LE(e.max.y, 1.0f);
    }
    // The steering pads still take a touch at their centre after the move.
    race.f.frames(2);
    // A round trip: the point reported for the pad's centre must hit the same pad again, which
    // fails if the drawn place and the touch area drift apart.
    const auto left = race.controls().buttonScreenPoint("left");
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(race.controls().hitTest(*left), std::optional<std::string>("left"));
  }
}

// Goes through three states in one fixture: no touch yet, a mouse click that must change nothing,
// and a real touch that swaps the key hint for the pads.
TEST(RaceLayout, TouchPadsComeUpWithTheFirstTouchAndKeyHintsGo) {
  RaceButtons race;
  race.f.load("level_01");
  race.f.frames(2);
  GameObject& keyHint = race.f.object("RaceCanvas/Hud/KeyHint");
  EXPECT_FALSE(race.drawn("RaceControls/Left"));
  EXPECT_FALSE(race.drawn("RaceControls/Right"));
  EXPECT_FALSE(race.drawn("RaceControls/Ability"));
  EXPECT_TRUE(race.drawn("RaceControls/Menu")) << "the mouse still clicks the menu button";
  EXPECT_TRUE(keyHint.activeSelf());

  // The mouse is not a touch screen.
  race.input.touchDown(kMouseFinger, {10, 10});
  race.input.touchUp(kMouseFinger, {10, 10});
  race.input.beginFrame(1280, 720);
  race.f.frames(2);
  EXPECT_FALSE(race.drawn("RaceControls/Left"));

  // A finger id other than kMouseFinger counts as touch. It is lifted before the frames run, so
  // the pads depend on a touch having happened, not on one being held.
  race.input.touchDown(3, {10, 10});
  race.input.touchUp(3, {10, 10});
  race.input.beginFrame(1280, 720);
  race.f.frames(2);
  EXPECT_TRUE(race.drawn("RaceControls/Left"));
  EXPECT_TRUE(race.drawn("RaceControls/Right"));
  EXPECT_TRUE(race.drawn("RaceControls/Ability"));
  EXPECT_FALSE(keyHint.activeSelf());

  // A race started after a touch shows them from its start.
  race.f.load("level_01");
  // The input object belongs to the test and not to the scene, so the earlier touch is still known
  // after the reload.
  race.f.frames(1);
  EXPECT_TRUE(race.drawn("RaceControls/Left"));
  // Looked up again by path, because keyHint refers to an object of the scene that was just
  // replaced.
  EXPECT_FALSE(race.f.object("RaceCanvas/Hud/KeyHint").activeSelf());
}

}  // namespace
}  // namespace rb::test

namespace rb::test {
namespace {

// Without a touch, an id that has a desktop wording gets the suffix "_desktop"; after a touch the
// id comes back unchanged. "train4_b" covers an id with no desktop wording, which stays as it is
// even without a touch.
TEST(InputWording, TapTextsHaveDesktopWordsUntilATouch) {
  struct Case {
    const char* id;
    bool touchUsed;
    const char* shown;
  };
  const Case cases[] = {{"map_tap_hint", false, "map_tap_hint_desktop"}, {"map_tap_hint", true, "map_tap_hint"},
                        {"new_level_gift", false, "new_level_gift_desktop"}, {"train2_b", false, "train2_b_desktop"},
                        {"train2_b", true, "train2_b"}, {"train4_b", false, "train4_b"}};
  for (const Case& c : cases) EXPECT_EQ(wordingFor(c.id, c.touchUsed), c.shown) << c.id << " " << c.touchUsed;
}

}  // namespace
}  // namespace rb::test
