#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scene/math.h"

namespace toyroom::runtime {

// A particle effect's look and motion as read from content (the format is
// docs/particles-format.md). Lengths are in the emitter's own units: they are multiplied by
// the emitter's world scale, so a preset looks the same on a UI object and on a world object
// of the same size on screen. Each number has a range, and a file outside it is a fault: the
// bounds lie far past what any effect uses, so a typo cannot stall a frame or overflow drawing.
struct ParticlePreset {
  float rate = 10.0F;       // particles a second while emitting, 0..1000
  std::int32_t burst = 0;   // particles at once when emission starts, 0..kMaxLiveParticles
  float duration = 0.0F;    // seconds of emission after a start, 0..3600; 0 emits until stopped
  float lifetime = 1.0F;    // seconds, 0.001..3600
  float speedMin = 1.0F;    // units a second, drawn evenly from [speedMin, speedMax]; |speed|
  float speedMax = 1.0F;    // up to 100000
  float direction = 90.0F;  // degrees from the emitter's x axis; 90 is up; within 3600 either way
  float spread = 0.0F;      // width of the cone of directions, degrees, 0..360
  float gravity = 0.0F;     // units a second squared, downwards (negative rises); |g| to 100000
  float startSize = 0.2F;   // units, interpolated linearly over the lifetime, 0..10000
  float endSize = 0.2F;
  scene::Color startColor{1.0F, 1.0F, 1.0F, 1.0F};  // each channel 0..1
  scene::Color endColor{1.0F, 1.0F, 1.0F, 0.0F};
  std::string image;       // content path of the picture; "" draws a plain square
  std::uint32_t seed = 0;  // mixed with the emitter's path; 0..2^31-1
};

// At most this many particles live at once per emitter; births beyond it are skipped, so a
// mistyped rate cannot stall a frame.
inline constexpr std::size_t kMaxLiveParticles = 1000;

// Reads a preset file. Each fault is added to `problems` as one line
// (FILE:LINE:COL: -: FIELD: what); a file with any fault gives nothing.
std::optional<ParticlePreset> ParsePreset(std::string_view text, const std::string& file,
                                          std::vector<std::string>& problems);

}  // namespace toyroom::runtime
