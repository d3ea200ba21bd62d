// Race scenes built from the real course files, run with real physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include "content/CourseBuilder.h"
#include "content/course/CourseScene.h"
#include "content/course/PlacedKinds.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/MeshRenderer.h"

namespace rb {
namespace {

// Keeps a released ball on a lane of the track: a lateral spring towards the centre line that
// swerves around solid obstacles ahead. Enough to show that a course can be run.
class LaneKeeper : public Component {
  RB_COMPONENT(LaneKeeper)

 public:
  // Picks a lateral target for this step, then pushes the ball towards it. It needs a Rigidbody on
  // the same object and a scene that was built from a course, since neither lookup is checked.
  void fixedUpdate() override {
    auto* body = gameObject().getComponent<Rigidbody>();
    const CourseScene& course = *CourseScene::of(scene());
    const auto here = course.path().project(body->position());
    float target = 0.0f;
    // The target starts on the centre line and is moved by obstacles in file order, so each one is
    // tested against the target the earlier ones left.
    for (const PlacedObject& o : course.course().objects) {
      const KindSpec* kind = findKind(o.kind);
      const bool solid = kind->shape == KindShape::SolidBox || kind->shape == KindShape::SolidSphere;
      // Only solid shapes from 100 behind the ball to 1500 ahead count. With the ball at 2000,
      // that is the stretch from 1900 to 3500.
      if (!solid || o.s < here.s - 100.0f || o.s > here.s + 1500.0f) continue;
      // Half the obstacle's width plus 60 of clearance. An explicit radius wins over the object's
      // own size, and that wins over the size of its kind. A box 200 wide gives 160.
      const float half = o.radius.value_or(o.size ? o.size->x * 0.5f : kind->size.x * 0.5f) + 60.0f;
      // The ball passes on the side nearer the centre line. With a half of 160, an obstacle at x
      // 50 moves a target of 0 to -110, and one at x -50 moves it to 110. An obstacle exactly on
      // the centre line is passed on the positive side.
      if (std::abs(target - o.x) < half) target = o.x > 0 ? o.x - half : o.x + half;
    }
    const auto sample = course.path().at(here.s);
    const float lateralSpeed = glm::dot(body->velocity(), sample.left);
    // A spring with damping: 100 units off the target at no sideways speed gives an acceleration
    // of 600, and the speed term takes away 3 for each unit of sideways speed so that the swing
    // dies out. Positive x points along sample.left, which is why the offset can multiply it
    // directly.
    body->addForce(sample.left * ((target - here.x) * 6.0f - lateralSpeed * 3.0f), ForceMode::Acceleration);
  }
};

// Notes when the ball first touches the finish line or a game-over zone. The roll helper ends its
// loop on these two times, and the tests read them afterwards.
class Watch : public Component {
  RB_COMPONENT(Watch)

 public:
  // A negative time means that it has not happened.
  double finishedAt = -1.0;
  double lostAt = -1.0;
  void onTriggerEnter(GameObject& other) override {
    // The test for a negative time keeps the first touch, so entering a second trigger with the
    // same tag does not overwrite it.
    if (other.tag() == "Finish" && finishedAt < 0) finishedAt = time().timeSinceLevelLoad();
    if (other.tag() == "GameOver" && lostAt < 0) lostAt = time().timeSinceLevelLoad();
  }
};

// Shared set-up for tests that drive the registered courses: load builds a race scene, and roll
// then releases its ball and steps the engine.
class Courses : public ::testing::Test {
 protected:
  Courses() {
    installPhysics(engine);
    registerCourseScenes(engine, nullptr);
  }
  // Loading replaces the current scene, so objects taken from an earlier load must not be used
  // after the next one.
  Scene& load(const std::string& name) {
    EXPECT_TRUE(engine.loadScene(name));
    return engine.currentScene();
  }
  // Releases the ball with a push and runs until it finishes or is lost.
  Watch& roll(Scene& scene, double seconds, float drag) {
    GameObject& ball = *scene.find("ball");
    auto& body = *ball.getComponent<Rigidbody>();
    // The ball is built kinematic and waits for its release, so this comes before the push.
    body.setKinematic(false);
    body.drag = drag;
    // The push of 500 follows the track's direction at the start distance, wherever a test has put
    // the ball.
    body.setVelocity(course(scene).path().at(course(scene).startDistance()).forward * 500.0f);
    ball.addComponent<LaneKeeper>();
    Watch& watch = ball.addComponent<Watch>();
    // One frame is one physics step, at 50 steps a second: 150 seconds allow at most 7500 frames.
    // The loop ends early as soon as either time is set.
    for (int i = 0; i < static_cast<int>(seconds * 50) && watch.finishedAt < 0 && watch.lostAt < 0; ++i)
      engine.frame(kFixedStepTicks);
    // If the time ran out, both values are still negative, so callers have to check them.
    return watch;
  }
  static CourseScene& course(Scene& scene) { return *CourseScene::of(scene); }
  // The object's distance along the track, found by projecting its position onto the path. The
  // name must exist in the scene.
  static float distanceOf(Scene& scene, const char* name) {
    return course(scene).path().project(scene.find(name)->worldPosition()).s;
  }

  Engine engine;
};

TEST_F(Courses, PlacesTheTrackCannotHoldAreErrorsWithTheirLine) {
  struct Case {
    const char* file;
    int line;
    const char* says;
  };
  // The files are made wrong on purpose: each can be read as a course, but holds a place that does
  // not fit its track.
  const std::filesystem::path data = RB_TEST_DATA_DIR;
  for (const Case& c : {Case{"beyond_the_end.json", 13, "star: \"s\" is beyond the end of the track"},
                        Case{"finish_before_start.json", 11, "finish_line: expected the finish line after the start gate"}}) {
    const std::string path = (data / c.file).string();
    // The builder refers to this pass's path, so it may only run while the pass lasts. The load
    // just below does that.
    engine.registerScene("bad", [&](Scene& scene) { CourseBuilder().buildFromFile(scene, path); });
    try {
      engine.loadScene("bad");
      ADD_FAILURE() << c.file << " was built";
    } catch (const CourseError& e) {
      // The message must hold path, line and reason in one piece, as in "beyond_the_end.json:13:
      // star: ...", so that an author can go straight to the faulty entry.
      EXPECT_NE(std::string(e.what()).find(path + ":" + std::to_string(c.line) + ": " + c.says), std::string::npos)
          << e.what();
    }
  }
}

TEST(CourseHooksTest, LaterWorkAttachesToTheBallAndToPlacedKinds) {
  Engine engine;
  installPhysics(engine);
  auto hooks = std::make_shared<CourseHooks>();
  std::vector<std::string> seen;
  GameObject* ballSeen = nullptr;
  // The ball's hook must run after everything is placed, so that later work can look up other
  // objects and distances from inside it.
  hooks->addBall = [&](GameObject& ball, CourseScene& course) {
    ballSeen = &ball;
    EXPECT_NE(ball.scene().find("finish_line"), nullptr) << "the whole course exists already";
    EXPECT_GT(course.finishDistance(), course.startDistance());
  };
  // Hooks are keyed by the kind's name and get both the built object and its entry from the file.
  // The entry's parameters are read here to show that they arrive.
  hooks->kinds["stop_zone"] = [&](GameObject& object, const PlacedObject& placed, CourseScene&) {
    seen.push_back(object.name() + ":" + placed.params.at("topic").get<std::string>());
  };
  int zones = 0;
  hooks->kinds["game_over_zone"] = [&](GameObject& object, const PlacedObject&, CourseScene&) {
    // Adds one only when the tag is already set, so this also proves that the hook runs after
    // tagging.
    zones += object.tag() == "GameOver";
  };
  registerCourseScenes(engine, hooks);
  ASSERT_TRUE(engine.loadScene("level_00"));
  ASSERT_NE(ballSeen, nullptr);
  EXPECT_EQ(ballSeen->name(), "ball");
  // Comparing the whole list checks the names, the number of calls and their order at once.
  EXPECT_EQ(seen, (std::vector<std::string>{"stop_grass:grass", "stop_gold:gold", "stop_speed:speed",
                                            "stop_artifact:artifact"}));
  // Equal counts mean that no tagged zone missed its hook. The check after this one rules out a
  // match of zero with zero.
  EXPECT_EQ(static_cast<std::size_t>(zones), engine.currentScene().findAllWithTag("GameOver").size());
  EXPECT_GT(zones, 0);
}

TEST_F(Courses, BothCoursesAreRegisteredAndBuildTheirRaceObjects) {
  for (const char* name : {"level_00", "level_01"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(engine.hasScene(name));
    // A slash in the names below walks down to a child, so the lights must hang under the gate.
    Scene& scene = load(name);
    for (const char* object : {"course", "environment", "track", "wall_left", "wall_right", "terrain_left",
                               "terrain_right", "scenery", "start_place", "start_gate", "start_gate/light_1",
                               "start_gate/light_2", "start_gate/light_3", "finish_line", "Main Camera", "track_end"})
      EXPECT_NE(scene.find(object), nullptr) << object;
    GameObject& ball = *scene.find("ball");
    EXPECT_EQ(ball.tag(), "Player");
    EXPECT_TRUE(ball.getComponent<Rigidbody>()->isKinematic()) << "waits for the release";
    // Compared exactly, since the ball is expected on the start place itself and not merely close
    // to it.
    EXPECT_EQ(ball.worldPosition(), scene.find("start_place")->worldPosition());
    EXPECT_NE(scene.find("track")->getComponent<MeshCollider>(), nullptr);
    EXPECT_NE(scene.find("track")->getComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(scene.find("finish_line")->tag(), "Finish");
    EXPECT_TRUE(scene.find("finish_line")->getComponent<BoxCollider>()->isTrigger);
    EXPECT_FALSE(scene.findAllWithTag("GameOver").empty());
    EXPECT_LT(distanceOf(scene, "start_place"), distanceOf(scene, "finish_line"));
    EXPECT_EQ(scene.findAllWithTag("Finish").size(), 1u);
  }
}

// The visibility setting reaches the course: a nearer view builds less of its scenery, and
// what it builds is a part of the far view's.
TEST_F(Courses, NearerVisibilityBuildsLessScenery) {
  GraphicsQuality quality;
  // The setting has to be available before the first load, because the scenery mesh is made while
  // the scene is built.
  engine.services().provide(quality);
  // Sets the level first and then loads the course anew, so each count comes from a scene built at
  // that level.
  const auto sceneryVertices = [&](int level) {
    quality.setLevel(level);
    Scene& scene = load("level_01");
    return scene.find("scenery")->getComponent<MeshRenderer>()->mesh->positions.size();
  };
  const std::size_t far = sceneryVertices(2);
  const std::size_t middle = sceneryVertices(1);
  const std::size_t near = sceneryVertices(0);
  // The setting is a local of this test while the engine belongs to the fixture and outlives it,
  // so it is taken out before it goes away.
  engine.services().remove<GraphicsQuality>();
  EXPECT_LT(near, middle);
  EXPECT_LT(middle, far);
  EXPECT_GT(near, 0u);
  // The nearest view keeps about half of the far view's vertices; anything from 40 to 60 percent
  // passes.
  EXPECT_NEAR(static_cast<double>(near) / static_cast<double>(far), 0.5, 0.1);
}

TEST_F(Courses, TrainingCourseHoldsItsStopZonesInTutorialOrder) {
  Scene& scene = load("level_00");
  std::vector<std::pair<float, std::string>> stops;
  for (const PlacedObject& o : course(scene).course().objects)
    if (o.kind == "stop_zone") stops.emplace_back(o.s, o.params.at("topic").get<std::string>());
  // Pairs sort by their first part, the distance, so the topics end up in the order the ball meets
  // them whatever their order in the file.
  std::sort(stops.begin(), stops.end());
  // The indexing below needs four entries, so a wrong count stops the test.
  ASSERT_EQ(stops.size(), 4u);
  EXPECT_EQ(stops[0].second, "grass");
  EXPECT_EQ(stops[1].second, "gold");
  EXPECT_EQ(stops[2].second, "speed");
  EXPECT_EQ(stops[3].second, "artifact");
  EXPECT_TRUE(scene.find("stop_grass")->getComponent<BoxCollider>()->isTrigger);
  EXPECT_NE(scene.find("view_artifact"), nullptr);
  // The rocks of the opening shots: two boulders and the three the start sequence lets fall.
  EXPECT_EQ(scene.findAllWithTag("breakWall_rock").size(), 5u);
  for (const char* rock : {"intro_fall_1", "intro_fall_2", "intro_fall_3"}) EXPECT_NE(scene.find(rock), nullptr) << rock;
}

TEST_F(Courses, FirstRaceHasItsHintGoldFenceAndWater) {
  Scene& scene = load("level_01");
  const Course& c = course(scene).course();
  // Start values that stand for "not found": a missing hint stays at -1 and fails the first check
  // below, and any real power-up is nearer than 1e9.
  float hint = -1, firstPowerUp = 1e9f;
  int gold = 0;
  for (const PlacedObject& o : c.objects) {
    // The kind is tested first because only hint zones are sure to have the "hint" parameter, and
    // at() throws when it is missing.
    if (o.kind == "hint_zone" && o.params.at("hint") == "magnet") hint = o.s;
    if (o.kind == "powerup") firstPowerUp = std::min(firstPowerUp, o.s);
    gold += o.kind == "gold";
  }
  EXPECT_GE(hint, 0.0f);
  EXPECT_LT(hint, firstPowerUp) << "the magnet hint comes before the first power-up";
  EXPECT_GT(gold, 50);
  EXPECT_EQ(scene.find("fence_shortcut")->tag(), "breakWall");
  // The fence is solid and has to be broken or avoided, while the pond is a trigger that the ball
  // can enter.
  EXPECT_FALSE(scene.find("fence_shortcut")->getComponent<BoxCollider>()->isTrigger);
  EXPECT_EQ(scene.find("water_pond")->tag(), "water");
  EXPECT_TRUE(scene.find("water_pond")->getComponent<BoxCollider>()->isTrigger);
  EXPECT_EQ(scene.findAllWithTag("Finish").size(), 1u);
  // The rival's path: about a point every 1000 from the start to the finish line.
  const std::size_t points = scene.find("enemy_path")->children().size();
  // A race of 60000 from start to finish should have between 57 and 63 points.
  EXPECT_NEAR(static_cast<double>(points), (course(scene).finishDistance() - course(scene).startDistance()) / 1000.0, 3.0);
}

TEST_F(Courses, TrackMeshSharesVerticesAndColoursTheSlope) {
  Scene& scene = load("level_01");
  const Mesh& mesh = *scene.find("track")->getComponent<MeshCollider>()->mesh;
  const auto& samples = course(scene).path().samples();
  // A row of n lanes has n + 1 edges, so 8 lanes over 100 samples make 900 vertices.
  const std::size_t lanes = static_cast<std::size_t>(course(scene).course().track.lanes);
  EXPECT_EQ(mesh.positions.size(), samples.size() * (lanes + 1)) << "one vertex per lane edge per cross-section";
  EXPECT_EQ(mesh.colors.size(), mesh.positions.size());
  EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
  // Neighbouring quads use the same vertices: every inner vertex is in six triangles.
  std::vector<int> uses(mesh.positions.size(), 0);
  // Each index is one corner of one triangle, so this counts the triangles at every vertex. If
  // quads had vertices of their own, the highest count would stay well below six.
  for (auto i : mesh.indices) ++uses[i];
  EXPECT_EQ(*std::max_element(uses.begin(), uses.end()), 6);
  // Steeper stretches are drawn warmer (more red than blue) than the flat run-out.
  const auto colourAt = [&](std::size_t row) { return mesh.colors[row * (lanes + 1) + lanes / 2]; };
  std::size_t steepest = 0, flattest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The forward direction points further down the steeper the track is, so the smallest y is the
    // steepest. Lifted samples are passed over here.
    if (samples[i].forward.y < samples[steepest].forward.y && samples[i].lift == 0) steepest = i;
    if (samples[i].forward.y > samples[flattest].forward.y) flattest = i;
  }
  const glm::vec4 steep = colourAt(steepest), flat = colourAt(flattest);
  // Red minus blue measures warmth, and the margin of 0.05 keeps a barely visible difference from
  // passing.
  EXPECT_GT(steep.r - steep.b, flat.r - flat.b + 0.05f);
}

TEST_F(Courses, GapHasNoSurfaceAndGameOverZonesLieBelowTheTrack) {
  Scene& scene = load("level_01");
  PhysicsWorld& world = *PhysicsWorld::of(scene);
  const CoursePath& path = course(scene).path();
  const TrackGap gap = course(scene).course().track.gaps.at(0);
  // The middle of the gap, 300 to the side and 200 above the surface. A gap at 8000 with a length
  // of 1000 is tested at 8500.
  const glm::vec3 over = path.surfacePoint(gap.at + gap.length * 0.5f, 300, 200);  // beside the gold line
  // The last argument decides whether triggers count. Without them the ray must find nothing; with
  // them, the same ray must meet the zone.
  auto solidBelow = world.raycast({over, {0, -1, 0}}, 5000.0f, kAllLayers, false);
  EXPECT_FALSE(solidBelow) << "nothing to land on in the gap";
  auto zoneBelow = world.raycast({over, {0, -1, 0}}, 5000.0f, kAllLayers, true);
  ASSERT_TRUE(zoneBelow);
  EXPECT_EQ(zoneBelow->object->tag(), "GameOver");
  // Everywhere else the track is the first thing under the ball's start height.
  for (float s = 500.0f; s < path.length() - 200.0f; s += 2500.0f) {
    if (path.inGap(s)) continue;
    auto hit = world.raycast({path.surfacePoint(s, 0, 100), {0, -1, 0}}, 5000.0f, kAllLayers, false);
    ASSERT_TRUE(hit) << "s " << s;
    EXPECT_EQ(hit->object->name(), "track") << "s " << s;
  }
}

TEST_F(Courses, BallThatLeavesTheTrackFallsIntoTheGameOverZone) {
  Scene& scene = load("level_01");
  GameObject& ball = *scene.find("ball");
  const auto side = course(scene).path().at(5000.0f);
  // Puts the ball 800 beyond the edge and 100 up: on a track 1000 wide that is 1300 from the
  // centre line. It has to happen before the roll, which leaves the position alone.
  ball.setWorldPosition(side.centre + side.left * (side.width * 0.5f + 800.0f) + glm::vec3(0, 100, 0));
  Watch& watch = roll(scene, 10.0, 0.0f);
  // A ball that is never lost keeps its negative time and fails here, so the upper limit below
  // cannot pass by mistake.
  EXPECT_GT(watch.lostAt, 0.0) << "reached a game-over zone";
  EXPECT_LT(watch.lostAt, 3.0) << "soon after leaving the track";
}

TEST_F(Courses, UnbreakableBallLayerPassesThroughBreakableObstacles) {
  // The same shot on two layers. The course is loaded again for each, so the second ball meets an
  // untouched fence.
  for (int layer : {0, kUnbreakableBallLayer}) {
    Scene& scene = load("level_01");
    GameObject& fence = *scene.find("fence_shortcut");
    EXPECT_EQ(fence.layer(), kObstacleLayer);
    GameObject& ball = *scene.find("ball");
    ball.setLayer(layer);
    // Straight at the fence from 300 units before it.
    const PlacedObject& placed = fence.getComponent<CoursePlaced>()->placed;
    const CoursePath& path = course(scene).path();
    ball.setWorldPosition(path.surfacePoint(placed.s - 300.0f, placed.x, 30.0f));
    auto& body = *ball.getComponent<Rigidbody>();
    body.setKinematic(false);
    // Without gravity the ball keeps its height and flies straight at the fence.
    body.useGravity = false;
    body.setVelocity(path.at(placed.s).forward * 1500.0f);
    // 30 steps are 0.6 s, or 900 units at a speed of 1500. An unhindered ball starts 300 before
    // the fence and ends about 600 past it, well over the 200 asked for below.
    for (int i = 0; i < 30; ++i) engine.frame(kFixedStepTicks);
    // Signed distance along the track: negative before the fence, positive beyond it.
    const float past = path.project(ball.worldPosition()).s - placed.s;
    if (layer == 0) {
      EXPECT_LT(past, 0.0f) << "the fence stops an ordinary ball";
    } else {
      EXPECT_GT(past, 200.0f) << "an unbreakable ball rolls on through";
    }
  }
}

TEST_F(Courses, SameRunTwiceEndsAtTheSameBits) {
  // Each run loads the course afresh and returns plain numbers, because the second load replaces
  // the scene that the first ones came from.
  auto run = [&] {
    Scene& scene = load("level_01");
    roll(scene, 12.0, 0.08f);
    const glm::vec3 p = scene.find("ball")->worldPosition();
    const glm::vec3 v = scene.find("ball")->getComponent<Rigidbody>()->velocity();
    return std::array<float, 6>{p.x, p.y, p.z, v.x, v.y, v.z};
  };
  const auto first = run();
  const auto second = run();
  // Compared without a tolerance: the simulation must repeat exactly, and a small drift already
  // counts as a failure.
  EXPECT_EQ(first, second);
  // Two balls that never moved would also match. The third number is z, which falls as the ball
  // travels down the course.
  EXPECT_LT(first[2], -3000.0f) << "the ball did roll";
}

TEST_F(Courses, PlainBallRunsBothCoursesToTheFinish) {
  struct Case {
    const char* name;
    double atLeast;
    double atMost;
  };
  // The limits in seconds bracket a plausible run: a time that is too short points to a shortcut
  // or an early trigger, one that is too long to a ball that got held up.
  for (const Case& c : {Case{"level_00", 15.0, 60.0}, Case{"level_01", 40.0, 90.0}}) {
    SCOPED_TRACE(c.name);
    Scene& scene = load(c.name);
    // The cap of 150 s lies well above both upper limits, so a slow run still reports its
    // finishing time.
    Watch& watch = roll(scene, 150.0, 0.08f);
    EXPECT_LT(watch.lostAt, 0.0) << "lost at " << watch.lostAt << " s, at "
                                 << course(scene).path().project(scene.find("ball")->worldPosition()).s;
    // The lower limit also catches a ball that never finished, since its time is still -1.
    EXPECT_GT(watch.finishedAt, c.atLeast);
    std::printf("%s finished at %.2f s\n", c.name, watch.finishedAt);
    EXPECT_LT(watch.finishedAt, c.atMost);
  }
}

}  // namespace
}  // namespace rb
