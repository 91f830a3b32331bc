#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "runtime/core/scene.h"

namespace toyroom::runtime {

// Toys stay where a child can reach them. A toy that moves on its own (a dynamic body that no
// finger holds and no seat pins) and has come to lie so far to a side that its centre, or the
// centre of anything shown under it (a hand, a toy it carries there), is past the edge of the
// screen, is moved back in sideways. The walls at the screen's edges hold a toy's own body, but a
// hand reaches past it, and a toy squeezed between a wall and a piece of furniture can end up
// partly inside the wall.
//
// A toy that the physics pushes back out (squeezed, with no room where it is put) is moved
// with a notice once. Found pushed back past the same edge, no further out than before, and with
// no change told of it, its toys or what carries it since (a drag, a script's move, a toy put in
// its hand or hidden), it is put back in view unannounced, as the last frame showed it: no trace
// line and no redraw every frame for nothing a child can see change.
//
// One keeper a scene (a new scene gets a new one), observing it and checked once a frame after
// physics. The toys are listed again only when scripts are added, and each toy's pose is
// composed once down its subtree rather than from the root for every object under it.
class KeepInView final : public SceneObserver {
 public:
  // `movedQuietly` is told of a toy moved without a notice, so that its body follows.
  void Check(Scene& scene, const std::function<void(scene::Object&)>& movedQuietly = {});
  void OnChange(scene::Object& object, scene::Change change) override;

 private:
  // How a toy lay when it was last moved in.
  struct Correction {
    bool right = false;  // past the right edge, else the left one
    float past = 0.0F;   // how far past it, in world units

    bool Squeezed(const Correction& now) const;
  };

  // In the order of their scripts, each once.
  std::vector<scene::Object*> toys_;
  std::size_t listedScripts_ = 0;
  std::unordered_map<const scene::Object*, Correction> corrected_;
  // Set while the keeper moves a toy itself: that move is no news of the toy.
  bool moving_ = false;
};

}  // namespace toyroom::runtime
