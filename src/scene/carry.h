#pragma once

#include "scene/math.h"
#include "scene/object.h"
#include "scene/parts.h"
#include "scene/ref.h"

namespace toyroom::scene {

// A drag move of something a child carries. `self` goes to `at` (world units) and takes part
// in no contacts; then `between` runs, the script's own steps (the re-parent under whatever
// carries it, the end of its fall, in the order that script takes them); then `self`'s body
// becomes dynamic, `self` comes to the front of its siblings and `rb` keeps it upright. An
// empty reference met in `between` or in `rb` ends the handler there, the earlier steps done.
template <class Between>
void CarryTo(Object& self, Vec3 at, const Ref<Body>& rb, Between&& between) {
  self.SetPosition(at);
  self.boxCollider().SetEnabled(false);
  between();
  self.body().SetType(BodyType::kDynamic);
  self.BringToFront();
  rb->SetConstraints(kFreezeRotation);
}

// A seat, bed or hand slot that something was lifted out of takes the next one again once it
// holds nothing: its collider comes back on. True when the slot was empty.
inline bool ReopenIfEmpty(Object& slot) {
  if (slot.childCount() != 0) return false;
  slot.boxCollider().SetEnabled(true);
  return true;
}

}  // namespace toyroom::scene
