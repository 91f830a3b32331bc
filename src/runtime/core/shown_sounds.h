#pragma once

#include "runtime/core/scene.h"

namespace toyroom::runtime {

// Keeps the sounds that content marks `whileShown` playing exactly while their objects are in
// the hierarchy, so a picture can sound without a script: started with the scene, stopped when
// an ancestor (or the object) is hidden, started again when it is shown.
class ShownSounds final : public SceneObserver {
 public:
  // After the scene's scripts started: plays every such sound shown at that moment.
  static void Start(Scene& scene);

  void OnChange(scene::Object& object, scene::Change change) override;
};

}  // namespace toyroom::runtime
