// Air time: a flight earns one unit for every 0.5 s after take-off, multiplied into experience
// by the experience card; the pull-down force starts 0.5 s after take-off.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Rigidbody.h"
#include "race/ball/player_control.h"
#include "race/ball/player_down.h"
#include "tests/ball/BallLab.h"

namespace rb {
namespace {

// A ledge of a given height ending at z = 0; the ball rolls off it at 600 units/s.
struct Flight {
  float seconds = 0.0f;  // take-off to landing
  int units = 0;         // air-time units the landing paid
  int experience = 0;    // race experience the landing added
  bool pulledDown = false;
  float landingVolume = 0.0f;
  int landings = 0;
  float widestTrail = 0.0f;   // during the flight
  float highestWind = 0.0f;   // during the flight
  float windAfter = 0.0f;     // a second after the landing
  float rollingAfter = 0.0f;
  float trailAfter = 0.0f;
};

Flight flyOffLedge(float height, const char* mul4) {
  LabSetup setup;
  setup.ballAt = {0.0f, height + 5.0f, 200.0f};
  setup.extras = [height](Scene& scene) {
    BallLab::box(scene, "Ledge", {0.0f, height / 2.0f, 400.0f}, {600.0f, height, 800.0f});
  };
  BallLab lab(setup);
  setGameValue(1, "mul4", mul4);
  lab.release();
  player_control& ball = lab.ball();
  lab.roll({0.0f, 0.0f, -600.0f});
  lab.seconds(0.2);
  const int exp0 = std::stoi(gameValue(0, "exp"));
  const int trees0 = std::stoi(gameValue(0, "all_trees"));
  const int oneShots0 = ball.landingSound.oneShots;
  Flight flight;
  double takeOff = -1.0;
  double landing = -1.0;
  for (int frame = 0; frame < 60 * 6 && landing < 0.0; ++frame) {
    lab.frames(1);
    const double now = lab.engine().time().time();
    const bool flying = ball.isInvoking("inAirCounter");  // from take-off to the next contact
    if (flying && takeOff < 0.0) takeOff = now;
    if (!flying && takeOff >= 0.0) landing = now;
    flight.pulledDown = flight.pulledDown || player_down::Instance()->enabled();
    if (takeOff >= 0.0 && landing < 0.0) {
      flight.widestTrail = std::max(flight.widestTrail, ball.trails.front().startWidth);
      flight.highestWind = std::max(flight.highestWind, ball.windSound.volume);
    }
  }
  flight.seconds = static_cast<float>(landing - takeOff);
  flight.landings = ball.landingSound.oneShots - oneShots0;
  flight.units = std::stoi(gameValue(0, "all_trees")) - trees0;
  flight.experience = std::stoi(gameValue(0, "exp")) - exp0;
  flight.landingVolume = ball.landingSound.lastOneShotVolume;
  lab.seconds(1.0);
  flight.windAfter = ball.windSound.volume;
  flight.rollingAfter = ball.rollingSound.volume;
  // The ball's sound sources follow the fades.
  EXPECT_EQ(ball.rollingSound.source->volume(), ball.rollingSound.volume);
  EXPECT_EQ(ball.windSound.source->volume(), ball.windSound.volume);
  flight.trailAfter = ball.trails.front().startWidth;
  return flight;
}

TEST(AirTime, AShortHopEarnsNothingAndIsNotPulledDown) {
  const Flight hop = flyOffLedge(60.0f, "2");  // about 0.35 s in the air
  EXPECT_GT(hop.seconds, 0.2f);
  EXPECT_LT(hop.seconds, 0.5f);
  EXPECT_EQ(hop.units, 0);
  EXPECT_EQ(hop.experience, 0);
  EXPECT_EQ(hop.landings, 0) << "no landing sound without air time";
  EXPECT_FALSE(hop.pulledDown);
}

TEST(AirTime, OneUnitLandsSoftlyAndLongerFlightsLandLoud) {
  const struct {
    float height;
    int minUnits;
    int maxUnits;
    float volume;
  } cases[] = {{300.0f, 1, 1, 0.5f}, {1600.0f, 2, 3, 1.0f}};
  for (const auto& c : cases) {
    const Flight flight = flyOffLedge(c.height, "2");
    SCOPED_TRACE("ledge height " + std::to_string(c.height));
    EXPECT_GE(flight.units, c.minUnits);
    EXPECT_LE(flight.units, c.maxUnits);
    // One unit for every whole 0.5 s in the air (the flight is measured to a frame).
    const int fewest = static_cast<int>(std::floor((flight.seconds - 0.04f) / 0.5f));
    const int most = static_cast<int>(std::floor((flight.seconds + 0.04f) / 0.5f));
    EXPECT_GE(flight.units, fewest);
    EXPECT_LE(flight.units, most);
    EXPECT_EQ(flight.experience, 2 * flight.units) << "the experience card doubles air time";
    EXPECT_FLOAT_EQ(flight.landingVolume, c.volume);
    EXPECT_TRUE(flight.pulledDown);
    // In the air the trails widen and the wind rises; on the ground both settle back, the
    // wind no lower than 0.15.
    EXPECT_FLOAT_EQ(flight.widestTrail, 0.5f);
    EXPECT_GT(flight.highestWind, 0.15f);
    EXPECT_FLOAT_EQ(flight.windAfter, 0.15f);
    EXPECT_FLOAT_EQ(flight.rollingAfter, 1.0f);
    EXPECT_NEAR(flight.trailAfter, 0.1f, 1e-6f);
  }
}

// The course is one solid: a ball that grazes a wall and leaves it rolls on, and no air time
// or pull-down may start (the pull grows every step and would drive the ball far too fast).
TEST(AirTime, LeavingAWallWhileRollingIsNoTakeOff) {
  LabSetup setup;
  setup.extras = [](Scene& scene) {
    BallLab::box(scene, "Wall", {30.0f, 20.0f, -500.0f}, {20.0f, 40.0f, 1200.0f});  // inner face x = 20
  };
  BallLab lab(setup);
  lab.release();
  player_control& ball = lab.ball();
  lab.roll({300.0f, 0.0f, -600.0f});  // into the wall, which turns it away
  bool bounced = false;
  bool flying = false;
  bool pulledDown = false;
  for (int frame = 0; frame < 90; ++frame) {
    lab.frames(1);
    bounced = bounced || lab.body().velocity().x < 0.0f;
    flying = flying || ball.isInvoking("inAirCounter");
    pulledDown = pulledDown || player_down::Instance()->enabled();
  }
  EXPECT_TRUE(bounced) << "the ball never met the wall";
  EXPECT_LT(lab.body().position().x, 14.0f) << "it left the wall";
  EXPECT_NEAR(lab.body().position().y, 5.0f, 1.0f) << "still on the ground";
  EXPECT_FALSE(flying);
  EXPECT_FALSE(pulledDown);
}

TEST(AirTime, ThePullDownGrowsEveryStepAndShortensTheFlight) {
  LabSetup setup;
  setup.ground = false;
  setup.ballAt = {0.0f, 2000.0f, 0.0f};
  BallLab lab(setup);
  lab.release();
  player_down& down = *player_down::Instance();
  down.setEnable();
  EXPECT_EQ(down.grav, player_down::kStartPull);
  const float vy0 = lab.body().velocity().y;
  lab.frames(1);  // a 60 Hz frame holds zero or one physics step
  lab.seconds(0.2);
  const float steps = (down.grav - player_down::kStartPull) / player_down::kPullGrowth;
  EXPECT_NEAR(steps, std::round(steps), 1e-3f);
  EXPECT_GE(steps, 10.0f);
  // Faster than gravity alone would make it.
  EXPECT_LT(lab.body().velocity().y - vy0, -981.0f * steps * 0.02f);
}

}  // namespace
}  // namespace rb
