#pragma once
// Game time is counted in integer microseconds so due times compare exactly and runs repeat
// bit for bit. Seconds appear only at the edges (component code, scripts, display).
#include <cmath>
#include <cstdint>

namespace rb {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 1'000'000;
inline constexpr Ticks kFixedStepTicks = 20'000;  // one physics step: 0.02 s of game time

constexpr double toSeconds(Ticks t) { return static_cast<double>(t) / kTicksPerSecond; }
inline Ticks toTicks(double seconds) { return static_cast<Ticks>(std::llround(seconds * kTicksPerSecond)); }

}  // namespace rb
