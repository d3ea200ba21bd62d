#include "race/ball/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "race/ball/ControlManager.h"
#include "race/ball/player_control.h"

namespace rb {

namespace {

constexpr float kPredictSeconds = 0.9f;   // how far ahead the bot judges the ball's line
constexpr float kEdgeMargin = 12.0f;      // keeps the aim this far inside the track's edges
constexpr float kRacingLineWindow = 1500.0f;  // the stretch of track a skilled line straightens
constexpr float kLookAheadSeconds = 3.0f; // obstacles this far ahead change the aim
constexpr float kBallClearance = 45.0f;   // passes obstacles with this much room
constexpr float kPickupLookAheadSeconds = 2.5f;  // pickups this far ahead draw the aim
constexpr float kPickupTooCloseSeconds = 0.3f;  // nearer than this it is caught or missed already
constexpr float kPickupStray = 400.0f;
constexpr float kPickupSwingSpeed = 150.0f;  // sideways units per second the ball can add in time    // how far a perfect driver leaves its line for one

// Moves the aim off any obstacle the ball will reach soon, to the side the ball is heading for
// (unless the track has no room there).
float avoidObstacles(const CourseLine& line, const glm::vec3& position, const glm::vec3& velocity, float aim) {
  const float forward = std::max(-velocity.z, 100.0f);
  const float reach = forward * kLookAheadSeconds;
  for (const CourseLine::Obstacle& o : line.obstacles) {
    const float ahead = position.z - o.at.z;
    if (ahead < -o.radius || ahead > reach) continue;
    const float clear = o.radius + kBallClearance;
    const float arrivalX = position.x + velocity.x * std::max(ahead, 0.0f) / forward;
    if (std::fabs(aim - o.at.x) >= clear && std::fabs(arrivalX - o.at.x) >= clear) continue;
    const glm::vec2 track = line.atZ(o.at.z);
    const bool roomLeft = o.at.x + clear < track.x + track.y - kEdgeMargin;
    const bool roomRight = o.at.x - clear > track.x - track.y + kEdgeMargin;
    const bool passLeft = roomLeft && (!roomRight || arrivalX >= o.at.x);
    aim = passLeft ? std::max(aim, o.at.x + clear) : std::min(aim, o.at.x - clear);
  }
  return aim;
}

// Whether an obstacle stands across x from a little before z to `after` units past it: a
// pickup there leaves the ball on the blocked side, too late to get round.
bool blockedAfter(const CourseLine& line, float z, float x, float after) {
  for (const CourseLine::Obstacle& o : line.obstacles) {
    const float past = z - o.at.z;
    if (past < -o.radius || past > after) continue;
    if (std::fabs(x - o.at.x) < o.radius + kBallClearance) return true;
  }
  return false;
}

}  // namespace

void Autopilot::start() {
  if (line_.empty()) {
    if (auto found = courseLineOf(scene())) line_ = std::move(*found);
  }
  if (line_.empty()) log().warning("autopilot: this scene has no course line to follow");
  if (pickups_.empty()) pickups_ = pickupSights(scene());
}

void Autopilot::onDisable() { apply(Steer::None); }

// A deterministic wander for lower skills: a slowly drifting aim offset.
float Autopilot::wander() {
  seed_ = seed_ * 1664525u + 1013904223u;
  const float unit = static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);  // 0..1
  return unit * 2.0f - 1.0f;
}

Autopilot::Steer Autopilot::decide(const glm::vec3& position, const glm::vec3& velocity) {
  if (line_.empty()) return Steer::None;
  const float clumsiness = 1.0f - std::clamp(skill, 0.0f, 1.0f);
  const float predictZ = position.z + velocity.z * kPredictSeconds;
  const float predictX = position.x + velocity.x * kPredictSeconds;
  const glm::vec2 track = line_.atZ(predictZ);
  const float room = std::max(track.y - kEdgeMargin, 0.0f);
  wanderOffset_ = wanderOffset_ * 0.95f + wander() * clumsiness * room * 0.15f;
  // A skilled driver straightens the line: the centre averaged over a stretch around the
  // point ahead, kept on the track, cuts the inside of the bends.
  const float window = skill * kRacingLineWindow;
  float smoothed = 0.0f;
  for (int i = -4; i <= 4; ++i) smoothed += line_.atZ(predictZ + window * static_cast<float>(i) / 4.0f).x;
  smoothed /= 9.0f;
  const float racing = std::clamp(smoothed, track.x - room * 0.8f, track.x + room * 0.8f);
  const float line = reachForPickup(position, velocity, racing + std::clamp(wanderOffset_, -room, room));
  const float aim = avoidObstacles(line_, position, velocity, line);
  const float deadBand = 4.0f + clumsiness * 40.0f;
  const float error = aim - predictX;
  if (error > deadBand) return Steer::Left;
  if (error < -deadBand) return Steer::Right;
  return Steer::None;
}

void Autopilot::update() {
  player_control* ball = player_control::Instance();
  if (ball == nullptr || ball->body() == nullptr) return;
  if (ball->isBallBreak || ball->body()->isKinematic()) {
    apply(Steer::None);
    return;
  }
  if (framesToDecision_ > 0) {
    --framesToDecision_;
  } else {
    framesToDecision_ = static_cast<int>(std::lround((1.0f - std::clamp(skill, 0.0f, 1.0f)) * 12.0f));
    held_ = decide(ball->body()->position(), ball->body()->velocity());
  }
  apply(held_);
}

// The nearest pickup ahead that the ball can swing to in time becomes the aim: a better driver
// sees further and strays further from its line for it.
float Autopilot::reachForPickup(const glm::vec3& position, const glm::vec3& velocity, float aim) const {
  if (skill < kPickupSkill) return aim;
  const float forward = std::max(-velocity.z, 100.0f);
  const float reach = forward * kPickupLookAheadSeconds;
  const float stray = kPickupStray * skill;
  float nearest = reach;
  float chosen = aim;
  for (const PickupSight& pickup : pickups_) {
    if (!pickup.available()) continue;
    const glm::vec3 at = pickup.position();
    const float ahead = position.z - at.z;
    if (ahead < forward * kPickupTooCloseSeconds || ahead >= nearest || std::fabs(at.x - aim) > stray) continue;
    // Only what the ball can still swing to before it gets there.
    const float arrival = ahead / forward;
    if (std::fabs(at.x - (position.x + velocity.x * arrival)) > kPickupSwingSpeed * arrival) continue;
    const glm::vec2 track = line_.atZ(at.z);
    if (std::fabs(at.x - track.x) > track.y) continue;  // not on the track
    if (blockedAfter(line_, at.z, at.x, forward * kLookAheadSeconds)) continue;
    nearest = ahead;
    chosen = at.x;
  }
  return chosen;
}

// Presses and releases the race buttons until the ball's buttons match the wanted steering.
void Autopilot::apply(Steer steer) {
  ControlManager* controls = ControlManager::Instance();
  player_control* ball = player_control::Instance();
  if (controls == nullptr || ball == nullptr) return;
  const bool wantLeft = steer == Steer::Left;
  const bool wantRight = steer == Steer::Right;
  if (ball->isPressed_left && !wantLeft) controls->releaseButton("left");
  if (ball->isPressed_right && !wantRight) controls->releaseButton("right");
  if (wantLeft && !ball->isPressed_left && controls->pressButton("left")) ++presses_;
  if (wantRight && !ball->isPressed_right && controls->pressButton("right")) ++presses_;
}

}  // namespace rb
