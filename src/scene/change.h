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
  // The platform changed only how the object is drawn (a member's face, its breathing): no
  // script asked for it, so nothing traces it, and no system but drawing acts on it.
  kLook,
};

}  // namespace toyroom::scene
