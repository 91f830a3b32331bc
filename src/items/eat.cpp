#include "items/eat.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "scene/contact_row.h"
#include "scene/match.h"
#include "scene/rows.h"

namespace toyroom {

enum class EatAct : unsigned char {
  kEmptyGlass,      // hide the four fillings; play `Sound`
  kServe,           // hide the item; play `Sound`
  kServeWithJuice,  // hide the item; play `Jiuce`
  kCook,            // hide the item; show `fried`
  kPour,            // the fruit's juice, see Pour
  kJoinFried,       // re-parent under `fried`, keeping the world position
};

namespace {

using enum EatAct;
using scene::Name;
using scene::Tag;

// Tested in this order on every contact. The coffee glass's row stands twice, and an item
// tagged "Player" is served twice, first with `Sound` and then with `Jiuce`; hiding the item
// does not end the contact, so a later row still acts.
constexpr auto kEatRows = std::to_array<EatRow>({
    {Name("coffee glass"), Name("Button"), kEmptyGlass},
    {Tag("Player"), Name("Button"), kServe},
    {Name("coffee glass"), Name("Button"), kEmptyGlass},
    {Name("grill"), Name("grill-pan"), kCook},
    {Tag("Player"), Name("Button"), kServeWithJuice},
    {Name("pizzza"), Name("bag"), kCook},
    {Name("glass"), Name("apple"), kPour, 0},
    {Name("glass"), Name("grapes"), kPour, 1},
    {Name("glass"), Name("mango"), kPour, 2},
    {Name("coffee glass"), Name("coffee"), kJoinFried},
});
// The coffee glass's "Button" row stands twice, and a "Player" meets "Button" in two rows.
static_assert(scene::DistinctCount(kEatRows, scene::OwnAndOther<EatRow>) == 8);
static_assert(kEatRows.size() == 8 + 2);

constexpr auto kFruitEffects = std::to_array<scene::Ref<scene::ParticleEffect> Eat::*>(
    {&Eat::apple, &Eat::grapes, &Eat::mango});
constexpr auto kFillings = std::to_array<scene::Ref<scene::Object> Eat::*>(
    {&Eat::flavour1, &Eat::flavour2, &Eat::flavour3});
static_assert(kFillings.size() == kFruitEffects.size(), "a filling a fruit");
static_assert(scene::CountIf(kEatRows, [](const EatRow& r) { return r.act == kPour; }) ==
                  kFruitEffects.size(),
              "a pour row a fruit");

}  // namespace

const scene::ScriptType& Eat::Type() {
  using scene::Field;
  static const scene::ScriptType type = scene::ScriptType::Of<Eat>(
      "Eat", true,
      {
          Field("fried", &Eat::fried),
          Field("flavour1", &Eat::flavour1),
          Field("flavour2", &Eat::flavour2),
          Field("flavour3", &Eat::flavour3),
          Field("flavour4", &Eat::flavour4),
          Field("Sound", &Eat::Sound),
          Field("Jiuce", &Eat::Jiuce),
          Field("apple", &Eat::apple),
          Field("grapes", &Eat::grapes),
          Field("mango", &Eat::mango),
          Field("coffe", &Eat::coffe),
      },
      {scene::Handler("GetTrue", &Eat::GetTrue)}, scene::TestedOthers(kEatRows));
  return type;
}

void Eat::OnDrag(const scene::PointerEvent& /*pointer*/) {
  object().boxCollider().SetEnabled(false);
}

void Eat::OnDragEnd(const scene::PointerEvent& /*pointer*/) {
  object().boxCollider().SetEnabled(true);
}

void Eat::OnContact(scene::Object& other) {
  scene::ForEachMatchingRow(kEatRows, object(), other, [&](const EatRow& row) {
    // The pan a child carries to the hob has the hob pan's name; food cooks only in a pan
    // that stays put, or a cooked egg would hang in the air over an empty hob.
    if (row.act == kCook && other.takesDrags()) return;
    Perform(row);
  });
}

void Eat::Perform(const EatRow& row) {
  switch (row.act) {
    case kEmptyGlass:
      flavour1->SetActive(false);
      flavour2->SetActive(false);
      flavour3->SetActive(false);
      flavour4->SetActive(false);
      Sound->Play();
      break;
    case kServe:
      // The sound plays after the item is hidden; the scene keeps its source elsewhere.
      object().SetActive(false);
      Sound->Play();
      break;
    case kServeWithJuice:
      object().SetActive(false);
      Jiuce->Play();
      break;
    case kCook:
      object().SetActive(false);
      fried->SetActive(true);
      break;
    case kPour:
      Pour(row.data);
      break;
    case kJoinFried:
      object().SetParent(*fried);
      break;
  }
}

void Eat::Pour(std::size_t fruit) {
  (this->*kFruitEffects[fruit])->Play();
  Jiuce->Play();
  for (std::size_t i = 0; i < kFillings.size(); ++i)
    (this->*kFillings[i])->SetActive(i == fruit);
}

void Eat::GetTrue() {
  object().image().SetEnabled(true);
}

}  // namespace toyroom
