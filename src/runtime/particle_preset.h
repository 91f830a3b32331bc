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
// of the same size on screen.
struct ParticlePreset {
  float rate = 10.0F;      // particles a second while emitting
  std::int32_t burst = 0;  // particles at once when emission starts
  float duration = 0.0F;   // seconds of emission after a start; 0 emits until stopped
  float lifetime = 1.0F;   // seconds
  float speedMin = 1.0F;   // units a second, drawn evenly from [speedMin, speedMax]
  float speedMax = 1.0F;
  float direction = 90.0F;  // degrees from the emitter's x axis; 90 is up
  float spread = 0.0F;      // width of the cone of directions, degrees
  float gravity = 0.0F;     // units a second squared, downwards (negative rises)
  float startSize = 0.2F;   // units, interpolated linearly over the lifetime
  float endSize = 0.2F;
  scene::Color startColor{1.0F, 1.0F, 1.0F, 1.0F};
  scene::Color endColor{1.0F, 1.0F, 1.0F, 0.0F};
  std::string image;       // content path of the picture; "" draws a plain square
  std::uint32_t seed = 0;  // mixed with the emitter's path
};

// At most this many particles live at once per emitter; births beyond it are skipped, so a
// mistyped rate cannot stall a frame.
inline constexpr std::size_t kMaxLiveParticles = 1000;

// Reads a preset file. Each fault is added to `problems` as one line (FILE: -: FIELD: what);
// a file with any fault gives nothing.
std::optional<ParticlePreset> ParsePreset(std::string_view text, const std::string& file,
                                          std::vector<std::string>& problems);

}  // namespace toyroom::runtime
