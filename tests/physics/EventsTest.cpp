// Trigger and contact events: one per pair, to both objects, after the step.
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/CameraRaycast.h"

namespace rb::test {
namespace {

using Events = PhysicsTest;

// Builds small scenes of balls, walls and zones, drives them with fixed steps and checks which
// trigger and collision events the objects hear, and what raycasts return. The usual path is a
// lambda that builds the scene and hands out pointers to its EventLog components, then a number of
// steps, then a look at what the logs recorded. Those pointers are valid only while the scene that
// owns the components is loaded. The expected numbers come from geometry: with the default ball
// radius of 5 and 50 steps a second, a speed of 500 is 10 units a step.
TEST_F(Events, TriggerEnterAndExitReachBothObjectsOncePerPair) {
  EventLog* ballLog = nullptr;
  EventLog* zoneLog = nullptr;
  load([&](Scene& s) {
    auto& zone = s.createObject("zone");
    zone.setTag("water");
    zone.transform().position = {0, 0, -100};
    addBox(zone, {100, 100, 50}, true);
    // A second trigger shape on the same object: still one pair.
    auto& extra = zone.addComponent<SphereCollider>();
    extra.isTrigger = true;
    // The sphere spans z -70 to -130 and the box -75 to -125, so the ball enters and leaves the
    // two shapes at different moments. Events sent per shape would be counted twice below.
    extra.radius = 30;
    zoneLog = &zone.addComponent<EventLog>();
    auto& ball = s.createObject("ball");
    auto& body = addBall(ball);
    body.useGravity = false;
    body.setVelocity({0, 0, -500});  // 10 units a step: no skipping
    ballLog = &ball.addComponent<EventLog>();
  });
  step(40);
  EXPECT_EQ(ballLog->count("triggerEnter", "zone"), 1);
  EXPECT_EQ(ballLog->count("triggerExit", "zone"), 1);
  EXPECT_EQ(zoneLog->count("triggerEnter", "ball"), 1);
  EXPECT_EQ(zoneLog->count("triggerExit", "ball"), 1);
  EXPECT_EQ(ballLog->count("collisionEnter"), 0) << "a trigger never collides";
  // Enter when the ball's front reaches the zone's near face (z = -75): centre at -70.
  const long long enterStep = ballLog->first("triggerEnter")->step;
  // The centre is at -60 after six moves and at -70 after seven, where the ball overlaps the zone.
  // The range leaves two steps of slack for how steps are counted.
  EXPECT_GE(enterStep, 7);
  EXPECT_LE(enterStep, 9);
  EXPECT_LT(scene().find("ball")->worldPosition().z, -200.0f) << "the ball passed straight through";
}

TEST_F(Events, FastBallNeverSkipsAThinTrigger) {
  EventLog* zoneLog = nullptr;
  load([&](Scene& s) {
    auto& zone = s.createObject("line");
    zone.transform().position = {0, 0, -500};
    addBox(zone, {200, 200, 2}, true);
    zoneLog = &zone.addComponent<EventLog>();
    auto& ball = s.createObject("ball");
    auto& body = addBall(ball);
    body.useGravity = false;
    body.continuousCollision = true;
    // The step ends are -420 and then -560, so at neither does the ball overlap the trigger at
    // -499 to -501. Only a test of the path between them finds it, and it must report the exit as
    // well as the enter.
    body.setVelocity({0, 0, -7000});  // 140 units a step, the trigger is 2 thick
  });
  step(10);
  EXPECT_EQ(zoneLog->count("triggerEnter", "ball"), 1);
  EXPECT_EQ(zoneLog->count("triggerExit", "ball"), 1);
}

TEST_F(Events, StaticTriggerIgnoresStaticColliders) {
  EventLog* zoneLog = nullptr;
  load([&](Scene& s) {
    // Zone, wall and platform all sit at the origin and overlap from the start. What differs is
    // the Rigidbody: the wall has none, the platform has a kinematic one.
    auto& zone = s.createObject("zone");
    addBox(zone, {100, 100, 100}, true);
    zoneLog = &zone.addComponent<EventLog>();
    addBox(s.createObject("wall"), {10, 10, 10});
    auto& kinematic = s.createObject("platform");
    addBox(kinematic, {10, 10, 10});
    kinematic.addComponent<Rigidbody>().setKinematic(true);
  });
  step(3);
  EXPECT_EQ(zoneLog->count("triggerEnter", "wall"), 0);
  // Three steps of unbroken overlap still give one enter, as the event marks the start of the
  // overlap and is not repeated.
  EXPECT_EQ(zoneLog->count("triggerEnter", "platform"), 1) << "a kinematic body is sensed";
}

TEST_F(Events, ContactBeginCarriesPointsNormalsImpactSpeedAndImpulse) {
  EventLog* ballLog = nullptr;
  EventLog* wallLog = nullptr;
  load([&](Scene& s) {
    // Without gravity the ball flies straight along z, so the normal, the point and the speed can
    // be checked on that axis alone.
    PhysicsWorld::of(s)->setGravity({0, 0, 0});
    auto& wall = s.createObject("wall");
    wall.setTag("breakWall");
    wall.transform().position = {0, 0, -200};
    addBox(wall, {200, 200, 20});
    wallLog = &wall.addComponent<EventLog>();
    auto& ball = s.createObject("ball");
    auto& body = addBall(ball);
    body.continuousCollision = true;
    // This is 30 units a step. The centre would go from -180 to -210, while the wall's near face
    // at -190 stops it at -185.
    body.setVelocity({0, 0, -1500});
    ballLog = &ball.addComponent<EventLog>();
  });
  step(30);
  // EventLog::first returns null when nothing matches, so these two asserts must come before the
  // results of first are dereferenced.
  ASSERT_EQ(ballLog->count("collisionEnter", "wall"), 1);
  ASSERT_EQ(wallLog->count("collisionEnter", "ball"), 1);
  const Collision& hit = ballLog->first("collisionEnter")->collision;
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_EQ(hit.other->name(), "wall");
  EXPECT_NEAR(hit.contacts[0].normal.z, 1.0f, 1e-3f) << "points from the wall towards the ball";
  EXPECT_NEAR(hit.contacts[0].point.z, -190.0f, 0.5f) << "on the wall's face";
  EXPECT_GT(hit.contacts[0].impulse, 0.0f);
  // Head-on: the impact speed along the normal is the approach speed (before the solve).
  const float normalSpeed = std::abs(glm::dot(hit.relativeVelocity, hit.contacts[0].normal));
  EXPECT_NEAR(normalSpeed, 1500.0f, 15.0f);
  const Collision& mirrored = wallLog->first("collisionEnter")->collision;
  EXPECT_NEAR(mirrored.contacts[0].normal.z, -1.0f, 1e-3f);
  // Each side gets the hit from its own point of view: the normal and the relative velocity both
  // change sign, so their dot product is the same for ball and wall.
  EXPECT_NEAR(mirrored.relativeVelocity.z, -hit.relativeVelocity.z, 1e-3f);
  EXPECT_GT(scene().find("ball")->worldPosition().z, -190.0f) << "never tunnels";
}

TEST_F(Events, ImpactSpeedAlongTheNormalFollowsTheAngleOfTheHit) {
  // What an obstacle's break test reads: the approach speed along the contact normal, against
  // the ball's speed when the contact begins (after the solve).
  struct Case {
    float degrees;  // between the path and the wall's face
  };
  // Each angle gets its own engine rather than the fixture's, so no body or log is carried over
  // from the case before. Physics must be installed before the scene is loaded, because the build
  // lambda uses PhysicsWorld.
  for (const Case c : {Case{90.0f}, Case{30.0f}, Case{10.0f}}) {
    Engine local;
    installPhysics(local);
    EventLog* log = nullptr;
    Rigidbody* body = nullptr;
    local.registerScene("hit", [&](Scene& s) {
      PhysicsWorld::of(s)->setGravity({0, 0, 0});
      auto& wall = s.createObject("wall");
      wall.transform().position = {0, 0, -300};
      // The width is for the shallowest path: at 10 degrees the ball drifts about 1616 units along
      // x while its centre covers the 285 to the contact, which is still inside the half width of
      // 2000.
      addBox(wall, {4000, 400, 20});
      auto& ball = s.createObject("ball");
      body = &addBall(ball);
      body->continuousCollision = true;
      const float a = glm::radians(c.degrees);
      body->setVelocity(glm::vec3(std::cos(a), 0.0f, -std::sin(a)) * 2000.0f);
      log = &ball.addComponent<EventLog>();
    });
    local.loadScene("hit");
    // Stops at the first step that reports the contact, so the velocity read below is the one just
    // after the hit. The limit of 100 is ample: at 10 degrees the ball nears the wall by about 7
    // units a step and needs about 41.
    for (int i = 0; i < 100 && log->count("collisionEnter") == 0; ++i) local.frame(kFixedStepTicks);
    ASSERT_EQ(log->count("collisionEnter", "wall"), 1) << c.degrees;
    const Collision& hit = log->first("collisionEnter")->collision;
    // A hit may carry several contact points, so the largest speed along any of their normals is
    // taken. The sign is dropped, since only the size of the approach speed matters.
    float normalSpeed = 0.0f;
    for (const ContactPoint& p : hit.contacts)
      normalSpeed = std::max(normalSpeed, std::abs(glm::dot(hit.relativeVelocity, p.normal)));
    // The sine gives the part of the speed that goes into the wall: 2000 at 90 degrees, 1000 at 30
    // and about 347 at 10.
    EXPECT_NEAR(normalSpeed, 2000.0f * std::sin(glm::radians(c.degrees)), 30.0f) << c.degrees;
    const float after = glm::length(body->velocity());
    // Head-on the ball is stopped, a glancing hit keeps most of its speed.
    if (c.degrees > 60.0f) {
      EXPECT_LT(after, 0.2f * normalSpeed) << c.degrees;
    }
    if (c.degrees < 15.0f) {
      // At 10 degrees this asks for more than about 694 of the original 2000. The 30 degree case
      // lies between the two limits and is checked only for its normal speed.
      EXPECT_GT(after, 2.0f * normalSpeed) << c.degrees;
    }
  }
}

TEST_F(Events, RollingBallKeepsItsContactAndLeavesItOnceAtTheEdge) {
  EventLog* ballLog = nullptr;
  load([&](Scene& s) {
    auto& ground = s.createObject("ground");
    ground.transform().position = {0, -10, -500};
    addBox(ground, {200, 20, 1000});
    auto& ball = s.createObject("ball");
    // The ground's top is at y = 0, so a ball of radius 5 starts out just touching it, above the
    // edge at z = 0.
    ball.transform().position = {0, 5, 0};
    auto& body = addBall(ball);
    body.setVelocity({0, 0, -800});
    ballLog = &ball.addComponent<EventLog>();
  });
  // At its starting speed the ball covers 16 units a step and would reach the far edge at z =
  // -1000 in about 63 steps. The rest leaves room for friction and the fall.
  step(150);
  // A count of one means that the contact held for the whole roll; one that broke and formed again
  // would add enters and exits.
  EXPECT_EQ(ballLog->count("collisionEnter", "ground"), 1);
  EXPECT_EQ(ballLog->count("collisionExit", "ground"), 1);
  EXPECT_LT(scene().find("ball")->worldPosition().y, -100.0f) << "rolled off the end and fell";
}

TEST_F(Events, LayersTheSceneSeparatesNeverMeet) {
  Rigidbody* ball = nullptr;
  EventLog* zoneLog = nullptr;
  load([&](Scene& s) {
    PhysicsWorld& w = *PhysicsWorld::of(s);
    // The pair is switched off for triggers as well as solid colliders: the ball on layer 8 must
    // pass both the zone and the floor on layer 9 unnoticed.
    w.setLayersCollide(8, 9, false);
    auto& floor = s.createObject("floor");
    floor.setLayer(9);
    floor.transform().position = {0, -50, 0};
    addBox(floor, {200, 10, 200});
    auto& zone = s.createObject("zone");
    zone.setLayer(9);
    zone.transform().position = {0, -20, 0};
    addBox(zone, {200, 10, 200}, true);
    zoneLog = &zone.addComponent<EventLog>();
    auto& b = s.createObject("ball");
    b.setLayer(8);
    ball = &addBall(b);
  });
  EXPECT_FALSE(world().layersCollide(8, 9));
  EXPECT_TRUE(world().layersCollide(8, 8));
  step(30);
  // The floor's underside is at -55, so below -60 the whole ball is under it.
  EXPECT_LT(ball->position().y, -60.0f) << "fell through the floor of the other layer";
  EXPECT_EQ(zoneLog->count("triggerEnter"), 0);
  // Moving the ball to a layer that meets the floor makes it land on the next fall.
  ball->teleport({0, 0, 0});
  // Clears the speed gained in the first fall, so that the second one starts from rest too.
  ball->setVelocity({0, 0, 0});
  scene().find("ball")->setLayer(0);
  step(60);
  // The floor's top is at -45, and the radius of 5 puts the resting centre at -40. On the way down
  // the ball passes the zone between -15 and -25, hence the one enter below.
  EXPECT_NEAR(ball->position().y, -40.0f, 1.0f);
  EXPECT_EQ(zoneLog->count("triggerEnter", "ball"), 1);
}

TEST_F(Events, DisabledZoneGoesQuietAndComesBack) {
  EventLog* ballLog = nullptr;
  load([&](Scene& s) {
    auto& zone = s.createObject("zone");
    addBox(zone, {100, 100, 100}, true);
    auto& ball = s.createObject("ball");
    addBall(ball).useGravity = false;
    // The log sits on the ball, which stays active, so it can hear events while the zone is
    // switched off.
    ballLog = &ball.addComponent<EventLog>();
  });
  step(2);
  EXPECT_EQ(ballLog->count("triggerEnter"), 1);
  scene().find("zone")->setActive(false);
  step(2);
  EXPECT_EQ(ballLog->count("triggerExit"), 0) << "switching a zone off is not leaving it";
  scene().find("zone")->setActive(true);
  step(2);
  // The overlap starts afresh when the zone returns, though the ball never moved. Enters and exits
  // therefore need not balance: here there are two enters and no exit.
  EXPECT_EQ(ballLog->count("triggerEnter"), 2);
}

TEST_F(Events, MeshZoneSensesABallInsideIt) {
  // A trigger mesh acts as its convex hull: inside counts, not only touching its surface.
  auto cube = std::make_shared<Mesh>();
  for (float x : {-100.0f, 100.0f})
    for (float y : {-100.0f, 100.0f})
      for (float z : {-100.0f, 100.0f}) cube->positions.push_back({x, y, z});
  // Two triangles for each of the six faces. A corner's index is 4x + 2y + z, with 1 standing for
  // +100 and 0 for -100, so corner 5 is (100, -100, 100).
  cube->indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  EventLog* log = nullptr;
  load([&](Scene& s) {
    auto& zone = s.createObject("grass");
    auto& mesh = zone.addComponent<MeshCollider>();
    mesh.mesh = cube;
    mesh.isTrigger = true;
    log = &zone.addComponent<EventLog>();
    auto& ball = s.createObject("ball");
    ball.transform().position = {0, 0, -300};
    auto& body = addBall(ball);
    body.useGravity = false;
    // At 10 units a step the ball's front meets the face at z = -100 after about 20 steps, and its
    // back leaves the face at +100 after about 41.
    body.setVelocity({0, 0, 500});
  });
  step(24);  // front 15 units inside
  EXPECT_EQ(log->count("triggerEnter", "ball"), 1);
  step(16);  // centre near +100, past the middle where no surface is near
  EXPECT_EQ(log->count("triggerExit", "ball"), 0);
  // By now the centre is near +300, well clear of the hull. A single exit shows that the crossing
  // of the hollow middle was one unbroken overlap.
  step(20);
  EXPECT_EQ(log->count("triggerExit", "ball"), 1);
}

TEST_F(Events, BodyOfSeveralCollidersIsOneObjectToOthers) {
  EventLog* floorLog = nullptr;
  Collider* keel = nullptr;
  load([&](Scene& s) {
    auto& floor = s.createObject("floor");
    floor.transform().position = {0, -10, 0};
    addBox(floor, {1000, 20, 1000});
    floorLog = &floor.addComponent<EventLog>();
    auto& sled = s.createObject("sled");
    sled.transform().position = {0, 40, 0};
    addBox(sled, {60, 10, 100});
    auto& runner = sled.createChild("runner");
    // The position is relative to the sled: the runner's centre is 15 below the sled's and its
    // underside 25 below. On a floor with its top at 0 the sled therefore rests at y = 25.
    runner.transform().position = {0, -15, 0};
    keel = &addBox(runner, {10, 20, 100});
    sled.addComponent<Rigidbody>().mass = 20.0f;
  });
  step(60);
  EXPECT_EQ(floorLog->count("collisionEnter", "sled"), 1) << "the child's collider belongs to the sled's body";
  EXPECT_EQ(floorLog->count("collisionEnter", "runner"), 0);
  EXPECT_NEAR(scene().find("sled")->worldPosition().y, 25.0f, 1.0f) << "resting on its runner";
  auto hit = world().raycast({{0, 200, 0}, {0, -1, 0}}, 500.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "sled");
  EXPECT_NE(hit->collider, nullptr);
  // At rest the runner fills y 0 to 20 and the sled's own box 20 to 30, so a level ray at 15 can
  // meet only the runner.
  auto side = world().raycast({{0, 15, 200}, {0, 0, -1}}, 500.0f);
  ASSERT_TRUE(side);
  EXPECT_EQ(side->collider, keel) << "the ray names the part it hit";
}

TEST_F(Events, ZoneThatGrowsAtRunTimeReachesTheBall) {
  EventLog* ballLog = nullptr;
  SphereCollider* blast = nullptr;
  load([&](Scene& s) {
    auto& mine = s.createObject("mine");
    blast = &mine.addComponent<SphereCollider>();
    blast->isTrigger = true;
    blast->radius = 10;
    auto& ball = s.createObject("ball");
    ball.transform().position = {60, 0, 0};
    addBall(ball).useGravity = false;
    ballLog = &ball.addComponent<EventLog>();
  });
  step(3);
  EXPECT_EQ(ballLog->count("triggerEnter", "mine"), 0);
  // The radius is written straight to the field with no other call, and the next step must already
  // use it. The ball's near side is 55 from the centre: outside 10, inside 80.
  blast->radius = 80;
  step();
  EXPECT_EQ(ballLog->count("triggerEnter", "mine"), 1);
  blast->radius = 10;
  step();
  // Shrinking away from the ball counts as leaving, unlike switching the zone off, which sends no
  // exit.
  EXPECT_EQ(ballLog->count("triggerExit", "mine"), 1);
}

TEST_F(Events, RaycastHonoursLayerMaskTriggersAndCameraRays) {
  load([&](Scene& s) {
    auto& near = s.createObject("near_zone");
    near.transform().position = {0, 0, -100};
    addBox(near, {50, 50, 10}, true);
    auto& mid = s.createObject("mid");
    mid.setLayer(3);
    mid.transform().position = {0, 0, -200};
    addBox(mid, {50, 50, 10});
    auto& far = s.createObject("far");
    far.transform().position = {0, 0, -300};
    addBox(far, {50, 50, 10});
    auto& cam = s.createObject("camera");
    cam.addComponent<Camera>();
  });
  // No step is run in this test, so the queries must find the colliders as soon as the scene is
  // loaded.
  const Ray ahead{{0, 0, 0}, {0, 0, -1}};
  struct Case {
    // Bit n lets layer n through: clearing bit 3 hides "mid", and bit 5 alone matches none of the
    // boxes.
    std::uint32_t mask;
    bool triggers;
    const char* expected;
  };
  const Case cases[] = {
      {kAllLayers, true, "near_zone"},
      {kAllLayers, false, "mid"},
      {~(1u << 3), false, "far"},
      {1u << 5, true, nullptr},
  };
  for (const Case& c : cases) {
    auto hit = world().raycast(ahead, 1000.0f, c.mask, c.triggers);
    if (c.expected == nullptr) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value()) << c.expected;
    EXPECT_EQ(hit->object->name(), c.expected);
  }
  auto mid = world().raycast(ahead, 1000.0f, kAllLayers, false);
  ASSERT_TRUE(mid);
  // The box is centred at -200 and 10 deep, so its near face is 195 from the origin. The normal
  // faces back along the ray.
  EXPECT_NEAR(mid->distance, 195.0f, 0.1f);
  EXPECT_NEAR(mid->normal.z, 1.0f, 1e-4f);
  EXPECT_FALSE(world().raycast(ahead, 150.0f, kAllLayers, false)) << "beyond the distance";
  auto* camera = scene().find("camera")->getComponent<Camera>();
  // The camera keeps its default place at the origin, and the middle of its view must give the
  // same hit as the ray straight ahead.
  auto centre = raycastFromCamera(world(), *camera, {0.5f, 0.5f}, 1000.0f, kAllLayers, false);
  ASSERT_TRUE(centre);
  EXPECT_EQ(centre->object->name(), "mid");
  EXPECT_FALSE(raycastFromCamera(world(), *camera, {0.05f, 0.05f}, 1000.0f)) << "the corner sees past the boxes";
}

}  // namespace
}  // namespace rb::test
