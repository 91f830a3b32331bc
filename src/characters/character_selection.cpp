#include "characters/character_selection.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "scene/rows.h"

namespace toyroom {

namespace {

using CS = CharacterSelection;
using Tab = scene::Ref<scene::Object> CharacterSelection::*;
using Items = scene::RefArray<scene::Object> CharacterSelection::*;

// One kind of item: its array and the entries a choice sets. Entries past them are left as
// the scene made them.
struct Kind {
  Items items = nullptr;
  std::size_t length = 0;
};

constexpr Kind kShirt{&CS::shirt, 18};
constexpr Kind kExpression{&CS::expression, 5};
constexpr Kind kGlasses{&CS::glasses, 10};
constexpr Kind kHat{&CS::hat, 11};
constexpr Kind kShirtSitting{&CS::shirtsitting, 18};

// The tabs in field order, the order in which a tab press sets them.
constexpr auto kTabs = std::to_array<Tab>({&CS::ExpressionIcon, &CS::ShirtIcon, &CS::PantIcon,
                                           &CS::ShoesIcon, &CS::GlassesIcon, &CS::HatIcon});

// Shows entry `index` of the first `kind.length` entries and hides the others, all of them on
// every choice whatever they showed before.
void Choose(const CS& wardrobe, const Kind& kind, std::size_t index) {
  const scene::RefArray<scene::Object>& items = wardrobe.*kind.items;
  for (std::size_t i = 0; i < kind.length; ++i)
    items[i].SetActive(i == index);
}

}  // namespace

// A tab row shows its tab; an item row makes its choice, and a shirt makes a second one on the
// sitting figure.
struct WardrobeRow {
  std::string_view pressed;
  Tab tab = nullptr;
  Kind first = {};
  Kind second = {};
  std::size_t index = 0;
};

namespace {

constexpr WardrobeRow TabRow(std::string_view pressed, Tab tab) {
  return {pressed, tab};
}
constexpr WardrobeRow ItemRow(std::string_view pressed, Kind kind, std::size_t index) {
  return {pressed, nullptr, kind, {}, index};
}
constexpr WardrobeRow ShirtRow(std::string_view pressed, std::size_t index) {
  return {pressed, nullptr, kShirt, kShirtSitting, index};
}

// Names are compared exactly: "shirt1" is not "shirt10" and "Shirt1" is no row at all. There
// are tabs for pants and shoes but no items of theirs.
constexpr auto kRows = std::to_array<WardrobeRow>({
    TabRow("expression icon", &CS::ExpressionIcon),
    TabRow("shirt icon", &CS::ShirtIcon),
    TabRow("pant icon", &CS::PantIcon),
    TabRow("shoes icon", &CS::ShoesIcon),
    TabRow("glasses icon", &CS::GlassesIcon),
    TabRow("hat icon", &CS::HatIcon),
    ItemRow("normal", kExpression, 0),
    ItemRow("smile", kExpression, 1),
    ItemRow("shock", kExpression, 2),
    ItemRow("angry", kExpression, 3),
    ItemRow("sad", kExpression, 4),
    ShirtRow("shirt1", 0),
    ShirtRow("shirt2", 1),
    ShirtRow("shirt3", 2),
    ShirtRow("shirt4", 3),
    ShirtRow("shirt5", 4),
    ShirtRow("shirt6", 5),
    ShirtRow("shirt7", 6),
    ShirtRow("shirt8", 7),
    ShirtRow("shirt9", 8),
    ShirtRow("shirt10", 9),
    ShirtRow("shirt11", 10),
    ShirtRow("shirt12", 11),
    ShirtRow("shirt13", 12),
    ShirtRow("shirt14", 13),
    ShirtRow("shirt15", 14),
    ShirtRow("shirt16", 15),
    ShirtRow("shirt17", 16),
    ShirtRow("shirt18", 17),
    ItemRow("glasses1", kGlasses, 0),
    ItemRow("glasses2", kGlasses, 1),
    ItemRow("glasses3", kGlasses, 2),
    ItemRow("glasses4", kGlasses, 3),
    ItemRow("glasses5", kGlasses, 4),
    ItemRow("glasses6", kGlasses, 5),
    ItemRow("glasses7", kGlasses, 6),
    ItemRow("glasses8", kGlasses, 7),
    ItemRow("glasses9", kGlasses, 8),
    ItemRow("glasses10", kGlasses, 9),
    ItemRow("hat1", kHat, 0),
    ItemRow("hat2", kHat, 1),
    ItemRow("hat3", kHat, 2),
    ItemRow("hat4", kHat, 3),
    ItemRow("hat5", kHat, 4),
    ItemRow("hat6", kHat, 5),
    ItemRow("hat7", kHat, 6),
    ItemRow("hat8", kHat, 7),
    ItemRow("hat9", kHat, 8),
    ItemRow("hat10", kHat, 9),
    ItemRow("hat11", kHat, 10),
});
// A row a tab and a row an item the choices set (the sitting shirts ride on the shirts' rows).
static_assert(kRows.size() ==
              kTabs.size() + kExpression.length + kShirt.length + kGlasses.length + kHat.length);
static_assert(scene::DistinctCount(kRows, &WardrobeRow::pressed) == kRows.size());

}  // namespace

const scene::ScriptType& CharacterSelection::Type() {
  using scene::Field;
  static const scene::ScriptType type = scene::ScriptType::Of<CharacterSelection>(
      "CharacterSelection", false,
      {
          Field("ExpressionIcon", &CS::ExpressionIcon),
          Field("ShirtIcon", &CS::ShirtIcon),
          Field("PantIcon", &CS::PantIcon),
          Field("ShoesIcon", &CS::ShoesIcon),
          Field("GlassesIcon", &CS::GlassesIcon),
          Field("HatIcon", &CS::HatIcon),
          Field("count", &CS::count),
          Field("shirt", &CS::shirt, kShirt.length),
          Field("expression", &CS::expression, kExpression.length),
          Field("glasses", &CS::glasses, kGlasses.length),
          Field("hat", &CS::hat, kHat.length),
          Field("shirtsitting", &CS::shirtsitting, kShirtSitting.length),
      },
      {scene::PressHandler("OnBtnCLick", &CS::OnBtnCLick)},
      scene::TestedNames(scene::NameTest::kPressed, kRows, &WardrobeRow::pressed));
  return type;
}

void CharacterSelection::OnBtnCLick() {
  for (const WardrobeRow& row : kRows) {
    if (!PressedIs(row.pressed)) continue;
    if (row.tab != nullptr) {
      ShowTab(row);
      continue;
    }
    Choose(*this, row.first, row.index);
    if (row.second.items != nullptr) Choose(*this, row.second, row.index);
  }
}

void CharacterSelection::ShowTab(const WardrobeRow& row) {
  for (const Tab tab : kTabs)
    (this->*tab)->SetActive(tab == row.tab);
}

}  // namespace toyroom
