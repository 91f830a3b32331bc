#pragma once

#include <cstdint>

namespace toyroom::scene {

// What a script (or content) changed on an object; the platform observes every change to keep
// physics, animation, sound and the trace in step with the tree.
enum class Change : std::uint8_t {
  kActive,           // the own active flag changed
  kActiveUnchanged,  // shown while shown, or hidden while hidden
  kParent,
  kSiblingOrder,
  kLocalPosition,
  kLocalRotation,
  kLocalScale,
  kImageEnabled,
  kImageColor,
  kButtonEnabled,
  kColliderEnabled,
  kGravityScale,
  kBodyType,
  kConstraints,
  kAnimatorEnabled,
  kAnimatorPlay,
  kSoundPlay,
  kSoundStop,
  kParticlesPlay,
  kParticlesStop,
};

}  // namespace toyroom::scene
