// Taps on the map's 3D markers: through the collider taps, as a player's touch arrives.
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/ColliderTaps.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTouchBlocker.h"
#include "platform/ui/UiWorldWindow.h"
#include "progression/MapsManager.h"
#include "progression/StageVisibilityDetail.h"
#include "store/SavingManager.h"
#include "tests/map/MapFixture.h"

namespace rb::test {
namespace {

// Stage 1 on the map, the camera looking down at level 1's marker.
struct TapScene {
  // The fixture comes before aim and is fully built when the constructor body runs, so records can
  // be set there ahead of load().
  MapFixture f;
  glm::vec3 aim{0.0f};
  TapScene() {
    f.setGame(6, "lvls_unlck", "3");
    f.setPlain(0, "sel_stage", "1");
    f.load();
    // Start-up switches the markers off after 0.1 s. Waiting 0.2 s gets past that, so it can't
    // undo the showing that follows.
    f.seconds(0.2);
    f.maps().showWorldMapAction();
    f.seconds(0.6);  // the markers have popped up
    GameObject& marker = f.object("MenuWorld/WorldMap/Markers/Level01/Map");
    // The aim point lies 22 units above the marker's origin. Projection, camera and the wall case
    // below are all worked out from this one point.
    aim = marker.worldPosition() + glm::vec3(0, 22, 0);
    GameObject& camera = f.object("MenuCamera");
    // The camera stands 110 up and 150 back, about 186 units from the aim point. The position must
    // be set before the rotation, which is computed from it; quatLookAt also needs a direction of
    // length one.
    camera.transform().position = aim + glm::vec3(0, 110, 150);
    camera.transform().rotation = glm::quatLookAt(glm::normalize(aim - camera.transform().position), glm::vec3(0, 1, 0));
  }
  // Turns a world point into pixels of a 1280 by 720 screen, the size tap() passes too; with
  // different sizes the tap would land elsewhere. The check is an EXPECT because GoogleTest's
  // ASSERT macros can't be used in a function that returns a value.
  glm::vec2 pointOf(glm::vec3 world) {
    glm::vec2 p{0.0f};
    EXPECT_TRUE(ColliderTaps::screenPointOf(f.scene(), world, 1280, 720, p));
    return p;
  }
  ColliderTaps::Outcome tap(glm::vec2 p) { return ColliderTaps::tapAt(f.scene(), p, 1280, 720); }
};

// Follows a tap from the world point through the projection to the object hit, then to the page it
// opens.
TEST(ColliderTaps, AMarkerTapOpensItsLevel) {
  TapScene s;
  const auto outcome = s.tap(s.pointOf(s.aim));
  ASSERT_EQ(outcome.result, ColliderTaps::Result::Tapped) << ColliderTaps::describe(outcome);
  EXPECT_EQ(outcome.target->path(), "MenuWorld/WorldMap/Markers/Level01/Map");
  // One frame is enough for the page change to show: page 11 is up and page 9 is gone.
  s.f.frames(1);
  EXPECT_TRUE(s.f.shown(11));
  EXPECT_FALSE(s.f.shown(9));
}

// A modal shade that is a window onto the world keeps the UI behind it out of reach, not the 3D
// object the player is asked to tap.
TEST(ColliderTaps, AWorldWindowShadeLetsTheTapThrough) {
  TapScene s;
  GameObject& overlay = s.f.scene().createObject("Popup");
  overlay.addComponent<UiCanvas>().sortOrder = 5;
  GameObject& shade = overlay.createChild("Shade");
  shade.addComponent<RectTransform>().stretch();
  shade.addComponent<UiImage>().raycastTarget = true;
  // This component makes the difference. A stretched image with raycastTarget on and the same sort
  // order, but without it, takes the tap in the "a panel over it" case below.
  shade.addComponent<UiWorldWindow>();
  const auto outcome = s.tap(s.pointOf(s.aim));
  ASSERT_EQ(outcome.result, ColliderTaps::Result::Tapped) << ColliderTaps::describe(outcome);
  EXPECT_EQ(outcome.target->path(), "MenuWorld/WorldMap/Markers/Level01/Map");
}

TEST(ColliderTaps, TouchesThatDoNotReachAMarker) {
  const struct {
    const char* name;
    // Changes the prepared scene just before the tap. It gets the whole TapScene, so a case can
    // reach the fixture as well as the aim point.
    std::function<void(TapScene&)> setup;
    bool centre;  // on the marker, or in the empty sky
    ColliderTaps::Result result;
  } cases[] = {
      {"the sky", [](TapScene&) {}, false, ColliderTaps::Result::Missed},
      {"input blocked", [](TapScene& s) { s.f.uiInput.enabled = false; }, true, ColliderTaps::Result::Blocked},
      {"a panel over it",
       [](TapScene& s) {
         GameObject& overlay = s.f.scene().createObject("Overlay");
         overlay.addComponent<UiCanvas>().sortOrder = 5;
         GameObject& panel = overlay.createChild("Panel");
         panel.addComponent<RectTransform>().stretch();
         panel.addComponent<UiImage>().raycastTarget = true;
       },
       true, ColliderTaps::Result::TakenByUi},
      {"a touch blocker up",
       [](TapScene& s) {
         // The blocker has no image, so this case shows that UiTouchBlocker alone is enough to
         // keep a touch from the world.
         GameObject& overlay = s.f.scene().createObject("Loading");
         overlay.addComponent<UiCanvas>().sortOrder = 5;
         GameObject& blocker = overlay.createChild("Blocker");
         blocker.addComponent<RectTransform>().stretch();
         blocker.addComponent<UiTouchBlocker>();
       },
       true, ColliderTaps::Result::TakenByUi},
      {"a wall in front of it",
       [](TapScene& s) {
         GameObject& wall = s.f.scene().createObject("Wall");
         // Half of the camera's offset (0, 110, 150) is (0, 55, 75), so the wall stands midway on
         // the line of sight. It has a collider but nothing to tap, hence NoTarget, whereas a ray
         // that hits no collider gives Missed.
         wall.transform().position = s.aim + glm::vec3(0, 55, 75);
         wall.addComponent<BoxCollider>().size = glm::vec3(200, 200, 4);
       },
       true, ColliderTaps::Result::NoTarget},
      {"its stage hidden",
       [](TapScene& s) {
         s.f.maps().hideWorldMapAction();
         // Hiding takes a little over half a second before the colliders go off. With a shorter
         // wait the tap could still hit the marker.
         s.f.seconds(0.6);
       },
       true, ColliderTaps::Result::Missed},
  };
  for (const auto& c : cases) {
    // A new scene per case keeps overlays, walls and hidden stages from leaking into the next one.
    TapScene s;
    c.setup(s);
    // The other point is a few pixels from a corner of the screen, far from the marker in the
    // middle of the view.
    const glm::vec2 point = c.centre ? s.pointOf(s.aim) : glm::vec2(6.0f, 4.0f);
    const auto outcome = s.tap(point);
    EXPECT_EQ(outcome.result, c.result) << c.name << ": " << ColliderTaps::describe(outcome);
    // Two frames, one more than the successful tap needs, so a page that opened late would be
    // noticed.
    s.f.frames(2);
    EXPECT_FALSE(s.f.shown(11)) << c.name;
  }
}

// No direct call to tapAt here: the fixture has installed the collider taps in the engine, and the
// engine's frame has to pick up the touch by itself.
TEST(ColliderTaps, APlayersTouchGoesThroughTheInputService) {
  TapScene s;
  const glm::vec2 point = s.pointOf(s.aim);
  // The order matters: the touch is entered, beginFrame prepares the input with the same screen
  // size as the projection, and then the engine runs its frame.
  s.f.input.touchDown(1, point);
  s.f.input.beginFrame(1280, 720);
  s.f.frames(1);
  EXPECT_TRUE(s.f.shown(11));
  // The touch held and let go taps nothing more.
  s.f.input.touchUp(1, point);
  s.f.input.beginFrame(1280, 720);
  s.f.frames(1);
  EXPECT_TRUE(s.f.shown(11));
}

// Arrow 7 leads back from stage 1 to stage 0, so the scene's own starting stage is the right one
// for it.
TEST(ColliderTaps, AnArrowSelectsItsStage) {
  TapScene s;
  GameObject& arrow = s.f.object("MenuWorld/WorldMap/Arrows/Arrow7/Arrow");
  GameObject& camera = s.f.object("MenuCamera");
  const glm::vec3 at = arrow.worldPosition();
  // The camera is moved from the marker to the arrow: 90 up and 120 back makes exactly 150 units.
  camera.transform().position = at + glm::vec3(0, 90, 120);
  camera.transform().rotation = glm::quatLookAt(glm::normalize(at - camera.transform().position), glm::vec3(0, 1, 0));
  const auto outcome = s.tap(s.pointOf(at));
  ASSERT_EQ(outcome.result, ColliderTaps::Result::Tapped) << ColliderTaps::describe(outcome);
  // The stored stage goes from "1" to "0" during the tap itself, before another frame has run.
  EXPECT_EQ(SavingManager::getDecData(0, "sel_stage"), "0");
  s.f.frames(2);
  EXPECT_TRUE(s.f.markers().markerOn(0));
  // The new stage's marker is on within two frames, but the old one stays on until its hiding
  // animation has ended, hence the longer wait.
  s.f.seconds(0.6);
  EXPECT_FALSE(s.f.markers().markerOn(1)) << "stage 1 has been hidden";
}

}  // namespace
}  // namespace rb::test
