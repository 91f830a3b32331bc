#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "runtime/content/asset_library.h"
#include "runtime/core/game.h"
#include "runtime/core/scene.h"
#include "runtime/simulation/animation.h"
#include "runtime/simulation/particle_simulation.h"
#include "runtime/simulation/physics_world.h"

namespace toyroom::runtime {

// The simulation beside one scene's tree: its physics world, its animators and its particle
// effects. The game makes one for each scene as the scene is built and drops it with the
// scene (the scene first).
class SceneSimulation final : public SceneSystems {
 public:
  SceneSimulation(Scene& scene, std::shared_ptr<AssetLibrary> assets);

  void FixedStep(double seconds,
                 const std::function<void(scene::Object&, scene::Object&)>& contact) override;
  void StopContacts(scene::Collider& a, scene::Collider& b) override;
  // Animators first, so particles are born where this frame's animation put their emitters.
  void Advance(double seconds) override;
  void MovedQuietly(scene::Object& object) override { physics_.Moved(object); }
  bool TakeUnannouncedChange() override;
  bool HasState(const scene::Object& object, std::string_view state) const override {
    return animation_.HasState(object, state);
  }

  PhysicsWorld& physics() { return physics_; }
  Animation& animation() { return animation_; }
  ParticleSimulation& particles() { return particles_; }
  const ParticleSimulation& particles() const { return particles_; }

 private:
  std::shared_ptr<AssetLibrary> assets_;
  PhysicsWorld physics_;
  Animation animation_;
  ParticleSimulation particles_;
  bool changed_ = false;
};

// The systems of one scene, reading controllers and presets from `contentFolder`.
std::unique_ptr<SceneSystems> MakeSceneSystems(Scene& scene,
                                               const std::filesystem::path& contentFolder);

// A factory for Game::SetSystemsFactory whose scenes share one library, so each controller and
// preset file is read once a run.
SystemsFactory SceneSystemsFactory(std::shared_ptr<AssetLibrary> assets);
SystemsFactory SceneSystemsFactory(const std::filesystem::path& contentFolder);

// The simulation of the game's current scene, or null when it has none or its systems are
// not these (the front end draws particles through it).
SceneSimulation* SimulationOf(Game& game);

}  // namespace toyroom::runtime
