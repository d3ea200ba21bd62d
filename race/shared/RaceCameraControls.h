#pragma once
// What the ball and its steering ask of the race camera (CameraFollow).
namespace rb {

class RaceCameraControls {
 public:
  virtual ~RaceCameraControls() = default;
  virtual void setLeft() = 0;    // lean into a left turn
  virtual void setRight() = 0;
  virtual void stopTurn() = 0;
  virtual void playerBreak() = 0;  // the ball broke: the camera lets it go
  virtual void setSpeed() = 0;     // the ball reached full speed
  // Slow motion to `scale` that recovers by itself after `delay` s of real time.
  virtual void setTimeBool(float scale, float delay) = 0;
  virtual void setTimeBoolAbil(float scale, float delay) = 0;  // the slow-time ability's ramp
  virtual void setTimeFov(float delay) = 0;  // widen the view, back after `delay` s
};

}  // namespace rb
