// Showing and hiding the markers of a stage.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "progression/MapsManager.h"
#include "progression/StageVisibilityDetail.h"
#include "tests/map/MapFixture.h"

namespace rb::test {
namespace {

// Sets the three records that decide what a stage shows: the last open level, the number of stages
// unlocked and the stage selected. Call it before load(), which saves them.
void openUpTo(MapFixture& f, int lastLevel, int stagesShown, const char* stage) {
  f.setGame(6, "lvls_unlck", std::to_string(lastLevel));
  f.setGame(6, "stgs_unlck", std::to_string(stagesShown));
  f.setPlain(0, "sel_stage", stage);
}

// A marker without a sphere collider counts as off. The animator itself must not be null.
bool colliderOn(const Animator* anim) {
  const auto* c = anim->gameObject().getComponent<SphereCollider>();
  return c != nullptr && c->enabled();
}

TEST(MapMarkers, EverythingStartsSwitchedOff) {
  MapFixture f;
  f.load();
  // Five frames plus the one in load() make 0.06 s, still short of the 0.1 s limit; the ten
  // further frames below bring it to 0.16 s.
  f.seconds(0.05);
  EXPECT_TRUE(f.markers().markerOn(0)) << "switched off only after 0.1 s";
  f.seconds(0.1);
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(f.markers().markerOn(i)) << i;
  for (int a = 0; a < 14; ++a) EXPECT_FALSE(f.markers().arrowSwitchedOn(a)) << a;
}

TEST(MapMarkers, ShowingAStagePlaysWhatHasBeenEarned) {
  MapFixture f;
  // Stage 3 holds levels 7, 8 and 9. With level 8 as the last open one, 7 and 8 play "show" and 9
  // rests in "show_stay".
  openUpTo(f, 8, 3, "3");
  // Level 7 has a gold medal and level 8 none, so one medal animates and the other stays still.
  f.setPlain(1, "07", "0");
  f.load();
  f.seconds(0.2);
  f.maps().showWorldMapAction();
  f.frames(2);
  auto& vis = f.markers();
  EXPECT_EQ(MapFixture::state(vis.world_map[7]), "show");
  EXPECT_EQ(MapFixture::state(vis.world_map[8]), "show");
  EXPECT_EQ(MapFixture::state(vis.world_map[9]), "show_stay") << "level 9 is not open";
  EXPECT_EQ(MapFixture::state(vis.world_medal[7]), "show");
  EXPECT_EQ(MapFixture::state(vis.world_medal[8]), "show_stay");
  // Arrow indices 7 to 13 lead back and 0 to 6 lead on, so stage 3 owns arrow 9 and arrow 3.
  EXPECT_EQ(MapFixture::state(vis.world_arrow[9]), "show") << "the way back is always there";
  EXPECT_EQ(MapFixture::state(vis.world_arrow[3]), "show_stay") << "stage 4 has not been unlocked";
  EXPECT_TRUE(colliderOn(vis.world_map[7]));
  EXPECT_FALSE(colliderOn(vis.world_map[4])) << "other stages stay off";
  EXPECT_TRUE(vis.particle[7]->isPlaying());
  EXPECT_FALSE(vis.particle[9]->isPlaying());
}

TEST(MapMarkers, HidingStageThreeSwitchesItsMarkersOffAfterTheAnimation) {
  MapFixture f;
  openUpTo(f, 9, 4, "3");
  f.load();
  f.seconds(0.2);
  auto& vis = f.markers();
  auto& maps = f.maps();
  // Stage 2 is shown first and never hidden. Its markers are therefore on when stage 3 hides,
  // which gives the last checks something to prove.
  f.setPlain(0, "sel_stage", "2");
  maps.showWorldMapAction();
  f.setPlain(0, "sel_stage", "3");
  maps.showWorldMapAction();
  f.frames(2);
  maps.hideWorldMapAction();
  f.frames(2);
  for (int i : {7, 8, 9}) EXPECT_EQ(MapFixture::state(vis.world_map[static_cast<std::size_t>(i)]), "hide") << i;
  // Two frames and 0.5 s make 0.52 s after the hide call, when the markers are still on; 0.06 s
  // more, 0.58 s in total, is past the switch-off. The two waits bracket that moment closely, so a
  // changed delay breaks this test.
  f.seconds(0.5);
  for (int i : {7, 8, 9}) EXPECT_TRUE(vis.markerOn(i)) << i;
  EXPECT_TRUE(vis.arrowSwitchedOn(3) && vis.arrowSwitchedOn(9));
  f.seconds(0.06);
  for (int i : {7, 8, 9}) {
    EXPECT_FALSE(vis.markerOn(i)) << i;
    EXPECT_FALSE(colliderOn(vis.world_map[static_cast<std::size_t>(i)])) << i;
    // Collider and medal must go off together with the marker, or a hidden stage could still be
    // tapped or leave its medals behind.
    EXPECT_FALSE(vis.world_medal[static_cast<std::size_t>(i)]->enabled()) << i;
  }
  EXPECT_FALSE(vis.arrowSwitchedOn(9));
  EXPECT_FALSE(vis.arrowSwitchedOn(3));
  for (int i : {4, 5, 6}) EXPECT_TRUE(vis.markerOn(i)) << "stage 2 is untouched: " << i;
  EXPECT_TRUE(vis.arrowSwitchedOn(2) && vis.arrowSwitchedOn(8));
}

// The middle stages have three markers, and the two end stages have one: level 0 with arrow 0, and
// level 19 with arrow 13. The neighbours, 1 and 18, catch a hide that reaches too far.
TEST(MapMarkers, TheFirstAndLastStagesHideOneMarker) {
  const struct {
    const char* stage;
    int marker;
    int arrow;
    int untouched;
  } cases[] = {{"0", 0, 0, 1}, {"7", 19, 13, 18}};
  for (const auto& c : cases) {
    MapFixture f;
    openUpTo(f, 19, 8, c.stage);
    f.load();
    f.seconds(0.2);
    f.maps().showWorldMapAction();
    // The neighbour belongs to another stage and would be off anyway, so it is switched on by
    // hand; otherwise the final check could not hold.
    f.markers().show(c.untouched);
    f.frames(2);
    f.maps().hideWorldMapAction();
    f.seconds(0.6);
    EXPECT_FALSE(f.markers().markerOn(c.marker)) << c.stage;
    EXPECT_FALSE(f.markers().arrowSwitchedOn(c.arrow)) << c.stage;
    EXPECT_TRUE(f.markers().markerOn(c.untouched)) << c.stage;
  }
}

TEST(MapMarkers, AStageShownAgainBeforeItsSwitchOffStaysOn) {
  MapFixture f;
  openUpTo(f, 3, 1, "1");
  f.load();
  f.seconds(0.2);
  f.maps().showWorldMapAction();
  f.frames(2);
  f.maps().hideWorldMapAction();
  // 0.3 s falls between the hide call and its switch-off. The stage is shown again while that
  // switch-off is still due.
  f.seconds(0.3);
  f.maps().showWorldMapAction();
  // Now about 0.8 s after the hide call, well beyond the 0.58 s by which a hidden stage is off. A
  // switch-off left over from it would have struck by now.
  f.seconds(0.5);
  for (int i : {1, 2, 3}) EXPECT_TRUE(f.markers().markerOn(i)) << i;
  EXPECT_TRUE(f.markers().arrowSwitchedOn(1) && f.markers().arrowSwitchedOn(7));
  EXPECT_EQ(MapFixture::state(f.markers().world_map[1]), "show");
}

// Setting a flag twice leaves it set, so the setters don't toggle.
TEST(MapMarkers, FlagsOnlyGrow) {
  MapFixture f;
  f.load();
  auto& vis = f.markers();
  vis.setShowMedal(4);
  vis.setShowMedal(4);
  // There are 20 levels, so 25 lies beyond the end and -1 before the start; both calls must leave
  // the arrays as they were.
  vis.setShowArtifact(25);  // out of range: ignored
  vis.setShowMap(-1);
  EXPECT_TRUE(vis.medalOn[4]);
  EXPECT_EQ(std::count(vis.artifactOn.begin(), vis.artifactOn.end(), true), 0);
  EXPECT_EQ(std::count(vis.mapOn.begin(), vis.mapOn.end(), true), 1) << "only the training of a new player";
}

}  // namespace
}  // namespace rb::test
