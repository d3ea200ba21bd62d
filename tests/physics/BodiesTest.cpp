// Rigid bodies: the game's drag formula, force modes, kinematic bodies, teleport, rolling.
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/Scene.h"

namespace rb::test {
namespace {

using Body = PhysicsTest;

TEST_F(Body, FallsWithTheGamesLinearDragExactly) {
  Rigidbody* body = nullptr;
  load([&](Scene& s) {
    body = &addBall(s.createObject("ball"));
    body->drag = 0.7f;
  });
  // v' = (v + g dt) * (1 - drag dt), in float like the world computes it.
  const float dt = 0.02f;
  // Carried from step to step like the body's own speed. The first step gives -19.62 * 0.986,
  // about -19.35 units/s.
  float expected = 0.0f;
  for (int i = 0; i < 40; ++i) {
    step();
    expected = (expected + -981.0f * dt) * std::max(0.0f, 1.0f - 0.7f * dt);
    // Compared at every step, so a failure names the first one that strays from the formula.
    ASSERT_NEAR(body->velocity().y, expected, 1e-3f) << "step " << i;
  }
  EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
  // Position integrates the solved velocity.
  EXPECT_LT(body->position().y, -250.0f);
}

TEST_F(Body, ForceModesChangeVelocityByTheirOwnRules) {
  struct Case {
    ForceMode mode;
    float applied;
    float expectedAfterOneStep;  // mass 10, drag 0.5, no gravity
  };
  const float dt = 0.02f;
  const float keep = 1.0f - 0.5f * dt;
  // With 1000 applied, one step gives 1.98, 19.8, 99 and 990 units/s in this order. Only Force and
  // Impulse divide by the mass, and only Force and Acceleration scale with the step's length.
  const Case cases[] = {
      {ForceMode::Force, 1000.0f, 1000.0f / 10.0f * dt * keep},
      {ForceMode::Acceleration, 1000.0f, 1000.0f * dt * keep},
      {ForceMode::Impulse, 1000.0f, 1000.0f / 10.0f * keep},
      {ForceMode::VelocityChange, 1000.0f, 1000.0f * keep},
  };
  for (const Case& c : cases) {
    // A fresh engine for each mode, so that no speed or force carries over from the case before.
    Engine local;
    installPhysics(local);
    Rigidbody* body = nullptr;
    bool applied = false;
    local.registerScene("forces", [&](Scene& s) {
      auto& o = s.createObject("ball");
      body = &addBall(o);
      body->useGravity = false;
      body->drag = 0.5f;
      o.addComponent<EachStep>([&] {
        // The flag limits the push to the first step. The second step then shows whether anything
        // of it was kept: for Force the speed must go from 1.98 to 1.9602, by drag alone.
        if (!applied) body->addForce({c.applied, 0, 0}, c.mode);
        applied = true;
      });
    });
    local.loadScene("forces");
    local.frame(kFixedStepTicks);
    EXPECT_NEAR(body->velocity().x, c.expectedAfterOneStep, 1e-3f) << static_cast<int>(c.mode);
    // Instant and continuous alike apply once: the next step only drags.
    local.frame(kFixedStepTicks);
    EXPECT_NEAR(body->velocity().x, c.expectedAfterOneStep * keep, 1e-3f) << static_cast<int>(c.mode);
  }
}

TEST_F(Body, HighDragNeverReversesMotion) {
  Rigidbody* body = nullptr;
  load([&](Scene& s) {
    body = &addBall(s.createObject("ball"));
    body->useGravity = false;
    // 80 * 0.02 is 1.6, so an unclamped factor of -0.6 would turn 500 into -300. Clamped at zero,
    // the ball stops exactly.
    body->drag = 80.0f;  // drag * dt > 1
    body->setVelocity({500, 0, 0});
  });
  step();
  EXPECT_EQ(body->velocity().x, 0.0f);
}

TEST_F(Body, KinematicBodyStaysPutAndMovePositionPushesDynamicBodies) {
  Rigidbody* pusher = nullptr;
  Rigidbody* ball = nullptr;
  load([&](Scene& s) {
    // Without gravity the box is the only thing that can move the ball.
    PhysicsWorld::of(s)->setGravity({0, 0, 0});
    auto& p = s.createObject("pusher");
    addBox(p, {20, 20, 20});
    pusher = &p.addComponent<Rigidbody>();
    pusher->setKinematic(true);
    auto& b = s.createObject("ball");
    b.transform().position = {30, 0, 0};
    ball = &addBall(b);
  });
  step(5);
  EXPECT_EQ(pusher->position(), glm::vec3(0.0f));
  for (int i = 1; i <= 20; ++i) {
    // The target is an absolute place, 2 units further each step, which is 100 units/s. The box's
    // face starts at x = 10 and the ball's near side at 25, so they meet once the box has moved 15
    // units.
    pusher->movePosition({2.0f * static_cast<float>(i), 0, 0});
    step();
  }
  EXPECT_NEAR(pusher->position().x, 40.0f, 1e-4f);
  // The object has to follow its body, not only the body its target.
  EXPECT_NEAR(scene().find("pusher")->worldPosition().x, 40.0f, 1e-4f);
  EXPECT_GT(ball->position().x, 30.0f + 10.0f) << "the kinematic box pushed the ball along";
}

TEST_F(Body, KinematicToDynamicStartsAtRestThenFalls) {
  Rigidbody* body = nullptr;
  bool push = true;
  load([&](Scene& s) {
    auto& o = s.createObject("ball");
    body = &addBall(o);
    body->setKinematic(true);
    // Held buttons while waiting at the start: forces on a kinematic body do nothing.
    o.addComponent<EachStep>([&] {
      if (push) body->addForce({5000, 0, 0});
    });
  });
  step(10);
  // Pushing stops before the release, so any sideways speed afterwards could only come from forces
  // stored while the body was kinematic.
  push = false;
  EXPECT_EQ(body->position().y, 0.0f);
  body->setKinematic(false);
  step(10);
  EXPECT_EQ(body->velocity().x, 0.0f) << "nothing saved up for the release";
  // Ten steps are 0.2 s: without drag about -196 units/s and 21.6 units of fall, so both limits
  // leave room for drag.
  EXPECT_LT(body->velocity().y, -100.0f);
  EXPECT_LT(body->position().y, -10.0f);
}

TEST_F(Body, TeleportKeepsVelocityAndObjectFollowsBody) {
  Rigidbody* body = nullptr;
  load([&](Scene& s) {
    body = &addBall(s.createObject("ball"));
    body->useGravity = false;
    body->setVelocity({0, 0, -100});
  });
  step(5);
  body->teleport({500, 200, 0});
  // A teleport shows at once, before any step, unlike movePosition.
  EXPECT_EQ(body->position(), glm::vec3(500, 200, 0));
  step();
  EXPECT_NEAR(body->velocity().z, -100.0f, 1e-3f);
  EXPECT_NEAR(body->position().x, 500.0f, 1e-3f);
  // The five steps before had brought z to -10; the teleport set it to 0, and one step at -100
  // units/s adds -2.
  EXPECT_NEAR(body->position().z, -2.0f, 1e-3f);
  EXPECT_EQ(scene().find("ball")->worldPosition(), body->position());
  // Moving the object directly moves the body too.
  scene().find("ball")->transform().position = {0, 0, 0};
  step();
  // Again -2 and not -4: the object's new place replaced the body's old one before the step moved
  // it on.
  EXPECT_NEAR(body->position().z, -2.0f, 1e-3f);
  EXPECT_NEAR(body->position().x, 0.0f, 1e-3f);
}

TEST_F(Body, MovePositionPlacesADynamicBodyAtTheNextStep) {
  Rigidbody* body = nullptr;
  load([&](Scene& s) {
    body = &addBall(s.createObject("ball"));
    body->useGravity = false;
    body->setVelocity({0, 0, -100});
  });
  step();
  body->movePosition({300, 0, 0});
  EXPECT_NE(body->position().x, 300.0f) << "not before the step";
  step();
  EXPECT_NEAR(body->position().x, 300.0f, 1e-3f);
  // The first step had already reached z = -2. The move puts z back to 0 before the velocity is
  // applied, otherwise this would be -4.
  EXPECT_NEAR(body->position().z, -2.0f, 1e-3f) << "then moved on by its velocity in that step";
  EXPECT_NEAR(body->velocity().z, -100.0f, 1e-3f);
}

TEST_F(Body, FastBallRollsInsteadOfSliding) {
  Rigidbody* ball = nullptr;
  load([&](Scene& s) {
    auto& ground = s.createObject("ground");
    ground.transform().position = {0, -10, 0};
    // The ground's top lies at y = 0, so the ball starts touching it. The length is ample: 100
    // steps at 3000 units/s cover at most 6000 units.
    addBox(ground, {400, 20, 200000});
    auto& b = s.createObject("ball");
    b.transform().position = {0, 5, 0};
    ball = &addBall(b);
    // Set without any spin, so the ball starts by sliding and friction has to bring the spin
    // about.
    ball->setVelocity({0, 0, -3000});
  });
  step(100);
  const float v = -ball->velocity().z;
  const float spin = ball->angularVelocity().x;  // rolling towards -z spins about -x
  // Makes sure the ball is still moving fast, since a ball at rest would say nothing about
  // rolling.
  ASSERT_GT(v, 1000.0f);
  EXPECT_NEAR(-spin * 5.0f, v, 0.02f * v) << "surface speed of the spin matches the ground speed";
}

TEST_F(Body, FrictionAndBouncinessAreAveraged) {
  Rigidbody* ball = nullptr;
  load([&](Scene& s) {
    auto& ground = s.createObject("ground");
    ground.transform().position = {0, -10, 0};
    addBox(ground, {1000, 20, 1000}).bounciness = 0.0f;
    auto& b = s.createObject("ball");
    b.transform().position = {0, 200, 0};
    ball = &addBall(b);
    b.getComponent<SphereCollider>()->bounciness = 1.0f;
  });
  float impact = 0.0f;
  float rebound = 0.0f;
  for (int i = 0; i < 200 && rebound == 0.0f; ++i) {
    // Read before the step, because the step that makes contact already ends with the rebound
    // speed. Gravity can add up to 19.6 units/s within that step, which is part of why the ratio
    // below has a tolerance.
    const float before = ball->velocity().y;
    step();
    if (before < -100.0f && ball->velocity().y > 0.0f) {
      impact = before;
      rebound = ball->velocity().y;
    }
  }
  // If no rebound was seen, impact is still 0 and the test stops here, before dividing by it.
  ASSERT_LT(impact, -100.0f);
  // (1 + 0) / 2: half the impact speed comes back (a product would give none).
  EXPECT_NEAR(rebound / -impact, 0.5f, 0.08f);
}

TEST_F(Body, SlowImpactsDoNotBounce) {
  // Below the world's bounce threshold (200 units/s) even two bouncy surfaces stay together.
  Rigidbody* ball = nullptr;
  load([&](Scene& s) {
    auto& ground = s.createObject("ground");
    ground.transform().position = {0, -10, 0};
    addBox(ground, {1000, 20, 1000}).bounciness = 1.0f;
    auto& b = s.createObject("ball");
    b.transform().position = {0, 15, 0};  // 10 units of fall: about 140 units/s at impact
    ball = &addBall(b);
    b.getComponent<SphereCollider>()->bounciness = 1.0f;
  });
  float highest = -1e9f;
  for (int i = 0; i < 60; ++i) {
    step();
    // Falling 10 units takes about 0.14 s, or 7 to 8 steps, so the landing is over by then. A ball
    // that kept bouncing would still show upward speeds in the remaining steps.
    if (i > 15) highest = std::max(highest, ball->velocity().y);
  }
  EXPECT_LT(highest, 20.0f);
  // At rest the centre lies one radius, 5 units, above the ground's top at y = 0.
  EXPECT_NEAR(ball->position().y, 5.0f, 0.5f);
}

}  // namespace
}  // namespace rb::test
