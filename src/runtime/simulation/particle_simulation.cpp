/*
 * Turns play and stop notices from a scene into moving particles, and works out their look on
 * request. Notices only set an emitter's state; births and ageing wait for `Advance`, which ages
 * and drops the old particles before `Emit` adds new ones. Scanning ties each object that has an
 * effect to one emitter, which keeps its preset, random sequence and emission clock between calls.
 * The queries only read that state, so drawing a frame twice gives the same sprites.
 */
#include "runtime/simulation/particle_simulation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scene/math.h"

namespace toyroom::runtime {

using scene::Change;
using scene::Object;

namespace {

// SplitMix64: small, fast, and the same numbers on every platform and standard library, which
// the standard distributions do not promise.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
  }
  // Evenly in [low, high].
  double Between(double low, double high) {
    // The upper 53 bits fit a double exactly, so `unit` runs from 0 to just below 1. Equal bounds
    // still use up a draw.
    const double unit = static_cast<double>(Next() >> 11U) * 0x1.0p-53;
    return low + (high - low) * unit;
  }

 private:
  std::uint64_t state_;
};

std::uint64_t SeedOf(const std::string& path, std::uint32_t presetSeed) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;  // FNV-1a
  for (const char c : path) {
    // Through unsigned char, a byte above 127 hashes alike whether the platform's char is signed
    // or not.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ULL;
  }
  return hash ^ (static_cast<std::uint64_t>(presetSeed) * 0x9E3779B97F4A7C15ULL);
}

float Mix(float from, float to, float k) {
  return from + (to - from) * k;
}

}  // namespace

struct ParticleSimulation::Emitter {
  struct Particle {
    scene::Vec3 origin;  // world units, where it was born
    double velocityX = 0.0;
    double velocityY = 0.0;
    double fall = 0.0;   // downward acceleration in world units
    float scale = 1.0F;  // the emitter's world scale at birth
    double age = 0.0;
  };

  Object* object = nullptr;
  const ParticlePreset* preset = nullptr;
  Random random{0};
  bool emitting = false;
  double clock = 0.0;          // seconds of emission since the play that started it
  std::int64_t nextBirth = 0;  // the rate births so far; the next is born at nextBirth/rate
  // Set by a play and used up by the next `Emit`; a stop that comes before it means the burst is
  // not born.
  bool burstDue = false;
  std::vector<Particle> particles;
};

ParticleSimulation::ParticleSimulation(Scene& scene, AssetLibrary& assets)
    : scene_(&scene), assets_(&assets) {
  Scan();
  scene.AddObserver(*this);
}

ParticleSimulation::~ParticleSimulation() = default;

void ParticleSimulation::Scan() {
  if (scene_->objectCount() == scannedObjects_) return;
  scannedObjects_ = scene_->objectCount();
  for (Object* object : scene_->DrawOrder()) {
    const scene::ParticleEffect* effect = object->findParticles();
    // A known object keeps its emitter, and with it its particles, clock and place in the random
    // sequence.
    if (effect == nullptr || emitterOf_.contains(object)) continue;
    auto emitter = std::make_unique<Emitter>();
    emitter->object = object;
    emitter->preset = effect->preset.empty() ? nullptr : assets_->Preset(effect->preset);
    emitter->random =
        Random(SeedOf(object->Path(), emitter->preset != nullptr ? emitter->preset->seed : 0));
    emitterOf_.emplace(object, emitter.get());
    emitters_.push_back(std::move(emitter));
  }
}

void ParticleSimulation::OnChange(Object& object, Change change) {
  if (change != Change::kParticlesPlay && change != Change::kParticlesStop) return;
  // The object may have been added since the last scan, and its play would otherwise find no
  // emitter.
  Scan();
  const auto at = emitterOf_.find(&object);
  if (at == emitterOf_.end() || at->second->preset == nullptr) return;
  Emitter& emitter = *at->second;
  if (change == Change::kParticlesStop) {
    emitter.emitting = false;
  } else if (!emitter.emitting) {
    // Only the clock and counters start over: the generator runs on, so a second play draws new
    // numbers, and particles of the earlier play live on.
    emitter.emitting = true;
    emitter.clock = 0.0;
    emitter.nextBirth = 0;
    emitter.burstDue = emitter.preset->burst > 0;
  }
}

void ParticleSimulation::Advance(double seconds) {
  Scan();
  for (const auto& entry : emitters_) {
    Emitter& emitter = *entry;
    if (emitter.preset == nullptr) continue;
    if (!emitter.object->activeInHierarchy()) {
      emitter.particles.clear();
      continue;
    }
    const double lifetime = emitter.preset->lifetime;
    // Ageing comes before `Emit`, because newborns get their age at the end of this step there and
    // would otherwise be aged twice.
    for (Emitter::Particle& particle : emitter.particles) {
      particle.age += seconds;
    }
    std::erase_if(emitter.particles,
                  [&](const Emitter::Particle& particle) { return particle.age >= lifetime; });
    if (emitter.emitting) Emit(emitter, seconds);
  }
}

void ParticleSimulation::Emit(Emitter& emitter, double seconds) {
  const ParticlePreset& preset = *emitter.preset;
  const scene::Pose pose = emitter.object->worldPose();
  // The absolute value keeps a mirrored object from reversing speed and gravity or giving a
  // negative size.
  const float scale = std::fabs(pose.scale.x);
  const double end = emitter.clock + seconds;
  const double stop =
      preset.duration > 0.0F ? preset.duration : std::numeric_limits<double>::infinity();
  auto birth = [&](double bornAt) {
    // Every birth draws its numbers, kept or not, so the sequence is the same however the
    // time is cut into frames.
    const double degrees = pose.rotation + preset.direction +
                           emitter.random.Between(-preset.spread / 2.0, preset.spread / 2.0);
    const double speed = emitter.random.Between(preset.speedMin, preset.speedMax) * scale;
    // A birth early in the step has already flown for a while. Over the limit or past its
    // lifetime, it is dropped for good, not put off.
    const double age = end - bornAt;
    if (age >= preset.lifetime || emitter.particles.size() >= kMaxLiveParticles) return;
    Emitter::Particle particle;
    particle.origin = pose.position;
    particle.velocityX = speed * std::cos(degrees * scene::kRadiansPerDegree);
    particle.velocityY = speed * std::sin(degrees * scene::kRadiansPerDegree);
    particle.fall = static_cast<double>(preset.gravity) * scale;
    particle.scale = scale;
    particle.age = age;
    emitter.particles.push_back(particle);
  };
  if (emitter.burstDue) {
    emitter.burstDue = false;
    for (std::int32_t i = 0; i < preset.burst; ++i) {
      birth(emitter.clock);
    }
  }
  if (preset.rate > 0.0F) {
    for (;;) {
      // Birth times come from the count, so rounding does not add up over frames. At rate 10, a
      // first step of 0.25 s gives births at 0, 0.1 and 0.2, aged 0.25, 0.15 and 0.05; the next
      // step starts with 0.3. A duration of 0.5 excludes the birth at 0.5 itself, leaving five.
      const double bornAt = static_cast<double>(emitter.nextBirth) / preset.rate;
      if (bornAt >= end || bornAt >= stop) break;
      birth(bornAt);
      ++emitter.nextBirth;
    }
  }
  emitter.clock = end;
  // Clearing the flag here is what lets a later play start again, since a play is ignored while it
  // is set.
  if (preset.rate <= 0.0F || emitter.clock >= stop) emitter.emitting = false;
}

std::vector<ParticleSprite> ParticleSimulation::Sprites(const Object& object) const {
  std::vector<ParticleSprite> sprites;
  const auto at = emitterOf_.find(&object);
  if (at == emitterOf_.end() || at->second->preset == nullptr) return sprites;
  const Emitter& emitter = *at->second;
  const ParticlePreset& preset = *emitter.preset;
  sprites.reserve(emitter.particles.size());
  for (const Emitter::Particle& particle : emitter.particles) {
    const double age = particle.age;
    // `Advance` keeps only ages below the lifetime, so `k` stays under 1 and a zero lifetime
    // leaves no particle to divide for.
    const auto k = static_cast<float>(age / preset.lifetime);
    ParticleSprite sprite;
    // Constant acceleration in closed form: with velocityY 4, fall 2 and age 1, the particle is 4
    // - 1 = 3 above its origin.
    sprite.position = {static_cast<float>(particle.origin.x + particle.velocityX * age),
                       static_cast<float>(particle.origin.y + particle.velocityY * age -
                                          0.5 * particle.fall * age * age),
                       particle.origin.z};
    sprite.size = Mix(preset.startSize, preset.endSize, k) * particle.scale;
    sprite.color = {Mix(preset.startColor.r, preset.endColor.r, k),
                    Mix(preset.startColor.g, preset.endColor.g, k),
                    Mix(preset.startColor.b, preset.endColor.b, k),
                    Mix(preset.startColor.a, preset.endColor.a, k)};
    sprites.push_back(sprite);
  }
  return sprites;
}

const ParticlePreset* ParticleSimulation::PresetOf(const Object& object) const {
  const auto at = emitterOf_.find(&object);
  return at == emitterOf_.end() ? nullptr : at->second->preset;
}

bool ParticleSimulation::Emitting(const Object& object) const {
  const auto at = emitterOf_.find(&object);
  // An emitter without a preset stays false, as `OnChange` returns before setting the flag.
  return at != emitterOf_.end() && at->second->emitting;
}

std::size_t ParticleSimulation::liveCount() const {
  std::size_t count = 0;
  for (const auto& emitter : emitters_) {
    // The sum runs over all emitters, while `kMaxLiveParticles` limits each one separately, so the
    // total may exceed it.
    count += emitter->particles.size();
  }
  return count;
}

}  // namespace toyroom::runtime
