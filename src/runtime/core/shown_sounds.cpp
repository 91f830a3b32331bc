#include "runtime/core/shown_sounds.h"

namespace toyroom::runtime {

namespace {

// Brings each such sound at and below `object` in line with whether its object is shown: the
// object, then its children from the last one, each with all under it. Recursive, so that a
// show or hide allocates nothing.
void Follow(scene::Object& object) {
  scene::Sound* sound = object.findSound();
  if (sound != nullptr && sound->whileShown) {
    const bool shown = object.activeInHierarchy();
    if (shown && !sound->playing()) sound->Play();
    if (!shown && sound->playing()) sound->Stop();
  }
  const auto children = object.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    Follow(**it);
}

}  // namespace

void ShownSounds::Start(Scene& scene) {
  Follow(scene.root());
}

void ShownSounds::OnChange(scene::Object& object, scene::Change change) {
  if (change == scene::Change::kActive) Follow(object);
}

}  // namespace toyroom::runtime
