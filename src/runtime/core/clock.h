#pragma once

#include <cmath>
#include <cstdint>

namespace toyroom::runtime {

// Game time in whole microseconds, so that frames of 1/60 s add up to a delay of exactly
// 5 s after 300 frames instead of drifting below it.
using Micros = std::int64_t;

inline Micros ToMicros(double seconds) {
  return std::llround(seconds * 1e6);
}
inline double ToSeconds(Micros micros) {
  return static_cast<double>(micros) / 1e6;
}

// A frame at 60 a second: how far headless play, the event-script player and the tools
// advance game time a frame (a window's frames follow the display instead).
inline constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace toyroom::runtime
