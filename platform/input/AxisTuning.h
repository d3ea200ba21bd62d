#pragma once
// The player's tuning of an analogue steering axis (a gamepad stick, a device's tilt), in
// fractions of full travel (-1..1): nothing within deadZone of the centre, then the rest of the
// travel scaled to 0..1 and multiplied by sensitivity (clamped to full travel).
namespace rb {

struct AxisTuning {
  float deadZone = 0.25f;    // usually 0.1..0.4
  float sensitivity = 1.0f;  // usually 0.5..2
  float centre = 0.0f;       // the reading of the axis at rest (calibration)

  // -1..1 from a raw reading.
  float apply(float raw) const;
  bool operator==(const AxisTuning&) const = default;
};

}  // namespace rb
