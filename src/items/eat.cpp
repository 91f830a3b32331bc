#include "items/eat.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace toyroom {

namespace {

enum class EatAct : unsigned char {
  kEmptyGlass,      // hide the four fillings; play `Sound`
  kServe,           // hide the item; play `Sound`
  kServeWithJuice,  // hide the item; play `Jiuce`
  kCook,            // hide the item; show `fried`
  kPour,            // the fruit's juice, see Pour
  kJoinFried,       // re-parent under `fried`, keeping the world position
};

}  // namespace

struct EatRow {
  bool ownByTag;  // compare the item's tag, else its name
  std::string_view own;
  std::string_view other;  // always the other object's name
  EatAct act;
  std::size_t fruit = 0;
};

namespace {

using enum EatAct;

// Tested in this order on every contact. The coffee glass's row stands twice, and an item
// tagged "Player" is served twice, first with `Sound` and then with `Jiuce`; hiding the item
// does not end the contact, so a later row still acts.
constexpr std::array<EatRow, 10> kEatRows{{
    {false, "coffee glass", "Button", kEmptyGlass},
    {true, "Player", "Button", kServe},
    {false, "coffee glass", "Button", kEmptyGlass},
    {false, "grill", "grill-pan", kCook},
    {true, "Player", "Button", kServeWithJuice},
    {false, "pizzza", "bag", kCook},
    {false, "glass", "apple", kPour, 0},
    {false, "glass", "grapes", kPour, 1},
    {false, "glass", "mango", kPour, 2},
    {false, "coffee glass", "coffee", kJoinFried},
}};
static_assert(kEatRows.size() == 10);

constexpr std::array<scene::Ref<scene::ParticleEffect> Eat::*, 3> kFruitEffects{
    &Eat::apple, &Eat::grapes, &Eat::mango};
constexpr std::array<scene::Ref<scene::Object> Eat::*, 3> kFillings{&Eat::flavour1, &Eat::flavour2,
                                                                    &Eat::flavour3};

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
      {scene::Handler("GetTrue", &Eat::GetTrue)},
      scene::TestedNames(scene::NameTest::kOtherName, kEatRows, &EatRow::other));
  return type;
}

void Eat::OnDrag(const scene::PointerEvent& /*pointer*/) {
  object().boxCollider().SetEnabled(false);
}

void Eat::OnDragEnd(const scene::PointerEvent& /*pointer*/) {
  object().boxCollider().SetEnabled(true);
}

void Eat::OnContact(scene::Object& other) {
  for (const EatRow& row : kEatRows) {
    const std::string& own = row.ownByTag ? object().tag() : object().name();
    if (own != row.own || other.name() != row.other) continue;
    // The pan a child carries to the hob has the hob pan's name; food cooks only in a pan
    // that stays put, or a cooked egg would hang in the air over an empty hob.
    if (row.act == kCook && other.takesDrags()) continue;
    Perform(row);
  }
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
      Pour(row.fruit);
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
