#pragma once
// The sky and fog's drift (SkyFog), started with the race.
namespace rb {

class SkyAnimation {
 public:
  virtual ~SkyAnimation() = default;
  virtual void startAnimation() = 0;
};

}  // namespace rb
