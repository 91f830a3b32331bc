#pragma once

#include <cstddef>

#include "scene/contact_row.h"
#include "scene/object.h"
#include "scene/parts.h"
#include "scene/ref.h"
#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom {

enum class ItemWork : unsigned char;
enum class ItemContact : unsigned char;
// Its contact table's row: the slot is `data`, an index into `hand`, for the snap rows.
using ItemContactRow = scene::ContactRow<ItemContact>;

// A hand-held tool or small item. It follows the pointer under `parent1` while dragged, frees
// every hand slot that has become empty, works while carried (sound, particle effect, tilt,
// animation, picture swap) and falls under gravity under `parent` when released. On contact it
// snaps into hand slots, keeps family members from pushing each other, and acts on its targets
// by name; some targets start timed changes through the delayed handlers below.
//
// Gravity scale and body type are set on the body of the item's own object, constraints on
// `rb`; the scene gives `rb` that same body.
class ItemInHand1 final : public scene::ScriptOf<ItemInHand1> {
 public:
  static constexpr std::size_t kHandSlots = 28;

  static const scene::ScriptType& Type();

  void OnDragStart(const scene::PointerEvent& pointer) override;
  void OnDrag(const scene::PointerEvent& pointer) override;
  void OnDragEnd(const scene::PointerEvent& pointer) override;
  void OnContact(scene::Object& other) override;

  // Reached by delayed calls only: the axe's pipe opening, the hammer's pipe opening and the
  // hole that the hammer leaves behind 3 seconds later.
  void PipeAnimation();
  void PipeAnimation1();
  void HoleTrue();

  scene::RefArray<scene::Object> hand;
  scene::Ref<scene::Object> parent;
  scene::Ref<scene::Object> parent1;
  scene::Ref<scene::Object> close;
  scene::Ref<scene::Object> open;
  scene::Ref<scene::Object> plant1;
  scene::Ref<scene::Object> plant2;
  scene::Ref<scene::Object> water1;
  scene::Ref<scene::Object> water2;
  scene::Ref<scene::Object> water3;
  scene::Ref<scene::Body> rb;
  scene::Ref<scene::Sound> take;
  scene::Ref<scene::Sound> sepray;
  scene::Ref<scene::ParticleEffect> spry;

 private:
  void Work(ItemWork work);
  // Every hand slot left without an item takes one again.
  void ReopenEmptyHands();
  void Perform(const ItemContactRow& row, scene::Object& other);
  // Pins the item at the slot's origin; true when it is the slot's only item, which is when
  // the slot closes and the pick-up sound plays.
  bool SnapInto(scene::Object& slot);
  // Hides the tool and swaps `close` for `open`: the axes and the pen.
  void UseUp();
};

}  // namespace toyroom
