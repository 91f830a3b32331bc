#include "runtime/content/particle_preset.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/content/content_keys.h"
#include "runtime/content/json_reader.h"
#include "runtime/content/scene_def.h"

namespace toyroom::runtime {

namespace {

// Births a second above this cannot be told apart on screen and only cost time.
constexpr float kMaxRate = 1000.0F;
// Seconds: an effect or a particle that lasts longer than this is a typo.
constexpr float kMaxSeconds = 3600.0F;
// Local units a second, and a second squared: far past what crosses the screen in a frame.
constexpr float kMaxSpeed = 100000.0F;

scene::Color ReadColor(const JsonReader& in, const char* key, scene::Color fallback) {
  if (!in.Has(key)) return fallback;
  const auto rgba = in.Numbers(key, 4, 0.0F, 1.0F);
  if (!rgba) return fallback;
  return {(*rgba)[0], (*rgba)[1], (*rgba)[2], (*rgba)[3]};
}

ParticlePreset ReadPreset(const JsonReader& in) {
  ParticlePreset preset;
  preset.rate = in.Number("rate", preset.rate, 0.0F, kMaxRate);
  preset.burst = in.Int("burst", preset.burst, 0, static_cast<std::int32_t>(kMaxLiveParticles));
  preset.duration = in.Number("duration", preset.duration, 0.0F, kMaxSeconds);
  preset.lifetime = in.Number("lifetime", preset.lifetime, 0.001F, kMaxSeconds);
  if (in.Has("speed")) {
    if (in.At("speed").is_number()) {
      preset.speedMin = preset.speedMax = in.Number("speed", 1.0F, -kMaxSpeed, kMaxSpeed);
    } else if (const auto range = in.Numbers("speed", 2, -kMaxSpeed, kMaxSpeed)) {
      preset.speedMin = (*range)[0];
      preset.speedMax = (*range)[1];
      if (preset.speedMin > preset.speedMax) in.Problem("speed", "expected [lowest, highest]");
    }
  }
  preset.direction = in.Number("direction", preset.direction, -kMaxRotation, kMaxRotation);
  preset.spread = in.Number("spread", preset.spread, 0.0F, 360.0F);
  preset.gravity = in.Number("gravity", preset.gravity, -kMaxSpeed, kMaxSpeed);
  preset.startSize = in.Number("startSize", preset.startSize, 0.0F, kMaxExtent);
  preset.endSize = in.Number("endSize", preset.startSize, 0.0F, kMaxExtent);
  preset.startColor = ReadColor(in, "startColor", preset.startColor);
  // Unless told otherwise a particle fades out in its own colour.
  scene::Color fade = preset.startColor;
  fade.a = 0.0F;
  preset.endColor = ReadColor(in, "endColor", fade);
  preset.image = in.String("image");
  preset.seed =
      static_cast<std::uint32_t>(in.Int("seed", 0, 0, std::numeric_limits<std::int32_t>::max()));
  return preset;
}

}  // namespace

std::optional<ParticlePreset> ParsePreset(std::string_view text, const std::string& file,
                                          std::vector<std::string>& problems) {
  return ReadObjectFile(text, file, kPresetKeys, problems, ReadPreset);
}

}  // namespace toyroom::runtime
