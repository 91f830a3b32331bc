#include "support/test_world.h"

#include <algorithm>
#include <filesystem>

#include "runtime/simulation/scene_simulation.h"
#include "scene/script_type.h"

namespace toyroom::testing {

TestWorld::TestWorld()
    : game(
          [this](std::string_view name, runtime::Scene& scene) {
            const auto at = scenes_.find(name);
            if (at == scenes_.end()) return false;
            if (at->second) at->second(scene);
            return true;
          },
          {ads, device, {}}, trace) {
  scenes_["test"] = nullptr;
  game.Start("test");
  trace.Clear();
}

void TestWorld::EnableSimulation(const std::string& folder) {
  game.SetSystemsFactory(runtime::SceneSystemsFactory(std::filesystem::path(folder)));
}

void TestWorld::Define(const std::string& name, Builder builder) {
  scenes_[name] = std::move(builder);
}

void TestWorld::Load(const std::string& name) {
  game.Start(name);
}

scene::Object& TestWorld::Add(std::string name, scene::Object* parent) {
  return scene().Create(std::move(name), parent);
}

void TestWorld::Bind(scene::Object& button, scene::Script& script, std::string_view handler) {
  button.AddButton();
  scene().Bind(button, script, handler);
}

scene::Object& TestWorld::Control(std::string name, scene::Script& script,
                                  std::string_view handler) {
  scene::Object& control = Add(std::move(name));
  Bind(control, script, handler);
  return control;
}

void TestWorld::NameFields() {
  if (!game.hasScene()) return;
  for (scene::Script* script : scene().scripts()) {
    for (const scene::FieldInfo& field : script->type().fields())
      field.set(*script, field.get(*script));
  }
}

void TestWorld::Step(double seconds) {
  NameFields();
  constexpr double kFrame = 1.0 / 60.0;
  while (seconds > 1e-9) {
    const double frame = std::min(kFrame, seconds);
    game.Step(frame);
    seconds -= frame;
  }
}

std::vector<std::string> TestWorld::TakeTrace() {
  std::vector<std::string> texts = trace.Texts();
  trace.Clear();
  return texts;
}

void TestWorld::SetOnline(bool online) {
  device.SetReachability(online ? scene::Reachability::kViaLocalArea
                                : scene::Reachability::kNotReachable);
}

}  // namespace toyroom::testing
