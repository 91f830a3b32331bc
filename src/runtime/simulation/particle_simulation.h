#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/content/asset_library.h"
#include "runtime/content/particle_preset.h"
#include "runtime/core/scene.h"
#include "scene/object.h"

namespace toyroom::runtime {

// One live particle as the front end draws it: a square of `size` world units centred on
// `position`, tinted `color`, showing the preset's picture.
struct ParticleSprite {
  scene::Vec3 position;
  float size = 0.0F;
  scene::Color color;
};

// The particle effects of one scene, advanced by the frame loop only.
//
// Play starts emitting: the preset's burst at once, then `rate` particles a second, for the
// preset's duration or until stopped (a preset with no rate is done after its burst, so each
// play bursts anew). A play while emitting changes nothing. Stop ends emission; live particles
// go on to the end of their lifetime, fading as the preset says. Particles are born at the
// emitter's world position and then fly on their own; each one's place is worked out from its
// age, so where particles are depends only on the game time, not on how it was cut into
// frames. Random draws come from a generator per emitter seeded from its path and the
// preset's seed, so a run repeats exactly.
//
// An emitter whose object is not active in the hierarchy shows nothing: its particles are
// dropped and its emission clock waits until the object is shown again. An effect whose
// preset is missing or malformed shows nothing.
//
// It observes its scene from construction and never touches it when destroyed.
class ParticleSimulation final : public SceneObserver {
 public:
  ParticleSimulation(Scene& scene, AssetLibrary& assets);
  ~ParticleSimulation();
  ParticleSimulation(const ParticleSimulation&) = delete;
  ParticleSimulation& operator=(const ParticleSimulation&) = delete;

  void Advance(double seconds);
  void OnChange(scene::Object& object, scene::Change change) override;

  // The live particles of the effect on `emitter`, oldest first; empty when it has none.
  std::vector<ParticleSprite> Sprites(const scene::Object& emitter) const;
  // The preset of the effect on `emitter` (its picture is `image`), or null when the object
  // has no effect or its preset cannot be used.
  const ParticlePreset* PresetOf(const scene::Object& emitter) const;
  // Whether the effect on `emitter` is emitting now (a duration may have ended it).
  bool Emitting(const scene::Object& emitter) const;
  std::size_t liveCount() const;

 private:
  struct Emitter;

  void Scan();
  void Emit(Emitter& emitter, double seconds);

  Scene* scene_;
  AssetLibrary* assets_;
  std::vector<std::unique_ptr<Emitter>> emitters_;
  std::unordered_map<const scene::Object*, Emitter*> emitterOf_;
  std::size_t scannedObjects_ = 0;
};

}  // namespace toyroom::runtime
