#include "runtime/core/shown_sounds.h"

#include <vector>

namespace toyroom::runtime {

namespace {

// Brings each such sound at and below `object` in line with whether its object is shown.
void Follow(scene::Object& object) {
  std::vector<scene::Object*> stack{&object};
  while (!stack.empty()) {
    scene::Object* at = stack.back();
    stack.pop_back();
    scene::Sound* sound = at->findSound();
    if (sound != nullptr && sound->whileShown) {
      const bool shown = at->activeInHierarchy();
      if (shown && !sound->playing()) sound->Play();
      if (!shown && sound->playing()) sound->Stop();
    }
    stack.insert(stack.end(), at->children().begin(), at->children().end());
  }
}

}  // namespace

void ShownSounds::Start(Scene& scene) {
  Follow(scene.root());
}

void ShownSounds::OnChange(scene::Object& object, scene::Change change) {
  if (change == scene::Change::kActive) Follow(object);
}

}  // namespace toyroom::runtime
