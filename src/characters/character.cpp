#include "characters/character.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "scene/carry.h"
#include "scene/contact_row.h"
#include "scene/counter.h"
#include "scene/match.h"
#include "scene/rows.h"

namespace toyroom {

namespace {

using scene::Object;
using scene::Vec3;
using C = Character;
using Target = scene::Ref<scene::Object> Character::*;
using Counter = std::int32_t Character::*;

// The chairs that the rows and the drag step index; the scene supplies at least this many.
constexpr std::size_t kChairs = 16;

// The play area a dragged member is kept inside, in world units.
constexpr float kLeft = -9.0F;
constexpr float kRight = 9.0F;
constexpr float kBottom = -3.4F;
constexpr float kTop = 3.5F;

// The beam's tilt while only one seesaw side is taken.
constexpr float kTilt = 20.0F;

// How small a member sits in a picture frame.
constexpr float kFrameScale = 0.7171603F;

using scene::Match;
using scene::Name;
using scene::Tag;

// --- Contact rows -------------------------------------------------------------------------

// A row tests the member's tag or name, and the other object's name or tag. Member tests: the tag
// of family members, and the names of the babies (names, not tags).
constexpr Match kPlayer = Tag("Player");
constexpr Match kBaby = Name("baby");
constexpr Match kBaby1 = Name("baby1");
constexpr Match kBaby2 = Name("baby2");
constexpr Match kBaby3 = Name("baby3");
constexpr Match kBaby4 = Name("baby4");

enum class Effect : std::uint8_t { kSeat, kFrame, kJoin, kStopContacts, kRideSlide };

// Where a member is seated: a slot field of the script or an entry of `chair`.
struct Slot {
  constexpr Slot() = default;
  constexpr Slot(Target slot) : field(slot) {}  // NOLINT: rows read like the table

  Target field = nullptr;  // null: the entry `chair` of `chair`
  std::size_t chair = 0;
};

constexpr Slot Chair(std::size_t index) {
  Slot slot;
  slot.chair = index;
  return slot;
}

// What a seat row does once its slot holds exactly one member.
enum class Full : std::uint8_t { kNothing, kShow, kPlay, kTilt };

struct WhenFull {
  Full kind = Full::kNothing;
  Target target = nullptr;
  std::string_view state;
  float degrees = 0.0F;
};

constexpr WhenFull Show(Target target) {
  return {Full::kShow, target, {}, 0.0F};
}
constexpr WhenFull Play(Target target, std::string_view state) {
  return {Full::kPlay, target, state, 0.0F};
}
constexpr WhenFull Tilt(float degrees) {
  return {Full::kTilt, &C::UpAndDown, {}, degrees};
}

constexpr WhenFull kTiltUp = Tilt(kTilt);
constexpr WhenFull kTiltDown = Tilt(-kTilt);
constexpr WhenFull kJumper = Play(&C::jumper, "jumper");
constexpr WhenFull kJumper2 = Play(&C::jumper2, "jumper2");
constexpr WhenFull kItem = Show(&C::item);
constexpr WhenFull kBlanket1 = Show(&C::blanket1);
constexpr WhenFull kBlanket2 = Show(&C::blanket2);

// A seat row's rotation: kept, or set to the row's angle.
struct Turn {
  bool turns = false;
  float degrees = 0.0F;
};

constexpr Turn kKeepTurn{};
constexpr Turn To(float degrees) {
  return {true, degrees};
}

enum class Posture : std::uint8_t { kKept, kSitting };
using enum Posture;

// The seesaw rows test both sides after seating, full or not.
enum class Then : std::uint8_t { kDone, kSeesawTest };
using enum Then;

}  // namespace

// Where and how a contact row puts the member; each effect reads only its own fields.
struct MemberPlacement {
  Slot slot = {};      // seat
  Vec3 at = {};        // seat, frame and ride: the local position
  float scale = 0.0F;  // seat; on a join, 0 keeps the scale
  Turn turn = {};
  Posture posture = kKept;
  WhenFull full = {};
  Then then = kDone;
  bool underParent = false;       // join: under `Parent` rather than the other object
  Target figure = nullptr;        // ride
  std::string_view handler = {};  // ride: the delayed call that ends it
  double delay = 0.0;
};

namespace {

// The own test is the member's: its tag, or a baby's name.
using ContactRow = scene::ContactRow<Effect, MemberPlacement>;

constexpr ContactRow Seat(Match member, Match other, Slot slot, Vec3 at, float scale, Turn turn,
                          Posture posture, WhenFull full = {}, Then then = kDone) {
  return {member, other, Effect::kSeat, {slot, at, scale, turn, posture, full, then}};
}

constexpr ContactRow Frame(Match member, Match other, Vec3 at) {
  ContactRow row{member, other, Effect::kFrame};
  row.data.at = at;
  return row;
}

constexpr ContactRow Join(Match member, Match other, float scale = 0.0F) {
  ContactRow row{member, other, Effect::kJoin};
  row.data.scale = scale;
  return row;
}

// Back under the resting parent, keeping the world position.
constexpr ContactRow Home(Match member, Match other) {
  ContactRow row{member, other, Effect::kJoin};
  row.data.underParent = true;
  return row;
}

constexpr ContactRow Stop(Match member, Match other) {
  return {member, other, Effect::kStopContacts};
}

constexpr ContactRow Ride(Match member, Match other, Target figure, Vec3 at,
                          std::string_view handler, double delay) {
  ContactRow row{member, other, Effect::kRideSlide};
  row.data.at = at;
  row.data.figure = figure;
  row.data.handler = handler;
  row.data.delay = delay;
  return row;
}

// Every row is tested on every contact, so a member that two rows match is placed twice and
// ends where the later one puts it (a "Player" named "baby1" in "bedch1" lies at the baby's
// place). "stand" and "chair7" share a chair, as do "Chair15" and "chair15"; "layer" joins twice.
constexpr auto kContactRows = std::to_array<ContactRow>({
    Seat(kPlayer, Name("side1"), &C::side1, {}, 0.9F, To(0), kSitting, kTiltUp, kSeesawTest),
    Seat(kPlayer, Name("side2"), &C::side2, {}, 0.9F, To(0), kSitting, kTiltDown, kSeesawTest),
    Seat(kPlayer, Name("jumper"), &C::jumperch, {}, 0.7F, kKeepTurn, kKept, kJumper),
    Seat(kPlayer, Name("jumper2"), &C::jumperch2, {}, 0.7F, kKeepTurn, kKept, kJumper2),
    Join(kPlayer, Name("layer")),
    Frame(kPlayer, Name("frame layer"), {26, 55, 0}),
    Frame(kBaby1, Name("frame layer"), {26, 115, 0}),
    Frame(kBaby2, Name("frame layer"), {26, 115, 0}),
    Frame(kBaby3, Name("frame layer"), {26, 115, 0}),
    Frame(kBaby4, Name("frame layer"), {26, 115, 0}),
    Home(kPlayer, Name("col")),
    Seat(kPlayer, Name("chair1"), Chair(0), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("chair2"), Chair(1), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("chair3"), Chair(2), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("chair4"), Chair(3), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("chair5"), Chair(4), {}, 0.9F, kKeepTurn, kSitting, kItem),
    Seat(kPlayer, Name("chair6"), Chair(5), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("chair7"), Chair(6), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("stand"), Chair(6), {}, 0.9F, kKeepTurn, kKept),
    Seat(kPlayer, Name("chair8"), Chair(7), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("chair9"), Chair(8), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("chair10"), Chair(9), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("chair11"), Chair(10), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("chair12"), Chair(11), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("chair13"), Chair(12), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("chair14"), Chair(13), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("chair15"), Chair(14), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("chair16"), Chair(15), {}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("Chair15"), Chair(14), {0, -60, 0}, 0.9F, kKeepTurn, kSitting),
    Seat(kPlayer, Name("bedch1"), &C::bedch1, {-42, 15, 0}, 0.9F, To(80), kKept, kBlanket1),
    Seat(kPlayer, Name("bedch2"), &C::bedch2, {-42, 15, 0}, 0.9F, To(80), kKept, kBlanket2),
    Seat(kBaby1, Name("bedch1"), &C::bedch1, {-87, 23, 0}, 0.9F, To(80), kKept, kBlanket1),
    Seat(kBaby1, Name("bedch2"), &C::bedch2, {-87, 23, 0}, 0.9F, To(80), kKept, kBlanket2),
    Seat(kBaby2, Name("bedch1"), &C::bedch1, {-87, 23, 0}, 0.9F, To(80), kKept, kBlanket1),
    Seat(kBaby2, Name("bedch2"), &C::bedch2, {-87, 23, 0}, 0.9F, To(80), kKept, kBlanket2),
    Seat(kBaby3, Name("bedch1"), &C::bedch1, {-87, 23, 0}, 0.9F, To(80), kKept, kBlanket1),
    Seat(kBaby3, Name("bedch2"), &C::bedch2, {-87, 23, 0}, 0.9F, To(80), kKept, kBlanket2),
    Seat(kBaby4, Name("bedch1"), &C::bedch1, {-87, 23, 0}, 0.9F, To(80), kKept, kBlanket1),
    Seat(kBaby4, Name("bedch2"), &C::bedch2, {-87, 23, 0}, 0.9F, To(80), kKept, kBlanket2),
    Seat(kPlayer, Name("Bedch1"), &C::bedch1, {-67, -21, 0}, 0.812493F, To(-80), kKept, kBlanket1),
    Seat(kPlayer, Name("Bedch2"), &C::bedch2, {6, -18, 0}, 0.812493F, To(-80), kKept, kBlanket2),
    Seat(kBaby1, Name("Bedch1"), &C::bedch1, {-32, 0, 0}, 0.9F, To(-80), kKept, kBlanket1),
    Seat(kBaby1, Name("Bedch2"), &C::bedch2, {67, 0, 0}, 0.9F, To(-80), kKept, kBlanket2),
    Seat(kBaby2, Name("Bedch1"), &C::bedch1, {-32, 0, 0}, 0.9F, To(-80), kKept, kBlanket1),
    Seat(kBaby2, Name("Bedch2"), &C::bedch2, {67, 0, 0}, 0.9F, To(-80), kKept, kBlanket2),
    Seat(kBaby3, Name("Bedch1"), &C::bedch1, {-32, 0, 0}, 0.9F, To(-80), kKept, kBlanket1),
    Seat(kBaby3, Name("Bedch2"), &C::bedch2, {67, 0, 0}, 0.9F, To(-80), kKept, kBlanket2),
    Seat(kBaby4, Name("Bedch1"), &C::bedch1, {-32, 0, 0}, 0.9F, To(-80), kKept, kBlanket1),
    Seat(kBaby4, Name("Bedch2"), &C::bedch2, {67, 0, 0}, 0.9F, To(-80), kKept, kBlanket2),
    Join(kPlayer, Name("layer")),
    Join(kPlayer, Name("layer1"), 0.5757399F),
    Stop(kPlayer, Tag("Finish")),
    Stop(kPlayer, Tag("item collider")),
    Stop(kPlayer, Tag("eat")),
    Stop(kPlayer, Tag("item")),
    Stop(kPlayer, Tag("Player")),
    Stop(kPlayer, Tag("col")),
    Stop(kBaby, Tag("Finish")),
    Stop(kBaby, Tag("eat")),
    Stop(kBaby, Tag("item")),
    Stop(kBaby, Tag("Player")),
    Stop(kBaby, Tag("col")),
    Ride(kPlayer, Name("slide"), &C::slidech1, {0, 0, 0}, "SlideCharacterFalse", 1.5),
    Ride(kPlayer, Name("slide1"), &C::slidech1, {-2213, -211, 0}, "SlideCharacterFalse", 2.0),
    Ride(kPlayer, Name("slide2"), &C::slidech2, {-904, -211, 0}, "Slide2CharacterFalse", 2.0),
    Ride(kPlayer, Name("slide3"), &C::slidech3, {-2052, -211, 0}, "Slide3CharacterFalse", 2.0),
});
// "layer" joins twice; every other (member, other) pair has one row.
static_assert(scene::DistinctCount(kContactRows, scene::OwnAndOther<ContactRow>) == 65);
static_assert(kContactRows.size() == 65 + 1);
// Every chair of `chair` has a row that seats a member in it.
static_assert(scene::DistinctCount(kContactRows, [](const ContactRow& row) {
                return row.act == Effect::kSeat && row.data.slot.field == nullptr
                           ? row.data.slot.chair
                           : kChairs;
              }) == kChairs + 1);

// --- Family chooser -----------------------------------------------------------------------

enum class Press : std::uint8_t { kPanel, kGroup, kMain, kBack };

}  // namespace

struct ChooserGroup {
  Target grid;
  Counter counter;
  Target icon;
  Target content;
};

namespace {

// Boys, girls, baby boy, baby girl: the order in which a group press sets the grids' shown
// state and disables the other icons.
constexpr auto kGroups = std::to_array<ChooserGroup>({
    {&C::boygrid, &C::count1, &C::icon1, &C::item1},
    {&C::girlgrid, &C::count2, &C::icon2, &C::item2},
    {&C::baby1grid, &C::count3, &C::icon3, &C::item3},
    {&C::baby2grid, &C::count4, &C::icon4, &C::item4},
});

struct ChooserRow {
  std::string_view pressed;
  Press press;
  std::size_t group = 0;
};

constexpr auto kChooserRows = std::to_array<ChooserRow>({
    {"Button", Press::kPanel},
    {"boys", Press::kGroup, 0},
    {"girls", Press::kGroup, 1},
    {"baby boy", Press::kGroup, 2},
    {"baby girl", Press::kGroup, 3},
    {"main", Press::kMain},
    {"back", Press::kBack},
});
static_assert(scene::DistinctCount(kChooserRows, &ChooserRow::pressed) == kChooserRows.size());
static_assert(scene::CountIf(kChooserRows, [](const ChooserRow& row) {
                return row.press == Press::kGroup;
              }) == kGroups.size());
static_assert(scene::DistinctCount(kChooserRows,
                                   [](const ChooserRow& row) {
                                     return row.press == Press::kGroup ? row.group : kGroups.size();
                                   }) == kGroups.size() + 1,
              "a group row a group");

// Closing by a group's second press or by "back" re-enables the icons starting from the
// girls'; a drag closes in plain order.
constexpr auto kIconsOnClose = std::to_array<Target>({&C::icon2, &C::icon3, &C::icon4, &C::icon1});
constexpr auto kIconsOnDrag = std::to_array<Target>({&C::icon1, &C::icon2, &C::icon3, &C::icon4});
constexpr auto kGridsOnBack =
    std::to_array<Target>({&C::baby2grid, &C::baby1grid, &C::girlgrid, &C::boygrid});
constexpr auto kGridsOnDrag =
    std::to_array<Target>({&C::boygrid, &C::girlgrid, &C::baby1grid, &C::baby2grid});
constexpr auto kContentOnDrag = std::to_array<Target>({&C::item2, &C::item1, &C::item3, &C::item4});
// Each list names every group's object once.
static_assert([] {
  for (const auto& list :
       {kIconsOnClose, kIconsOnDrag, kGridsOnBack, kGridsOnDrag, kContentOnDrag}) {
    if (list.size() != kGroups.size()) return false;
    if (scene::DistinctCount(list, [](Target t) { return t; }) != kGroups.size()) return false;
  }
  return true;
}());

}  // namespace

namespace {

// The names the rows compare with: pressed controls of the chooser, other objects' names and
// tags of the contact rows, each once.
std::vector<scene::TestedName> TestedNames() {
  std::vector<scene::TestedName> names =
      scene::TestedNames(scene::NameTest::kPressed, kChooserRows, &ChooserRow::pressed);
  scene::AddTestedOthers(names, kContactRows, &ContactRow::other);
  return names;
}

}  // namespace

const scene::ScriptType& Character::Type() {
  using scene::Field;
  using scene::Slots;
  static const scene::ScriptType type = scene::ScriptType::Of<Character>(
      "Character", true,
      {
          Field("rb", &C::rb),
          Field("Parent", &C::Parent),
          Field("Parent1", &C::Parent1),
          Field("sitting", &C::sitting),
          Field("stand", &C::stand),
          Field("grid", &C::grid),
          Field("boygrid", &C::boygrid),
          Field("girlgrid", &C::girlgrid),
          Field("baby1grid", &C::baby1grid),
          Field("baby2grid", &C::baby2grid),
          Field("main", &C::main),
          Field("back", &C::back),
          Slots(Field("bedch1", &C::bedch1)),
          Slots(Field("bedch2", &C::bedch2)),
          Field("item", &C::item),
          Field("bg", &C::bg),
          Field("item1", &C::item1),
          Field("item2", &C::item2),
          Field("item3", &C::item3),
          Field("item4", &C::item4),
          Field("icon1", &C::icon1),
          Field("icon2", &C::icon2),
          Field("icon3", &C::icon3),
          Field("icon4", &C::icon4),
          Field("blanket1", &C::blanket1),
          Field("blanket2", &C::blanket2),
          Slots(Field("liftch", &C::liftch)),
          Field("jumper", &C::jumper),
          Slots(Field("jumperch", &C::jumperch)),
          Field("jumper2", &C::jumper2),
          Slots(Field("jumperch2", &C::jumperch2)),
          Field("slidech1", &C::slidech1),
          Field("slidech2", &C::slidech2),
          Field("slidech3", &C::slidech3),
          Slots(Field("side1", &C::side1)),
          Slots(Field("side2", &C::side2)),
          Field("UpAndDown", &C::UpAndDown),
          Slots(Field("chair", &C::chair, kChairs)),
          Field("count", &C::count),
          Field("count1", &C::count1),
          Field("count2", &C::count2),
          Field("count3", &C::count3),
          Field("count4", &C::count4),
          Field("count5", &C::count5),
      },
      {
          scene::PressHandler("OnbtnClick", &C::OnbtnClick),
          scene::Handler("SlideCharacterFalse", &C::SlideCharacterFalse),
          scene::Handler("Slide2CharacterFalse", &C::Slide2CharacterFalse),
          scene::Handler("Slide3CharacterFalse", &C::Slide3CharacterFalse),
      },
      TestedNames());
  return type;
}

// --- Dragging -----------------------------------------------------------------------------

void Character::OnDrag(const scene::PointerEvent& pointer) {
  FollowAndHold(pointer);
  FreeEmptySlots();
  BalanceSeesaw();
  ResetGroupCounters();
  CloseOpenGroup();
}

void Character::FollowAndHold(const scene::PointerEvent& pointer) {
  Object& self = object();
  scene::CarryTo(self, PointerWorld(pointer), rb, [&] {
    // No fall while the finger holds it.
    self.body().SetGravityScale(0.0F);
    // Lifting it out of its parent is what empties a seat it sat in.
    self.SetParent(*Parent1);
    self.SetLocalScale(1.0F);
    Vec3 at = self.position();
    at.x = std::clamp(at.x, kLeft, kRight);
    at.y = std::clamp(at.y, kBottom, kTop);
    self.SetPosition(at);
    self.SetLocalRotation(0.0F);
  });
  sitting->SetActive(false);
  stand->SetActive(true);
  grid->SetActive(false);
  count = 0;
}

void Character::FreeEmptySlots() {
  using scene::ReopenIfEmpty;
  for (std::size_t i = 0; i < kChairs; ++i)
    ReopenIfEmpty(chair[i]);
  ReopenIfEmpty(*liftch);
  if (ReopenIfEmpty(*bedch1)) blanket1->SetActive(false);
  if (ReopenIfEmpty(*bedch2)) blanket2->SetActive(false);
  if (ReopenIfEmpty(*jumperch)) jumper->animator().Play("jumper1");
  if (ReopenIfEmpty(*jumperch2)) jumper2->animator().Play("jumper1");
}

void Character::BalanceSeesaw() {
  // The beam rocks only while both sides are taken; with one side left it leans to it.
  if (side1->childCount() == 0) {
    side1->boxCollider().SetEnabled(true);
    UpAndDown->animator().SetEnabled(false);
    if (side2->childCount() == 1) UpAndDown->SetLocalRotation(-kTilt);
    if (side2->childCount() == 0 && side1->childCount() == 0) UpAndDown->SetLocalRotation(0.0F);
  }
  if (side2->childCount() == 0) {
    side2->boxCollider().SetEnabled(true);
    UpAndDown->animator().SetEnabled(false);
    if (side1->childCount() == 1) UpAndDown->SetLocalRotation(kTilt);
    if (side1->childCount() == 0 && side2->childCount() == 0) UpAndDown->SetLocalRotation(0.0F);
  }
}

void Character::ResetGroupCounters() {
  count1 = 0;
  count2 = 0;
  count3 = 0;
  count4 = 0;
}

void Character::CloseOpenGroup() {
  // The content objects tell whether a group is open on screen, whichever instance opened it.
  const bool open = item1->activeInHierarchy() || item2->activeInHierarchy() ||
                    item3->activeInHierarchy() || item4->activeInHierarchy();
  if (!open) return;
  for (const Target each : kGridsOnDrag)
    (this->*each)->animator().Play("grid2");
  bg->animator().Play("bg2");
  back->SetActive(false);
  for (const Target icon : kIconsOnDrag)
    (this->*icon)->button().SetEnabled(true);
  ResetGroupCounters();
  for (const Target content : kContentOnDrag)
    (this->*content)->SetActive(false);
}

void Character::OnDragEnd(const scene::PointerEvent& /*pointer*/) {
  Object& self = object();
  self.boxCollider().SetEnabled(true);
  // Still dynamic with rotation frozen, so it falls upright until a contact places it.
  self.body().SetGravityScale(1.0F);
  self.SetParent(*Parent);
  self.BringToFront();
}

// --- Placement on contact -----------------------------------------------------------------

void Character::OnContact(Object& other) {
  scene::ForEachMatchingRow(kContactRows, object(), other, [&](const ContactRow& row) {
    switch (row.act) {
      case Effect::kSeat:
        SeatIn(row.data);
        break;
      case Effect::kFrame:
        PlaceInFrame(row.data, other);
        break;
      case Effect::kJoin:
        JoinUnder(row.data, other);
        break;
      case Effect::kStopContacts:
        context().StopContacts(other.collider(), object().collider());
        break;
      case Effect::kRideSlide:
        StartRide(row.data);
        break;
    }
  });
}

void Character::SeatIn(const MemberPlacement& place) {
  Object& slot = place.slot.field != nullptr ? *(this->*place.slot.field) : chair[place.slot.chair];
  Object& self = object();
  self.SetParent(slot);
  self.SetLocalPosition(place.at);
  self.SetLocalScale(place.scale);
  if (place.turn.turns) self.SetLocalRotation(place.turn.degrees);
  if (place.posture == kSitting) {
    sitting->SetActive(true);
    stand->SetActive(false);
  }
  rb->SetConstraints(scene::kFreezeAll);
  // Seated, it takes part in no contacts until it is dragged out again.
  self.boxCollider().SetEnabled(false);
  // Only the first occupant closes the slot; one that got in beside it changes nothing.
  if (slot.childCount() == 1) {
    slot.boxCollider().SetEnabled(false);
    switch (place.full.kind) {
      case Full::kNothing:
        break;
      case Full::kShow:
        (this->*place.full.target)->SetActive(true);
        break;
      case Full::kPlay:
        (this->*place.full.target)->animator().Play(place.full.state);
        break;
      case Full::kTilt:
        (this->*place.full.target)->SetLocalRotation(place.full.degrees);
        break;
    }
  }
  if (place.then == kSeesawTest && side1->childCount() == 1 && side2->childCount() == 1) {
    UpAndDown->animator().SetEnabled(true);
  }
}

void Character::PlaceInFrame(const MemberPlacement& place, Object& other) {
  Object& self = object();
  self.SetParent(other);
  rb->SetConstraints(scene::kFreezeAll);
  self.SetLocalPosition(place.at);
  self.SetLocalScale(kFrameScale);
}

void Character::JoinUnder(const MemberPlacement& place, Object& other) {
  Object& self = object();
  self.SetParent(place.underParent ? *Parent : other);
  if (place.scale != 0.0F) self.SetLocalScale(place.scale);
}

void Character::StartRide(const MemberPlacement& place) {
  // The figure rides in the member's place; the body is left as it was, so the member falls
  // again from the slide's end once it is back.
  Object& self = object();
  self.SetActive(false);
  (this->*place.figure)->SetActive(true);
  self.SetLocalPosition(place.at);
  Invoke(place.handler, place.delay);
}

void Character::EndRide(const scene::Ref<scene::Object>& figure) {
  object().SetActive(true);
  figure->SetActive(false);
}

void Character::SlideCharacterFalse() {
  EndRide(slidech1);
}
void Character::Slide2CharacterFalse() {
  EndRide(slidech2);
}
void Character::Slide3CharacterFalse() {
  EndRide(slidech3);
}

// --- Family chooser -----------------------------------------------------------------------

void Character::OnbtnClick() {
  for (const ChooserRow& row : kChooserRows) {
    if (!PressedIs(row.pressed)) continue;
    switch (row.press) {
      case Press::kPanel:
        scene::Counter(count).Toggle([this] { grid->SetActive(true); },
                                     [this] { grid->SetActive(false); });
        break;
      case Press::kGroup:
        GroupPress(kGroups[row.group]);
        break;
      case Press::kMain:
        scene::Counter(count5).Toggle([this] { main->animator().Play("main1"); },
                                      [this] { main->animator().Play("main2"); });
        break;
      case Press::kBack:
        BackPress();
        break;
    }
  }
}

void Character::GroupPress(const ChooserGroup& group) {
  for (const ChooserGroup& each : kGroups)
    (this->*each.grid)->SetActive(&each == &group);
  for (const ChooserGroup& each : kGroups) {
    if (&each != &group) this->*each.counter = 0;
  }
  scene::Counter presses(this->*group.counter);
  presses.Toggle(
      [&] {
        (this->*group.grid)->animator().Play("grid1");
        bg->animator().Play("bg1");
        // Its own icon stays enabled so that a second press closes the group.
        for (const ChooserGroup& each : kGroups) {
          if (&each != &group) (this->*each.icon)->button().SetEnabled(false);
        }
        back->SetActive(true);
        (this->*group.content)->SetActive(true);
      },
      [&] {
        (this->*group.grid)->animator().Play("grid2");
        bg->animator().Play("bg2");
        EnableAllIcons();
        this->*group.counter = 0;
        (this->*group.content)->SetActive(false);
      });
}

void Character::BackPress() {
  // The content and the grids' shown state stay; only the animations close.
  back->SetActive(false);
  for (const Target each : kGridsOnBack)
    (this->*each)->animator().Play("grid2");
  bg->animator().Play("bg2");
  EnableAllIcons();
  ResetGroupCounters();
}

void Character::EnableAllIcons() {
  for (const Target icon : kIconsOnClose)
    (this->*icon)->button().SetEnabled(true);
}

}  // namespace toyroom
