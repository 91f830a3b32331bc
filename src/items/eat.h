#pragma once

#include <cstddef>

#include "scene/contact_row.h"
#include "scene/object.h"
#include "scene/parts.h"
#include "scene/ref.h"
#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom {

enum class EatAct : unsigned char;
// Its contact table's row: `data` is the fruit of a pour row.
using EatRow = scene::ContactRow<EatAct>;

// Food and drink: a glass takes the filling of the fruit it touches, a coffee glass empties on
// "Button" and joins `fried` on "coffee", the grill item and the pizza turn into `fried` on
// their targets, and items tagged "Player" are served away on "Button". The collider is off
// while the item is carried, so it acts where it lands; something else on the item moves it.
class Eat final : public scene::ScriptOf<Eat> {
 public:
  static const scene::ScriptType& Type();

  void OnDrag(const scene::PointerEvent& pointer) override;
  void OnDragEnd(const scene::PointerEvent& pointer) override;
  void OnContact(scene::Object& other) override;

  // Only the scene reaches it, by name.
  void GetTrue();

  scene::Ref<scene::Object> fried;
  scene::Ref<scene::Object> flavour1;
  scene::Ref<scene::Object> flavour2;
  scene::Ref<scene::Object> flavour3;
  scene::Ref<scene::Object> flavour4;
  // Named like the part type it refers to: inside this class write scene::Sound for the type.
  scene::Ref<scene::Sound> Sound;  // NOLINT(readability-identifier-naming)
  scene::Ref<scene::Sound> Jiuce;  // NOLINT(readability-identifier-naming)
  scene::Ref<scene::ParticleEffect> apple;
  scene::Ref<scene::ParticleEffect> grapes;
  scene::Ref<scene::ParticleEffect> mango;
  // Carried for the scenes that set it; no contact plays it.
  scene::Ref<scene::ParticleEffect> coffe;

 private:
  void Perform(const EatRow& row);
  // The juice of fruit `fruit` (0 apple, 1 grapes, 2 mango): its effect, the juice sound, and
  // its filling shown with the other two hidden, so a later fruit replaces an earlier one.
  void Pour(std::size_t fruit);
};

}  // namespace toyroom
