#pragma once
// A looping effect that starts at full volume and fades out instead of being cut: the fade is a
// repeating named delayed call of its owner (at once, then every kPeriod seconds of game time),
// each call taking kStep off the volume until the source is silent and stops. From volume 1
// that is ten steps, about 0.5 s. The race's sound players (the ball's and the enemy ball's)
// share it; the owner binds `fade` to step().
#include <string_view>

namespace rb {

class AudioSource;
class Component;

struct LoopFade {
  static constexpr double kPeriod = 0.05;
  static constexpr float kStep = 0.1f;

  // Cancels a running fade of the source, sets full volume and plays it from the start.
  static void start(Component& owner, AudioSource* source, std::string_view fade);
  // Starts the fade unless one is running (a second stop does not double its speed).
  static void stop(Component& owner, const AudioSource* source, std::string_view fade);
  // One step of the fade.
  static void step(Component& owner, AudioSource* source, std::string_view fade);
};

}  // namespace rb
