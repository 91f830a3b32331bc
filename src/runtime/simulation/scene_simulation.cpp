/*
 * Drives one scene's physics, animators and particles behind the game's systems interface, and
 * makes such systems for new scenes. Movement that was not announced gathers in changed_: steps
 * and advances can set it, and TakeUnannouncedChange reads and clears it, so several moves between
 * two calls are reported as one.
 */
#include "runtime/simulation/scene_simulation.h"

#include <utility>

namespace toyroom::runtime {

// physics_ and assets_ must stay declared ahead of animation_: its callback reaches physics_
// through this, and *assets_ is valid once the pointer has been moved in.
SceneSimulation::SceneSimulation(Scene& scene, std::shared_ptr<AssetLibrary> assets)
    : assets_(std::move(assets)),
      physics_(scene),
      animation_(scene, *assets_, [this](scene::Object& object) { physics_.Moved(object); }),
      particles_(scene, *assets_) {}

void SceneSimulation::FixedStep(
    double seconds, const std::function<void(scene::Object&, scene::Object&)>& contact) {
  physics_.Step(seconds, contact);
  changed_ = changed_ || physics_.movedLastStep();
}

void SceneSimulation::StopContacts(scene::Collider& a, scene::Collider& b) {
  physics_.StopContacts(a, b);
}

void SceneSimulation::Advance(double seconds) {
  animation_.Advance(seconds);
  particles_.Advance(seconds);
  // Live particles count as a change even when no animator wrote anything.
  changed_ = changed_ || animation_.wroteLastAdvance() || particles_.liveCount() > 0;
}

bool SceneSimulation::TakeUnannouncedChange() {
  return std::exchange(changed_, false);
}

std::unique_ptr<SceneSystems> MakeSceneSystems(Scene& scene,
                                               const std::filesystem::path& contentFolder) {
  return std::make_unique<SceneSimulation>(
      scene, std::make_shared<AssetLibrary>(FolderReader(contentFolder)));
}

SystemsFactory SceneSystemsFactory(std::shared_ptr<AssetLibrary> assets) {
  return [assets = std::move(assets)](Scene& scene) -> std::unique_ptr<SceneSystems> {
    return std::make_unique<SceneSimulation>(scene, assets);
  };
}

SystemsFactory SceneSystemsFactory(const std::filesystem::path& contentFolder) {
  return SceneSystemsFactory(std::make_shared<AssetLibrary>(FolderReader(contentFolder)));
}

SceneSimulation* SimulationOf(Game& game) {
  return dynamic_cast<SceneSimulation*>(game.systems());
}

}  // namespace toyroom::runtime
