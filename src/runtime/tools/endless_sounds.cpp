#include "runtime/tools/endless_sounds.h"

#include <algorithm>

#include "runtime/core/camera.h"
#include "runtime/core/clock.h"
#include "runtime/core/pointer_input.h"
#include "scene/object.h"

namespace toyroom::runtime {

namespace {

using scene::Object;

bool Pressable(const Object& object) {
  const scene::Button* button = object.findButton();
  return button != nullptr && button->enabled() && object.activeInHierarchy();
}

std::vector<Object*> Pressables(Scene& scene) {
  std::vector<Object*> controls;
  for (Object* object : scene.DrawOrder()) {
    if (Pressable(*object)) controls.push_back(object);
  }
  return controls;
}

// Looping sounds played and not stopped since, shown or not: a hidden object's sound plays on.
std::vector<Object*> PlayingLoops(Scene& scene) {
  std::vector<Object*> loops;
  std::vector<Object*> open{&scene.root()};
  while (!open.empty()) {
    Object* object = open.back();
    open.pop_back();
    const scene::Sound* sound = object->findSound();
    if (sound != nullptr && sound->loop && sound->playing()) loops.push_back(object);
    for (Object* child : object->children())
      open.push_back(child);
  }
  return loops;
}

// The wait is coarse: loops and delayed calls only need to come due.
constexpr double kWaitStep = 0.1;

}  // namespace

std::vector<EndlessSound> FindEndlessSounds(const std::function<Game&()>& fresh) {
  std::vector<EndlessSound> found;
  const std::size_t count = Pressables(fresh().scene()).size();
  for (std::size_t index = 0; index < count; ++index) {
    Game& game = fresh();
    Scene* scene = &game.scene();
    const std::vector<Object*> controls = Pressables(*scene);
    if (index >= controls.size()) break;
    Object& control = *controls[index];
    const std::vector<Object*> before = PlayingLoops(*scene);
    // A load requested by the press or by what it set going would drop the scene.
    const std::string loadBefore = game.pendingLoad();
    const auto loading = [&] { return game.pendingLoad() != loadBefore; };
    game.Click(control);
    if (loading()) continue;
    game.Step(kFrameSeconds);
    std::vector<Object*> started;
    for (Object* loop : PlayingLoops(*scene)) {
      if (std::find(before.begin(), before.end(), loop) == before.end()) started.push_back(loop);
    }
    if (started.empty()) continue;
    const std::string path = control.Path();
    // What a child does next: taps the same spot again (where a switch has put its other
    // half), then leaves it be.
    const scene::Vec3 spot = Camera::WorldToScreen(control.worldPose().position);
    Object* again =
        Pressable(control) ? &control : PointerInput::Pick(*scene, spot.x, spot.y, game.masks());
    if (again != nullptr && Pressable(*again)) {
      game.Click(*again);
      if (loading()) continue;
    }
    for (double waited = 0.0; waited < kLoopPatience && !loading(); waited += kWaitStep)
      game.Step(kWaitStep);
    if (loading()) continue;
    for (Object* loop : started) {
      const scene::Sound* sound = loop->findSound();
      if (sound->playing()) found.push_back({path, loop->Path(), sound->clip});
    }
  }
  return found;
}

}  // namespace toyroom::runtime
