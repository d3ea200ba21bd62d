// A fast ball on meshes: no tunnelling, no launches at triangle seams, the same result every run.
#include <cstdio>
#include <cstring>
#include <memory>

#include "PhysicsFixture.h"
#include "platform/core/Scene.h"

namespace rb::test {
namespace {

using Continuous = PhysicsTest;

// A slope falling along -z, cut into many small triangles that share their vertices:
// y = slope z + curve z^2 + bend x^2.
struct RampShape {
  float slope = 0.15f;
  float curve = 0.0f;
  float bend = 0.0f;
  float height(float x, float z) const { return slope * z + curve * z * z + bend * x * x; }
};

MeshRef makeRamp(int across, int along, float cell, const RampShape& shape) {
  auto mesh = std::make_shared<Mesh>();
  for (int j = 0; j <= along; ++j)
    for (int i = 0; i <= across; ++i) {
      const float x = (static_cast<float>(i) - static_cast<float>(across) / 2) * cell;
      const float z = -static_cast<float>(j) * cell;
      mesh->positions.push_back({x, shape.height(x, z), z});
    }
  const auto at = [&](int i, int j) { return static_cast<std::uint32_t>(j * (across + 1) + i); };
  for (int j = 0; j < along; ++j)
    for (int i = 0; i < across; ++i) {
      mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1)});
      mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  return mesh;
}

TEST_F(Continuous, FastBallNeverTunnelsThroughAThinWall) {
  for (float speed : {3000.0f, 12000.0f, 40000.0f}) {
    Engine local;
    installPhysics(local);
    Rigidbody* ball = nullptr;
    EventLog* log = nullptr;
    local.registerScene("wall", [&](Scene& s) {
      PhysicsWorld::of(s)->setGravity({0, 0, 0});
      auto& wall = s.createObject("wall");
      wall.transform().position = {0, 0, -1000};
      addBox(wall, {400, 400, 1});
      auto& b = s.createObject("ball");
      ball = &addBall(b);
      ball->continuousCollision = true;
      ball->setVelocity({0, 0, -speed});
      log = &b.addComponent<EventLog>();
    });
    local.loadScene("wall");
    for (int i = 0; i < 60; ++i) local.frame(kFixedStepTicks);
    EXPECT_GT(ball->position().z, -1000.0f) << "speed " << speed;
    if (speed > 5000.0f) {
      EXPECT_GE(PhysicsWorld::of(local.currentScene())->stats().clampedMotions, 1) << "stopped by the sweep";
    }
    ASSERT_EQ(log->count("collisionEnter", "wall"), 1) << "speed " << speed;
    const Collision& hit = log->first("collisionEnter")->collision;
    EXPECT_NEAR(-hit.relativeVelocity.z, speed, 0.02f * speed) << "reports the speed it hit with";
  }
}

TEST_F(Continuous, RollingBallIsNeverLaunchedAtMeshSeams) {
  struct Case {
    const char* name;
    RampShape shape;
    float sideways;  // units/s across the slope
  };
  const Case cases[] = {
      {"plane, straight down", {0.15f, 0.0f, 0.0f}, 0.0f},
      {"plane, across the diagonals", {0.15f, 0.0f, 0.0f}, 250.0f},
      {"steep plane, across the diagonals", {0.35f, 0.0f, 0.0f}, 300.0f},
      {"slope easing off, bowed across", {0.2f, 0.000012f, 0.00005f}, 150.0f},
  };
  constexpr float kRadius = 5.0f;
  for (const Case& c : cases) {
    Engine local;
    installPhysics(local);
    Rigidbody* ball = nullptr;
    EventLog* log = nullptr;
    local.registerScene("ramp", [&](Scene& s) {
      auto& ramp = s.createObject("ramp");
      ramp.addComponent<MeshCollider>().mesh = makeRamp(100, 220, 25.0f, c.shape);
      auto& b = s.createObject("ball");
      b.setLayer(1);
      // Resting on the surface at z = -10, moving down it at 15 m/s.
      const float y0 = c.shape.height(0, -10.0f);
      const float dy = c.shape.height(0, -11.0f) - y0;
      const glm::vec3 normal = glm::normalize(glm::vec3(0, 1, dy));
      b.transform().position = glm::vec3(0, y0, -10.0f) + normal * kRadius;
      ball = &addBall(b, kRadius);
      ball->continuousCollision = true;
      ball->setVelocity({c.sideways, 1500.0f * dy, -1500.0f});
      log = &b.addComponent<EventLog>();
    });
    local.loadScene("ramp");
    PhysicsWorld& w = *PhysicsWorld::of(local.currentScene());
    float worstLift = -1.0f;
    int steps = 0;
    for (; steps < 400 && ball->position().z > -5000.0f; ++steps) {
      local.frame(kFixedStepTicks);
      // The gap between the ball and the surface right below it, along the surface normal.
      const auto below = w.raycast({ball->position(), {0, -1, 0}}, 200.0f, ~(1u << 1), false);
      ASSERT_TRUE(below) << c.name << ": over the ramp at step " << steps;
      worstLift = std::max(worstLift, below->distance * below->normal.y - kRadius);
    }
    EXPECT_LT(ball->position().z, -4900.0f) << c.name << ": the ball rolled down the ramp";
    EXPECT_LT(worstLift, 0.25f) << c.name << ": the highest the ball rose off the surface (units)";
    EXPECT_EQ(log->count("collisionEnter", "ramp"), 1) << c.name;
    EXPECT_EQ(log->count("collisionExit"), 0) << c.name << ": the ball never left the surface";
  }
}

// A side wall like a course's: one sheet of triangles that bends into the ball's path.
MeshRef makeBendingWall(float bend, float bottom, float top) {
  auto mesh = std::make_shared<Mesh>();
  constexpr int kSections = 60;
  for (int i = 0; i <= kSections; ++i) {
    const float z = -100.0f * static_cast<float>(i);
    const float x = bend * z * z;
    mesh->positions.push_back({x, bottom, z});
    mesh->positions.push_back({x, top, z});
  }
  for (int i = 0; i < kSections; ++i) {
    const auto a = static_cast<std::uint32_t>(2 * i), c = a + 1, b = a + 2, d = a + 3;
    mesh->indices.insert(mesh->indices.end(), {a, b, c, b, d, c});  // faces +x, towards the ball
  }
  return mesh;
}

// A ball steered into a side wall that bends towards it slides along the wall: it keeps
// moving, and its speed is the speed it really moves at (a ball held in place by the sweep
// while its velocity piles up is the fault this guards against).
TEST_F(Continuous, BallSteeredIntoABendingWallSlidesAlongIt) {
  struct Case {
    const char* name;
    float bend;   // x of the wall = bend z^2
    float push;      // N towards the wall (mass 10)
    float approach;  // units/s towards the wall at the start, from 40 units off it
    bool ground;     // rolling on a floor, else falling beside the wall
    float fall = 0.0f;       // units/s downwards at the start
    float friction = 0.6f;   // of the wall
  };
  const Case cases[] = {
      {"falling beside it", 0.00005f, 1800.0f, 0.0f, false},
      {"falling, hitting it hard", 0.00005f, 1800.0f, 1500.0f, false},
      {"dropping fast, sharp bend, hitting it", 0.0002f, 1800.0f, 1000.0f, false, 600.0f, 0.2f},
      {"rolling, hitting it", 0.00005f, 1800.0f, 600.0f, true},
      {"rolling, sharp bend, hard push", 0.0002f, 6000.0f, 600.0f, true, 0.0f, 0.2f},
  };

  constexpr float kRadius = 5.0f;
  constexpr float kDt = 0.02f;
  for (const Case& c : cases) {
    Engine local;
    installPhysics(local);
    Rigidbody* ball = nullptr;
    local.registerScene("wall", [&](Scene& s) {
      auto& wall = s.createObject("wall").addComponent<MeshCollider>();
      wall.mesh = c.ground ? makeBendingWall(c.bend, -20.0f, 70.0f) : makeBendingWall(c.bend, -6000.0f, 300.0f);
      wall.friction = c.friction;
      if (c.ground) {
        auto& floor = s.createObject("floor");
        floor.transform().position = {0, -50, -3000};
        addBox(floor, {4000, 100, 8000});
      }
      auto& b = s.createObject("ball");
      b.transform().position = {c.approach > 0.0f ? 40.0f : kRadius - 0.5f, c.ground ? kRadius : 0.0f, -10};
      ball = &addBall(b, kRadius);
      ball->continuousCollision = true;
      ball->drag = 0.12f;
      ball->setVelocity({-c.approach, -c.fall, -750});
      b.addComponent<EachStep>([&ball, push = c.push] { ball->addForce({-push, 0, 0}); });
    });
    local.loadScene("wall");
    glm::vec3 last = ball->position();
    int stuckSteps = 0;
    int worstRun = 0;
    for (int i = 0; i < 100; ++i) {
      local.frame(kFixedStepTicks);
      const float moved = glm::length(ball->position() - last) / kDt;
      last = ball->position();
      // One step held back at a surface is how the sweep stops a fast body; more is a wedge.
      stuckSteps = glm::length(ball->velocity()) > 2.0f * moved + 100.0f ? stuckSteps + 1 : 0;
      worstRun = std::max(worstRun, stuckSteps);
    }
    EXPECT_LE(worstRun, 1) << c.name << ": steps in a row whose speed was not the ball's motion";
    EXPECT_LT(ball->position().z, -700.0f) << c.name << ": the ball went on along the wall";
    EXPECT_GT(ball->position().x, c.bend * ball->position().z * ball->position().z) << c.name << ": on its side";
    EXPECT_LT(glm::length(ball->velocity()), 2500.0f) << c.name;
  }
}

// Hashes the bits of every body's state.
std::uint64_t stateHash(Scene& scene) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&](const glm::vec3& v) {
    unsigned char bytes[sizeof(v)];
    std::memcpy(bytes, &v, sizeof(v));
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  };
  scene.forEachObject([&](GameObject& o) {
    if (auto* body = o.getComponent<Rigidbody>()) {
      mix(body->position());
      mix(body->velocity());
      mix(body->angularVelocity());
    }
  });
  return h;
}

std::uint64_t runFixedScene(int steps) {
  Engine engine;
  installPhysics(engine);
  engine.registerScene("pile", [](Scene& s) {
    auto& ramp = s.createObject("ramp");
    ramp.addComponent<MeshCollider>().mesh = makeRamp(20, 80, 25.0f, RampShape{0.2f, 0.0f, 0.0005f});
    for (int i = 0; i < 6; ++i) {
      auto& b = s.createObject("ball" + std::to_string(i));
      b.transform().position = {static_cast<float>(i * 30 - 75), 40.0f + static_cast<float>(i) * 12.0f, -50.0f};
      auto& body = addBall(b);
      body.continuousCollision = true;
      body.drag = 0.1f * static_cast<float>(i);
    }
    for (int i = 0; i < 4; ++i) {
      auto& box = s.createObject("crate" + std::to_string(i));
      box.transform().position = {static_cast<float>(i * 40 - 60), 80.0f, -300.0f};
      box.transform().rotation = glm::angleAxis(0.3f * static_cast<float>(i), glm::vec3(0, 1, 0));
      addBox(box, {20, 20, 20});
      box.addComponent<Rigidbody>().mass = 5.0f;
    }
  });
  engine.loadScene("pile");
  for (int i = 0; i < steps; ++i) engine.frame(kFixedStepTicks);
  return stateHash(engine.currentScene());
}

TEST(Determinism, SameSceneSameStepsSameBits) {
  const std::uint64_t first = runFixedScene(300);
  const std::uint64_t second = runFixedScene(300);
  RecordProperty("state_hash", std::to_string(first));
  std::printf("state hash after 300 steps: %016llx\n", static_cast<unsigned long long>(first));
  EXPECT_EQ(first, second);
  EXPECT_NE(first, runFixedScene(299)) << "the hash sees the state move";
  // Recorded with Debian 12's Bullet 3.24 float build; the same in Debug and RelWithDebInfo.
  // A change means the simulation changed: make sure that is intended, then record the new value.
  EXPECT_EQ(first, 0x899c5f62c15358f0ull);
}

}  // namespace
}  // namespace rb::test
