#pragma once

#include <cstddef>

#include "runtime/content/scene_def.h"

namespace toyroom::runtime {

// How much content may ask of the game. Each limit stands far above what the shipped places
// need, so only a broken or hostile file meets one, and meets it as a content fault rather than
// as a hang or an exhausted phone.
struct ContentLimits {
  // Objects one scene makes, prefabs expanded (the busiest place makes a few hundred).
  int sceneObjects = 20000;
  // Levels of children below a scene's top objects, prefabs expanded (and prefabs inside
  // prefabs); each level is a frame of the readers' recursion.
  int objectDepth = kMaxObjectDepth;
  // Bytes of prefab files one scene copies, counting a file once for each instance of it.
  std::size_t prefabBytes = 32U << 20U;
  // Pixels on either side of a picture, as its file declares it (PNG and SVG alike).
  int pictureSide = 4096;
};

}  // namespace toyroom::runtime
