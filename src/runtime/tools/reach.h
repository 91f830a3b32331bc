#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/core/picture_masks.h"
#include "runtime/core/scene.h"
#include "scene/object.h"

namespace toyroom::runtime {

// The share of its picture at which a tap must reach an object at its starting place.
inline constexpr double kReachShare = 0.6;
// The share of its picture that must show at rest: a control mostly hidden under pictures
// drawn after it (a jar behind the fruit bowl) looks as if it were not there.
inline constexpr double kSeenShare = 0.4;

// How much of what a child sees of an object a tap would take: taps on a grid of screen points
// over its pictures, counting those where its own picture (as the pointer sees it) is, and of
// those the ones where the pointer picks it rather than something drawn over it.
struct Reach {
  scene::Object* object = nullptr;
  std::int32_t shown = 0;   // grid points on its opaque picture, inside the screen
  std::int32_t picked = 0;  // of those, the points where a tap picks it
  std::int32_t drawn = 0;   // of those, the points where its picture is drawn opaque
  std::int32_t seen = 0;    // of those, the points where no other picture is drawn over it
  double share() const { return shown == 0 ? 0.0 : static_cast<double>(picked) / shown; }
  // 1 for an object that draws nothing itself (a see-through tap area over a backdrop).
  double seenShare() const { return drawn == 0 ? 1.0 : static_cast<double>(seen) / drawn; }
};

// Grid points `step` screen pixels apart.
Reach MeasureReach(const Scene& scene, scene::Object& object, PictureMasks* masks, float step);

// Whether a tap where a child sees the object (no picture drawn opaque over it there) picks
// it, or a toy lying over it that the child can move away first; or else whether a tap on its
// picture as the pointer sees it (whatever lies over it) picks a toy that the child can move
// away to find it. True also when nothing of it can be seen (behind drawn curtains, under an
// open panel). Grid points `step` pixels apart, stopping at the first that takes it.
bool TakenAtItsPicture(const Scene& scene, scene::Object& object, PictureMasks* masks, float step);

// Every object a child can press or drag now (shown, with an enabled button or a script that
// takes drags) in drawing order, with a picture on the screen.
std::vector<Reach> MeasureSceneReach(const Scene& scene, PictureMasks* masks, float step);

}  // namespace toyroom::runtime
