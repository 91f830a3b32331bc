#include "items/item_in_hand1.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "scene/carry.h"
#include "scene/match.h"
#include "scene/rows.h"

namespace toyroom {

// What a carried tool does beside following the pointer. `sepray` is the working sound and
// `spry` the working particle effect; pictures 1 and 2 are the images of the item's first and
// second child.
enum class ItemWork : unsigned char {
  kNone,
  kSoundOn,
  kSoundOff,
  kEffectOn,
  kEffectOff,
  kColliderOn,
  kTilt,
  kUntilt,
  kAnimatorOn,
  kAnimatorOff,
  kImageOn,
  kPicture1On,
  kPicture1Off,
  kPicture2On,
  kPicture2Off,
};

namespace {

// The pipe's and the hole's delayed steps; one spelling for each call and the handler it names.
constexpr std::string_view kPipeAnimation = "PipeAnimation";
constexpr std::string_view kPipeAnimation1 = "PipeAnimation1";
constexpr std::string_view kHoleTrue = "HoleTrue";

}  // namespace

enum class ItemContact : unsigned char {
  kStopContacts,
  kHandSnap,
  kBookSnap,
  kJoinOther,
  kUseUp,
  kHammer,
  kAxe,
  kMopOnP1,
  kMopOnP2,
  kMopOnP3,
  kHideShowClose,
  kHide,
  kShowClose,
  kShowOpen,
  kWaterPlant1,
  kWaterPlant2,
};

namespace {

using enum ItemWork;
using enum ItemContact;
using scene::Name;
using scene::Tag;

constexpr float kTiltDegrees = 60.0F;

struct CarriedRow {
  std::string_view name;
  std::array<ItemWork, 3> start;
  std::array<ItemWork, 3> move;
  std::array<ItemWork, 3> end;
};

// Keyed by the item's own name; any other item gets only the steps common to all. "feed" and
// "waterpot" turn their colliders back on because they water and feed while carried; every
// other tool touches nothing until it is dropped.
constexpr auto kCarriedRows = std::to_array<CarriedRow>({
    {"sepray", {kSoundOn}, {kEffectOn}, {kSoundOff, kEffectOff}},
    {"feed", {kSoundOn}, {kEffectOn, kColliderOn}, {kSoundOff, kEffectOff}},
    {"waterpot", {kSoundOn}, {kEffectOn, kTilt, kColliderOn}, {kSoundOff, kEffectOff, kUntilt}},
    {"moop", {kSoundOn}, {kEffectOn, kAnimatorOn}, {kAnimatorOff, kSoundOff, kEffectOff}},
    {"axe", {}, {kAnimatorOn}, {kAnimatorOff}},
    {"salt", {}, {kEffectOn, kTilt}, {kEffectOff, kUntilt}},
    {"book", {}, {kImageOn, kPicture1Off}, {}},
    {"fire", {kSoundOn}, {kPicture1Off, kPicture2On}, {kSoundOff, kPicture1On, kPicture2Off}},
});
// A row a carried tool, none twice.
static_assert(scene::DistinctCount(kCarriedRows, &CarriedRow::name) == kCarriedRows.size());
static_assert(kCarriedRows.size() == 8);

// "handcol" followed by the slot's number in decimal, 1 to 28, built here so that no name can
// be mistyped: "handcol05" or "handcol29" name no slot.
struct SlotName {
  std::array<char, 10> text{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {text.data(), size}; }
};

constexpr std::array<SlotName, ItemInHand1::kHandSlots> kSlotNames = [] {
  std::array<SlotName, ItemInHand1::kHandSlots> names{};
  constexpr std::string_view prefix = "handcol";
  for (std::size_t k = 0; k < names.size(); ++k) {
    SlotName& name = names[k];
    for (const char c : prefix) {
      name.text[name.size++] = c;
    }
    const std::size_t number = k + 1;
    if (number >= 10) name.text[name.size++] = static_cast<char>('0' + number / 10);
    name.text[name.size++] = static_cast<char>('0' + number % 10);
  }
  return names;
}();
static_assert(kSlotNames[0].view() == "handcol1");
static_assert(kSlotNames[9].view() == "handcol10");
static_assert(kSlotNames[27].view() == "handcol28");

constexpr auto kKeepApartRows = std::to_array<ItemContactRow>({
    {Tag("Player"), Name("item"), kStopContacts},
    {Tag("Player"), Tag("chair"), kStopContacts},
    {Tag("Player"), Tag("Player"), kStopContacts},
    {Tag("Player"), Name("layer"), kStopContacts},
});

// "collider" stands twice; the second re-parent finds the item already there.
constexpr auto kToolRows = std::to_array<ItemContactRow>({
    {Tag("Player"), Name("collider"), kJoinOther},
    {Name("axece"), Name("axe2"), kUseUp},
    {Name("axee"), Name("axe3"), kUseUp},
    {Name("hummer"), Name("hummer1"), kHammer},
    {Name("axe"), Name("axe1"), kAxe},
    {Name("moop"), Name("p1"), kMopOnP1},
    {Name("moop"), Name("p2"), kMopOnP2},
    {Name("moop"), Name("p3"), kMopOnP3},
    {Tag("Player"), Name("collider"), kJoinOther},
    {Name("pen"), Name("pen1"), kUseUp},
    {Name("grill-pan"), Name("brn"), kHideShowClose},
    {Name("fried"), Name("grill-pan"), kHideShowClose},
    {Name("2ND"), Name("distbin"), kHide},
    {Name("feed"), Name("p1"), kShowClose},
    {Name("feed"), Name("p2"), kShowOpen},
    {Name("waterpot"), Name("p1"), kWaterPlant1},
    {Name("waterpot"), Name("p2"), kWaterPlant2},
});
constexpr auto kRowPair = scene::OwnAndOther<ItemContactRow>;
static_assert(scene::DistinctCount(kKeepApartRows, kRowPair) == kKeepApartRows.size());
static_assert(scene::DistinctCount(kToolRows, kRowPair) == 16);
static_assert(kToolRows.size() == 16 + 1);

// Every row is tested on every contact, in this order: the keep-apart rows, a snap row for
// each hand slot tested by tag, the same by the name "book", then the tools.
constexpr auto kContactRows = [] {
  std::array<ItemContactRow, kKeepApartRows.size() + 2 * ItemInHand1::kHandSlots + kToolRows.size()>
      rows{};
  std::size_t at = 0;
  for (const ItemContactRow& row : kKeepApartRows) {
    rows[at++] = row;
  }
  for (std::size_t k = 0; k < ItemInHand1::kHandSlots; ++k) {
    rows[at++] = {Tag("Player"), Name(kSlotNames[k].view()), kHandSnap, k};
  }
  for (std::size_t k = 0; k < ItemInHand1::kHandSlots; ++k) {
    rows[at++] = {Name("book"), Name(kSlotNames[k].view()), kBookSnap, k};
  }
  for (const ItemContactRow& row : kToolRows) {
    rows[at++] = row;
  }
  return rows;
}();
static_assert(kContactRows.size() == 77);
static_assert(kContactRows[4].other == Name("handcol1") && kContactRows[4].data == 0);
static_assert(kContactRows[59].own == Name("book") && kContactRows[59].data == 27);
static_assert(kContactRows[60].act == kJoinOther && kContactRows[68].act == kJoinOther);

template <class Work>
void ForCarriedWork(std::string_view name, std::array<ItemWork, 3> CarriedRow::*phase,
                    Work&& work) {
  for (const CarriedRow& row : kCarriedRows) {
    if (row.name != name) continue;
    for (const ItemWork step : row.*phase) {
      if (step != kNone) work(step);
    }
  }
}

}  // namespace

const scene::ScriptType& ItemInHand1::Type() {
  using scene::Field;
  using scene::Handler;
  static const scene::ScriptType type = scene::ScriptType::Of<ItemInHand1>(
      "ItemInHand1", true,
      {
          scene::Slots(Field("hand", &ItemInHand1::hand, kHandSlots)),
          Field("parent", &ItemInHand1::parent),
          Field("parent1", &ItemInHand1::parent1),
          Field("close", &ItemInHand1::close),
          Field("open", &ItemInHand1::open),
          Field("plant1", &ItemInHand1::plant1),
          Field("plant2", &ItemInHand1::plant2),
          Field("water1", &ItemInHand1::water1),
          Field("water2", &ItemInHand1::water2),
          Field("water3", &ItemInHand1::water3),
          Field("rb", &ItemInHand1::rb),
          Field("take", &ItemInHand1::take),
          Field("sepray", &ItemInHand1::sepray),
          Field("spry", &ItemInHand1::spry),
      },
      {
          Handler(std::string(kPipeAnimation), &ItemInHand1::PipeAnimation),
          Handler(std::string(kPipeAnimation1), &ItemInHand1::PipeAnimation1),
          Handler(std::string(kHoleTrue), &ItemInHand1::HoleTrue),
      },
      scene::TestedOthers(kContactRows));
  return type;
}

void ItemInHand1::OnDragStart(const scene::PointerEvent& /*pointer*/) {
  take->Play();
  ForCarriedWork(object().name(), &CarriedRow::start, [this](ItemWork work) { Work(work); });
}

void ItemInHand1::OnDrag(const scene::PointerEvent& pointer) {
  scene::Object& item = object();
  scene::CarryTo(item, PointerWorld(pointer), rb, [&] {
    item.SetParent(*parent1);
    item.body().SetGravityScale(0.0F);
  });
  // The item has already left its slot above, so the slot it sat in counts as empty here.
  ReopenEmptyHands();
  ForCarriedWork(item.name(), &CarriedRow::move, [this](ItemWork work) { Work(work); });
}

void ItemInHand1::ReopenEmptyHands() {
  for (std::size_t i = 0; i < kHandSlots; ++i)
    scene::ReopenIfEmpty(hand[i]);
}

void ItemInHand1::OnDragEnd(const scene::PointerEvent& /*pointer*/) {
  scene::Object& item = object();
  item.boxCollider().SetEnabled(true);
  item.SetParent(*parent);
  rb->SetConstraints(scene::kFreezeRotation);
  // The item falls upright until it lands or a contact places it. A tool that touches while
  // carried (the feed, the watering pot) may have snapped into a hand on the last move: it
  // left that hand above, so it must fall again, and the hand takes the next item.
  item.body().SetType(scene::BodyType::kDynamic);
  item.body().SetGravityScale(1.0F);
  ReopenEmptyHands();
  ForCarriedWork(item.name(), &CarriedRow::end, [this](ItemWork work) { Work(work); });
}

void ItemInHand1::Work(ItemWork work) {
  scene::Object& item = object();
  switch (work) {
    case kNone:
      break;
    case kSoundOn:
      sepray->Play();
      break;
    case kSoundOff:
      sepray->Stop();
      break;
    case kEffectOn:
      spry->Play();
      break;
    case kEffectOff:
      spry->Stop();
      break;
    case kColliderOn:
      item.boxCollider().SetEnabled(true);
      break;
    case kTilt:
      item.SetLocalRotation(kTiltDegrees);
      break;
    case kUntilt:
      item.SetLocalRotation(0.0F);
      break;
    case kAnimatorOn:
      item.animator().SetEnabled(true);
      break;
    case kAnimatorOff:
      item.animator().SetEnabled(false);
      break;
    case kImageOn:
      item.image().SetEnabled(true);
      break;
    case kPicture1On:
      item.child(0).image().SetEnabled(true);
      break;
    case kPicture1Off:
      item.child(0).image().SetEnabled(false);
      break;
    case kPicture2On:
      item.child(1).image().SetEnabled(true);
      break;
    case kPicture2Off:
      item.child(1).image().SetEnabled(false);
      break;
  }
}

void ItemInHand1::OnContact(scene::Object& other) {
  // Hiding the item in one row does not end the contact: later rows still run.
  scene::ForEachMatchingRow(kContactRows, object(), other,
                            [&](const ItemContactRow& row) { Perform(row, other); });
}

bool ItemInHand1::SnapInto(scene::Object& slot) {
  scene::Object& item = object();
  item.SetParent(slot);
  item.SetLocalPosition({});
  item.body().SetType(scene::BodyType::kKinematic);
  rb->SetConstraints(scene::kFreezeAll);
  // A slot that already held an item keeps its collider as it was and makes no sound.
  if (slot.childCount() != 1) return false;
  slot.boxCollider().SetEnabled(false);
  take->Play();
  return true;
}

void ItemInHand1::UseUp() {
  object().SetActive(false);
  close->SetActive(false);
  open->SetActive(true);
}

void ItemInHand1::Perform(const ItemContactRow& row, scene::Object& other) {
  scene::Object& item = object();
  switch (row.act) {
    case kStopContacts:
      context().StopContacts(other.collider(), item.collider());
      break;
    case kHandSnap:
      SnapInto(hand[row.data]);
      break;
    case kBookSnap:
      // In a hand the book shows its first child's picture; carried, its own.
      if (SnapInto(hand[row.data])) {
        item.image().SetEnabled(false);
        item.child(0).image().SetEnabled(true);
      }
      break;
    case kJoinOther:
      item.SetParent(other);
      // It may have snapped into a hand in the same step; it lies on this instead, so it must
      // not stay pinned where the hand was, and that hand takes the next item.
      if (item.body().type() == scene::BodyType::kKinematic) {
        item.body().SetType(scene::BodyType::kDynamic);
        rb->SetConstraints(scene::kFreezeRotation);
        ReopenEmptyHands();
      }
      break;
    case kUseUp:
      UseUp();
      break;
    case kHammer:
      Invoke(kPipeAnimation1, 1.0);
      item.animator().SetEnabled(true);
      rb->SetConstraints(scene::kFreezeAll);
      break;
    case kAxe:
      // The axe keeps swinging after the pipe opens; its next release stops it.
      Invoke(kPipeAnimation, 3.0);
      item.animator().SetEnabled(true);
      break;
    case kMopOnP1:
      item.animator().SetEnabled(false);
      water1->animator().SetEnabled(true);
      break;
    case kMopOnP2:
      item.animator().SetEnabled(false);
      water2->animator().SetEnabled(true);
      break;
    case kMopOnP3:
      item.animator().SetEnabled(true);
      water3->animator().SetEnabled(true);
      break;
    case kHideShowClose:
      // As with the egg: the carried pan has the hob pan's name but cooks nothing.
      if (other.takesDrags()) break;
      item.SetActive(false);
      close->SetActive(true);
      break;
    case kHide:
      item.SetActive(false);
      break;
    case kShowClose:
      close->SetActive(true);
      break;
    case kShowOpen:
      open->SetActive(true);
      break;
    case kWaterPlant1:
      // Only ground that the feed has prepared grows a plant.
      if (close->activeInHierarchy()) plant1->SetActive(true);
      break;
    case kWaterPlant2:
      if (open->activeInHierarchy()) plant2->SetActive(true);
      break;
  }
}

void ItemInHand1::PipeAnimation() {
  close->SetActive(false);
  open->SetActive(true);
  plant1->animator().SetEnabled(true);
}

void ItemInHand1::PipeAnimation1() {
  close->SetActive(false);
  open->SetActive(true);
  plant1->animator().SetEnabled(true);
  Invoke(kHoleTrue, 3.0);
}

void ItemInHand1::HoleTrue() {
  open->SetActive(false);
  plant2->SetActive(true);
  object().animator().SetEnabled(false);
}

}  // namespace toyroom
