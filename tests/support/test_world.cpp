/*
 * Runs script tests on a real game whose scenes come from a map of builders, filled by Define and
 * read at each load. Helpers add objects and controls to the current scene, and Step moves the
 * clock. Reading the trace also empties it, so each check sees only what happened since the last
 * one.
 */
#include "support/test_world.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "runtime/simulation/scene_simulation.h"
#include "scene/script_type.h"

namespace toyroom::testing {

TestWorld::TestWorld(std::vector<scene::MenuRow> menu)
    : game(
          [this](std::string_view name, runtime::Scene& scene) {
            const auto at = scenes_.find(name);
            // False reports an unknown name, while a known name with a null builder succeeds and
            // leaves the scene empty.
            if (at == scenes_.end()) return false;
            if (at->second) at->second(scene);
            return true;
          },
          {ads, device, {}, std::move(menu)}, trace) {
  scenes_["test"] = nullptr;
  // The factory reads scenes_, a member built after the game, so the first start has to wait for
  // the constructor's body.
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

std::vector<std::string> TestWorld::Press(const std::string& name, scene::Script& script,
                                          std::string_view handler) {
  auto at = controls_.find({name, &script});
  if (at == controls_.end())
    at = controls_.emplace(std::pair{name, &script}, &Control(name, script, handler)).first;
  // Forgets earlier lines, so the result holds only what this click caused.
  TakeTrace();
  Click(*at->second);
  return TakeEffects();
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
  // Repeated subtraction can leave a tiny remainder, which the margin keeps from becoming an extra
  // frame. A step of 0.04 s runs two full frames and one of about 0.0067 s; zero runs none.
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

std::vector<std::string> TestWorld::TakeEffects(std::initializer_list<std::string_view> dropped) {
  std::vector<std::string> effects;
  for (std::string& line : TakeTrace()) {
    const auto event = [&](std::string_view kind) { return line.starts_with(kind); };
    // Only the start of a line is compared, so "drag " drops the drag events but keeps a line such
    // as "touch drop /toy".
    if (std::none_of(dropped.begin(), dropped.end(), event)) effects.push_back(std::move(line));
  }
  return effects;
}

void TestWorld::SetOnline(bool online) {
  device.SetReachability(online ? scene::Reachability::kViaLocalArea
                                : scene::Reachability::kNotReachable);
}

}  // namespace toyroom::testing
