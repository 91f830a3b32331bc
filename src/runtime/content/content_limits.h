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
  // Dynamic bodies in one scene, shown or not (the busiest place has a few dozen). A step of
  // the physics costs about their number when they lie apart; a phone keeps its 50 steps a
  // second with some hundreds.
  int dynamicBodies = 400;
  // Pairs of dynamic bodies whose colliders overlap where the scene starts them (a shipped
  // place has a handful: a toy on a shelf beside another). Bodies laid on one spot push each
  // other apart all at once, and their cost grows with the square of their number: 1,000 on
  // one spot took 14 s of a phone for each second of play.
  int overlappingBodies = 200;
};

}  // namespace toyroom::runtime
