/*
 * Checks the ItemInHand1 script on items in a HandRoom: what a drag does from start to release,
 * how contacts snap items into hand slots or set tools to work, and what scheduled calls change
 * later. Tests send pointer events, contacts and time steps through TestWorld, then compare the
 * trace in exact order or read object state. A move takes an item from /shelf to /carried and a
 * release brings it back, and the paths in the expected lines follow it. Doors, plants, water and
 * slots are shared by the items of a room, so one tool's effect can be another tool's
 * precondition.
 */
#include "items/item_in_hand1.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "hand_room.h"
#include "support/test_world.h"

namespace toyroom {
namespace {

using testing::HandRoom;
using testing::TestWorld;
using Lines = std::vector<std::string>;

// Screen (712, 216) is world (1, 2) at the pointer's depth of 100 in front of the camera.
constexpr float kPointerX = 712.0F;
constexpr float kPointerY = 216.0F;

// What every drag move does to an item at `path` before its own work: follow the pointer, go
// under "/carried", float, pin the rotation, and open every empty hand slot, all 28 in order.
Lines CommonMove(const std::string& name) {
  // A trace line carries the path the item has when the line is written. Position and collider are
  // therefore logged under /shelf, before the parent change, and the rest under /carried. The list
  // fits a first move from the shelf; a second move would already start under /carried.
  const std::string carried = "/carried/" + name;
  Lines lines{"position /shelf/" + name + " (1, 2, 90)",
              "collider /shelf/" + name + " off",
              "parent " + carried + " -> /carried",
              "gravity " + carried + " 0",
              "bodytype " + carried + " dynamic",
              "front " + carried,
              "constraints " + carried + " 4"};
  // Holds while the slots are empty, as an occupied one stays shut. The 28 has to agree with
  // ItemInHand1::kHandSlots, which sizes the room's slot array.
  for (int k = 1; k <= 28; ++k)
    lines.push_back("collider /hands/handcol" + std::to_string(k) + " on");
  return lines;
}

// What every release does before the item's own work: touch again, go back under "/shelf",
// fall upright as a dynamic body (a hand it snapped into on the last move lets it go), and
// open every empty hand slot again.
Lines CommonRelease(const std::string& name) {
  // The collider line comes before the parent change, so it still reads /carried. Constraints 4
  // blocks rotation but lets the body fall, where a hand slot writes 7 to freeze it fully.
  Lines lines{"collider /carried/" + name + " on", "parent /shelf/" + name + " -> /shelf",
              "constraints /shelf/" + name + " 4", "bodytype /shelf/" + name + " dynamic",
              "gravity /shelf/" + name + " 1"};
  for (int k = 1; k <= 28; ++k)
    lines.push_back("collider /hands/handcol" + std::to_string(k) + " on");
  return lines;
}

// `head` is a copy that gets extended, so callers can pass braced lists or nest calls without
// changing a list they use again, such as `snap` in the book test.
Lines Concat(Lines head, const Lines& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

class ItemInHand1Test : public ::testing::Test {
 protected:
  // Has to be declared before `room`, which keeps a reference to it: members are built in
  // declaration order and destroyed in reverse.
  TestWorld world;
  HandRoom room{world};
};

// ---------------------------------------------------------------------------------------------
// Dragging

struct CarriedCase {
  // Becomes part of the test's name, where googletest accepts letters, digits and underscores.
  // That is why it is kept apart from `name`, which may hold a space, as in "axe ".
  const char* label;
  const char* name;
  Lines start;  // after the pick-up sound
  Lines move;   // after the common steps; paths under /carried
  Lines end;    // after the common steps; paths under /shelf
};

void PrintTo(const CarriedCase& c, std::ostream* out) {
  *out << c.label;
}

class CarriedWorkTest : public ::testing::TestWithParam<CarriedCase> {};

// Runs one whole drag in one world and drains the trace after each phase, so a step that slips
// into the wrong phase fails there. The pointer stays at one point, so the item must still be at
// the same world point after the release.
TEST_P(CarriedWorkTest, StartMoveAndReleaseDoTheCommonStepsThenTheItemsOwnWorkInOrder) {
  const CarriedCase& c = GetParam();
  TestWorld world;
  HandRoom room{world};
  scene::Object& item = room.Item(c.name).object();
  // An offset parent tells world position from local position: for world x 1 under a parent at x
  // 3, the item needs local x -2. With /carried at the origin, a move that mixed up the two would
  // pass.
  room.carried->SetLocalPosition({3.0F, 0.0F, 0.0F});
  // With a child already there, being last means something; an item alone under /carried would be
  // last in any case.
  world.Add("already carried", room.carried);
  // Kinematic is how a hand slot leaves a body, so the dynamic type at the end has to come from
  // the drag. The clear below drops the lines of this preparation.
  item.body().SetType(scene::BodyType::kKinematic);
  world.trace.Clear();

  world.DragStart(item, kPointerX, kPointerY);
  EXPECT_EQ(room.Effects(), Concat({"sound /take play"}, c.start));

  world.Drag(item, kPointerX, kPointerY);
  EXPECT_EQ(room.Effects(), Concat(CommonMove(c.name), c.move));
  EXPECT_EQ(item.parent(), room.carried);
  EXPECT_EQ(room.carried->children().back(), &item) << "drawn over what else is carried";
  EXPECT_EQ(item.position(), (scene::Vec3{1.0F, 2.0F, 90.0F})) << "the world point is kept";

  world.DragEnd(item, kPointerX, kPointerY);
  EXPECT_EQ(room.Effects(), Concat(CommonRelease(c.name), c.end));
  EXPECT_EQ(item.parent(), room.shelf);
  EXPECT_EQ(item.position(), (scene::Vec3{1.0F, 2.0F, 90.0F}))
      << "it falls from where it was let go";
  EXPECT_EQ(item.body().type(), scene::BodyType::kDynamic);
}

// The common steps switch the collider off, and feed and waterpot switch it on again at the end of
// their move, so these two can touch targets while carried. The others in this table stay
// untouchable until the release. The book has no release lines because it keeps the pictures that
// the move set.
INSTANTIATE_TEST_SUITE_P(
    Items, CarriedWorkTest,
    ::testing::Values(
        CarriedCase{"sepray",
                    "sepray",
                    {"sound /sepray play"},
                    {"particles /spry play"},
                    {"sound /sepray stop", "particles /spry stop"}},
        CarriedCase{"feed",
                    "feed",
                    {"sound /sepray play"},
                    {"particles /spry play", "collider /carried/feed on"},
                    {"sound /sepray stop", "particles /spry stop"}},
        CarriedCase{"waterpot",
                    "waterpot",
                    {"sound /sepray play"},
                    {"particles /spry play", "rotation /carried/waterpot 60",
                     "collider /carried/waterpot on"},
                    {"sound /sepray stop", "particles /spry stop", "rotation /shelf/waterpot 0"}},
        CarriedCase{"moop",
                    "moop",
                    {"sound /sepray play"},
                    {"particles /spry play", "animator /carried/moop on"},
                    {"animator /shelf/moop off", "sound /sepray stop", "particles /spry stop"}},
        CarriedCase{"axe", "axe", {}, {"animator /carried/axe on"}, {"animator /shelf/axe off"}},
        CarriedCase{"salt",
                    "salt",
                    {},
                    {"particles /spry play", "rotation /carried/salt 60"},
                    {"particles /spry stop", "rotation /shelf/salt 0"}},
        CarriedCase{
            "book", "book", {}, {"image /carried/book on", "image /carried/book/picture1 off"}, {}},
        CarriedCase{"fire",
                    "fire",
                    {"sound /sepray play"},
                    {"image /carried/fire/picture1 off", "image /carried/fire/picture2 on"},
                    {"sound /sepray stop", "image /shelf/fire/picture1 on",
                     "image /shelf/fire/picture2 off"}},
        // Any other name gets the common steps only; names are compared exactly.
        CarriedCase{"other_item", "toy", {}, {}, {}},
        CarriedCase{"Waterpot", "Waterpot", {}, {}, {}},
        CarriedCase{"axe_with_space", "axe ", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// Target names count from 1 and the array from 0: "handcol5" is slots[4], "handcol6" is slots[5].
// The drag start does not reparent the toy, so its slot is still occupied and shut. The move takes
// the toy out before it opens the empty slots, which frees slot 4 in that same move and passes
// over the doll's.
TEST_F(ItemInHand1Test, DraggingAnItemOutOfItsSlotFreesThatSlotAtOnceWhileAnOccupiedSlotStaysShut) {
  ItemInHand1& held = room.Item("toy", "Player");
  ItemInHand1& other = room.Item("doll", "Player");
  world.Contact(held.object(), room.Target("handcol5"));
  world.Contact(other.object(), room.Target("handcol6"));
  ASSERT_EQ(held.object().parent(), room.slots[4]);
  ASSERT_FALSE(room.slots[4]->findCollider()->enabled());
  ASSERT_FALSE(room.slots[5]->findCollider()->enabled());

  world.DragStart(held.object(), kPointerX, kPointerY);
  EXPECT_FALSE(room.slots[4]->findCollider()->enabled()) << "a drag start leaves the slot alone";
  world.Drag(held.object(), kPointerX, kPointerY);
  EXPECT_TRUE(room.slots[4]->findCollider()->enabled()) << "left in this same move";
  EXPECT_FALSE(room.slots[5]->findCollider()->enabled()) << "still holds the doll";
  EXPECT_EQ(other.object().parent(), room.slots[5]);

  world.DragEnd(held.object(), kPointerX, kPointerY);
  EXPECT_TRUE(room.slots[4]->findCollider()->enabled());
  EXPECT_FALSE(room.slots[5]->findCollider()->enabled());
}

// The second move shows that the tilt is set and not added: the angle stays 60 instead of growing
// to 120. The collider is on again after each move, which lets the contact below reach the pot.
TEST_F(ItemInHand1Test, CarriedWaterpotStaysTiltedAndWatersUntilItsReleaseStraightensIt) {
  ItemInHand1& pot = room.Item("waterpot");
  scene::Object& p1 = room.Target("p1");
  world.DragStart(pot.object(), kPointerX, kPointerY);
  world.Drag(pot.object(), kPointerX, kPointerY);
  world.Drag(pot.object(), kPointerX + 10.0F, kPointerY);
  EXPECT_FLOAT_EQ(pot.object().localRotation(), 60.0F);
  EXPECT_TRUE(pot.object().findCollider()->enabled());

  // The pot's p1 row also needs /close to be active, and HandRoom leaves it so.
  world.Contact(pot.object(), p1);
  EXPECT_TRUE(room.plant1->activeSelf()) << "the touch reaches the pot while it is carried";

  world.DragEnd(pot.object(), kPointerX, kPointerY);
  EXPECT_FLOAT_EQ(pot.object().localRotation(), 0.0F);
}

// The axe swings while carried, but its collider is off, so the contact schedules nothing. Reading
// the queue, 0 calls and then 1, shows whether a contact took hold without waiting three seconds
// for its effect.
TEST_F(ItemInHand1Test, CarriedAxeTouchesNothingUntilReleasedAndItsSwingStopsThen) {
  ItemInHand1& axe = room.Item("axe");
  scene::Object& log = room.Target("axe1");
  world.DragStart(axe.object(), kPointerX, kPointerY);
  world.Drag(axe.object(), kPointerX, kPointerY);
  world.Contact(axe.object(), log);
  EXPECT_EQ(world.scene().scheduler().pendingCalls(), 0U) << "its collider is off while carried";
  EXPECT_TRUE(axe.object().findAnimator()->enabled());

  world.DragEnd(axe.object(), kPointerX, kPointerY);
  EXPECT_FALSE(axe.object().findAnimator()->enabled());
  world.Contact(axe.object(), log);
  EXPECT_EQ(world.scene().scheduler().pendingCalls(), 1U);
}

// ---------------------------------------------------------------------------------------------
// Hand slots

struct SlotCase {
  const char* target;
  // The target's number minus one, so "handcol28" gives 27, the last entry of the array.
  int slot;  // index into `hand`, -1 for none
};

void PrintTo(const SlotCase& c, std::ostream* out) {
  *out << '"' << c.target << '"';
}

class HandSlotTest : public ::testing::TestWithParam<SlotCase> {};

// The Player tag and the name "book" are each enough for a snap, so every target is tried with one
// holder of each kind, in a new world so that no slot is occupied beforehand.
TEST_P(HandSlotTest, ThePlayerTagAndTheBookNameSnapIntoTheSlotThatTheTargetsNumberPicks) {
  const SlotCase& c = GetParam();
  struct Holder {
    const char* name;
    const char* tag;
    bool book;
  };
  for (const Holder& holder : {Holder{"toy", "Player", false}, Holder{"book", "Untagged", true}}) {
    SCOPED_TRACE(holder.name);
    TestWorld world;
    HandRoom room{world};
    ItemInHand1& item = room.Item(holder.name, holder.tag);
    // Away from the origin, so that local (0, 0, 0) after the snap shows that the item was moved
    // into the slot.
    item.object().SetLocalPosition({1.0F, 2.0F, 0.0F});
    scene::Object& target = room.Target(c.target);
    world.trace.Clear();

    world.Contact(item.object(), target);
    if (c.slot < 0) {
      EXPECT_EQ(item.object().parent(), room.shelf);
      EXPECT_EQ(room.Effects(), Lines{});
      // Goes on to the next holder instead of returning, so that the book is also tried against a
      // target that picks no slot.
      continue;
    }
    scene::Object& slot = *room.slots[static_cast<std::size_t>(c.slot)];
    EXPECT_EQ(item.object().parent(), &slot);
    EXPECT_EQ(item.object().localPosition(), (scene::Vec3{}));
    EXPECT_EQ(item.object().body().type(), scene::BodyType::kKinematic);
    EXPECT_EQ(item.object().body().constraints(), scene::kFreezeAll);
    EXPECT_FALSE(slot.findCollider()->enabled());
    EXPECT_EQ(world.trace.Count("sound /take play"), 1U);
    // The toy keeps its own image, while the book switches its own off and shows picture1. That
    // child is on for both holders, because nothing has switched it off for the toy.
    EXPECT_EQ(item.object().findImage()->enabled(), !holder.book) << "a held book shows its child";
    EXPECT_TRUE(item.object().child(0).findImage()->enabled());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, HandSlotTest,
    ::testing::Values(SlotCase{"handcol1", 0}, SlotCase{"handcol5", 4}, SlotCase{"handcol9", 8},
                      SlotCase{"handcol10", 9}, SlotCase{"handcol19", 18},
                      SlotCase{"handcol28", 27},
                      // Only "handcol" followed by 1 to 28 in plain decimal names a slot.
                      SlotCase{"handcol05", -1}, SlotCase{"handcol29", -1},
                      SlotCase{"handcol0", -1}, SlotCase{"handcol", -1}, SlotCase{"Handcol5", -1},
                      SlotCase{"handcol5 ", -1}, SlotCase{"handcol 5", -1},
                      SlotCase{"handcol-5", -1}),
    [](const auto& info) {
      // Test names need letters, digits or underscores and must be unique. "handcol 5" and
      // "handcol-5" both turn into "handcol_5", so the index keeps them apart: handcol_5_12 and
      // handcol_5_13.
      std::string name;
      for (const char c : std::string(info.param.target)) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can have.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      }
      return name + "_" + std::to_string(info.index);
    });

// Shutting the slot and sounding depend on the item being the slot's single child. The doll makes
// two, so what remains is the four lines that place and pin it. The slot is opened by hand
// beforehand, since a slot that was already shut could not show that the second snap leaves it
// alone.
TEST_F(ItemInHand1Test, ASecondItemInAnOccupiedSlotNeitherShutsItNorSounds) {
  ItemInHand1& first = room.Item("toy", "Player");
  ItemInHand1& second = room.Item("doll", "Player");
  world.Contact(first.object(), room.Target("handcol5"));
  room.slots[4]->findCollider()->SetEnabled(true);  // as if something had opened it again
  // Called to drain the trace: the first snap and the reopening must not show up in the next
  // comparison.
  room.Effects();

  world.Contact(second.object(), room.Target("handcol5"));
  EXPECT_EQ(room.Effects(), (Lines{"parent /hands/handcol5/doll -> /hands/handcol5",
                                   "position /hands/handcol5/doll (0, 0, 0)",
                                   "bodytype /hands/handcol5/doll kinematic",
                                   "constraints /hands/handcol5/doll 7"}));
  EXPECT_EQ(room.slots[4]->childCount(), 2);
  EXPECT_TRUE(room.slots[4]->findCollider()->enabled());
}

TEST_F(ItemInHand1Test, AnItemTakenByAHandAndLaidOnAStandInOneStepLiesThereFree) {
  // A hand and the nightstand touched in the same step: the hand pins it, the stand takes it.
  ItemInHand1& toy = room.Item("toy", "Player");
  world.Contact(toy.object(), room.Target("handcol5"));
  ASSERT_EQ(toy.object().body().type(), scene::BodyType::kKinematic);
  // A target named "collider" becomes the parent itself, whereas a "handcol" target merely picks
  // an entry of `hand`. This second contact has to undo the hand's work as well: free the body,
  // keep just the rotation frozen, and open the slot the toy has left.
  world.Contact(toy.object(), room.Target("collider"));
  EXPECT_EQ(toy.object().parent()->name(), "collider");
  EXPECT_EQ(toy.object().body().type(), scene::BodyType::kDynamic) << "it would hang in the air";
  EXPECT_EQ(toy.object().body().constraints(), scene::kFreezeRotation);
  EXPECT_TRUE(room.slots[4]->findCollider()->enabled()) << "the empty hand takes again";
}

TEST_F(ItemInHand1Test, APlayerTaggedBookSnapsTwiceIntoTheSameSlotAndSwapsItsPictures) {
  // The book matches once by tag and once by name, so the six snap lines come twice and the two
  // picture lines follow: 6 + 6 + 2 = 14. The paths already lie under /hands/handcol7, because
  // each line is written after the parent change.
  ItemInHand1& book = room.Item("book", "Player");
  world.Contact(book.object(), room.Target("handcol7"));
  const std::string at = "/hands/handcol7/book";
  const Lines snap{"parent " + at + " -> /hands/handcol7", "position " + at + " (0, 0, 0)",
                   "bodytype " + at + " kinematic",        "constraints " + at + " 7",
                   "collider /hands/handcol7 off",         "sound /take play"};
  EXPECT_EQ(room.Effects(),
            Concat(Concat(snap, snap), {"image " + at + " off", "image " + at + "/picture1 on"}))
      << "re-parenting under the same slot keeps it at one child, so the slot shuts twice";
}

// Carrying shows the book's own image and hides picture1; the release changes neither, and a hand
// swaps them back. The book has no Player tag here, so its name alone brings about the snap.
TEST_F(ItemInHand1Test, BookPicturesSwapBetweenCarriedAndHeld) {
  ItemInHand1& book = room.Item("book");
  scene::Object& picture = book.object().child(0);
  world.DragStart(book.object(), kPointerX, kPointerY);
  world.Drag(book.object(), kPointerX, kPointerY);
  world.DragEnd(book.object(), kPointerX, kPointerY);
  EXPECT_TRUE(book.object().findImage()->enabled()) << "kept after the release";
  EXPECT_FALSE(picture.findImage()->enabled());

  world.Contact(book.object(), room.Target("handcol3"));
  EXPECT_FALSE(book.object().findImage()->enabled());
  EXPECT_TRUE(picture.findImage()->enabled());
}

// ---------------------------------------------------------------------------------------------
// Contacts with family members and targets

struct ContactCase {
  const char* label;
  const char* own;
  const char* ownTag;
  const char* other;
  const char* otherTag;
  // Compared whole and in order. A path shows where the item is at that moment, so after a
  // reparenting it lies under the target and no longer under /shelf.
  Lines effects;  // the item sits at /shelf/<own>, the target at /targets/<other>
};

void PrintTo(const ContactCase& c, std::ostream* out) {
  *out << c.label;
}

class ToyContactTest : public ::testing::TestWithParam<ContactCase> {};

// The trace is cleared after the target and its collider are made, so a row with an empty list
// demands that the contact itself does nothing.
TEST_P(ToyContactTest, EachMatchingRowActsInOrder) {
  const ContactCase& c = GetParam();
  TestWorld world;
  HandRoom room{world};
  ItemInHand1& item = room.Item(c.own, c.ownTag);
  scene::Object& other = room.Target(c.other, c.otherTag);
  other.AddCollider();
  world.trace.Clear();

  world.Contact(item.object(), other);
  EXPECT_EQ(room.Effects(), c.effects);
}

// A row appends the target's name and the toy's path, so that the line names both sides: "stop
// contacts /targets/item /shelf/toy".
const std::string kStopToy = "stop contacts /targets/";

// Some rows read the target's name and others its tag: "item" counts as a name and "chair" as a
// tag, and swapping them gives the empty rows. A target named "collider" and tagged chair matches
// three rows, one that stops contacts and two that reparent, hence the repeated parent line. Tools
// such as the pen are hidden first and still change the doors afterwards, so hiding must not end
// the run of rows.
INSTANTIATE_TEST_SUITE_P(
    Rows, ToyContactTest,
    ::testing::Values(
        // Family members stop pushing what they are put among; the later rows still run.
        ContactCase{
            "player_on_item", "toy", "Player", "item", "Untagged", {kStopToy + "item /shelf/toy"}},
        ContactCase{"player_on_chair_tag",
                    "toy",
                    "Player",
                    "seat",
                    "chair",
                    {kStopToy + "seat /shelf/toy"}},
        ContactCase{"player_on_player_tag",
                    "toy",
                    "Player",
                    "girl",
                    "Player",
                    {kStopToy + "girl /shelf/toy"}},
        ContactCase{"player_on_layer",
                    "toy",
                    "Player",
                    "layer",
                    "Untagged",
                    {kStopToy + "layer /shelf/toy"}},
        ContactCase{"player_on_chair_name", "toy", "Player", "chair", "Untagged", {}},
        ContactCase{"player_on_item_tag", "toy", "Player", "box", "item", {}},
        ContactCase{"untagged_on_item", "toy", "Untagged", "item", "Untagged", {}},
        ContactCase{
            "player_on_collider_tagged_chair",
            "toy",
            "Player",
            "collider",
            "chair",
            {kStopToy + "collider /shelf/toy", "parent /targets/collider/toy -> /targets/collider",
             "parent /targets/collider/toy -> /targets/collider"}},
        ContactCase{"untagged_on_collider", "toy", "Untagged", "collider", "Untagged", {}},
        // Tools on their targets.
        ContactCase{"axece",
                    "axece",
                    "Untagged",
                    "axe2",
                    "Untagged",
                    {"hide /shelf/axece", "hide /close", "show /open"}},
        ContactCase{"axee",
                    "axee",
                    "Untagged",
                    "axe3",
                    "Untagged",
                    {"hide /shelf/axee", "hide /close", "show /open"}},
        ContactCase{"axece_on_axe3", "axece", "Untagged", "axe3", "Untagged", {}},
        ContactCase{"pen",
                    "pen",
                    "Untagged",
                    "pen1",
                    "Untagged",
                    {"hide /shelf/pen", "hide /close", "show /open"}},
        ContactCase{"hummer",
                    "hummer",
                    "Untagged",
                    "hummer1",
                    "Untagged",
                    {"animator /shelf/hummer on", "constraints /shelf/hummer 7"}},
        ContactCase{"axe", "axe", "Untagged", "axe1", "Untagged", {"animator /shelf/axe on"}},
        ContactCase{"moop_p1",
                    "moop",
                    "Untagged",
                    "p1",
                    "Untagged",
                    {"animator /shelf/moop off", "animator /water1 on"}},
        ContactCase{"moop_p2",
                    "moop",
                    "Untagged",
                    "p2",
                    "Untagged",
                    {"animator /shelf/moop off", "animator /water2 on"}},
        ContactCase{"moop_p3",
                    "moop",
                    "Untagged",
                    "p3",
                    "Untagged",
                    {"animator /shelf/moop on", "animator /water3 on"}},
        ContactCase{"moop_P3", "moop", "Untagged", "P3", "Untagged", {}},
        ContactCase{"grill_pan",
                    "grill-pan",
                    "Untagged",
                    "brn",
                    "Untagged",
                    {"hide /shelf/grill-pan", "show /close"}},
        ContactCase{"fried",
                    "fried",
                    "Untagged",
                    "grill-pan",
                    "Untagged",
                    {"hide /shelf/fried", "show /close"}},
        ContactCase{"2ND", "2ND", "Untagged", "distbin", "Untagged", {"hide /shelf/2ND"}},
        ContactCase{"2nd", "2nd", "Untagged", "distbin", "Untagged", {}},
        ContactCase{"feed_p1", "feed", "Untagged", "p1", "Untagged", {"show /close"}},
        ContactCase{"feed_p2", "feed", "Untagged", "p2", "Untagged", {"show /open"}},
        ContactCase{"waterpot_p1", "waterpot", "Untagged", "p1", "Untagged", {"show /plant1"}},
        ContactCase{"waterpot_p2", "waterpot", "Untagged", "p2", "Untagged", {"show /plant2"}},
        ContactCase{"waterpot_p3", "waterpot", "Untagged", "p3", "Untagged", {}},
        // A tool's name that is also a tag does nothing; the tool rows read names only.
        ContactCase{"tagged_pen", "toy", "pen", "pen1", "Untagged", {}}),
    [](const auto& info) { return std::string(info.param.label); });

// Touching p3 again before p2 makes the "off" after p2 a real change, and the last p3 leaves the
// swing on for the final release to stop. The water animators stay on throughout once started.
// Repeated Target("p3") calls make new objects with the same name, which is enough because the
// rows match names.
TEST_F(ItemInHand1Test, MopStartsItsOwnAnimationOnP3WhereP1AndP2StopItUntilTheNextRelease) {
  ItemInHand1& mop = room.Item("moop");
  scene::Animator& swing = *mop.object().findAnimator();
  world.DragStart(mop.object(), kPointerX, kPointerY);
  world.Drag(mop.object(), kPointerX, kPointerY);
  world.DragEnd(mop.object(), kPointerX, kPointerY);
  ASSERT_FALSE(swing.enabled());

  world.Contact(mop.object(), room.Target("p3"));
  EXPECT_TRUE(swing.enabled());
  EXPECT_TRUE(room.water[2]->findAnimator()->enabled());
  world.Contact(mop.object(), room.Target("p1"));
  EXPECT_FALSE(swing.enabled());
  world.Contact(mop.object(), room.Target("p3"));
  world.Contact(mop.object(), room.Target("p2"));
  EXPECT_FALSE(swing.enabled());
  EXPECT_TRUE(room.water[0]->findAnimator()->enabled());
  EXPECT_TRUE(room.water[1]->findAnimator()->enabled());

  world.Contact(mop.object(), room.Target("p3"));
  world.DragStart(mop.object(), kPointerX, kPointerY);
  world.Drag(mop.object(), kPointerX, kPointerY);
  world.DragEnd(mop.object(), kPointerX, kPointerY);
  EXPECT_FALSE(swing.enabled());
}

struct GroundCase {
  const char* label;
  const char* target;
  bool hideSelf;    // the door itself hidden
  bool hideParent;  // the door shown but under a hidden parent
  // Expected for the plant that belongs to `target`; the other plant must stay hidden in every
  // case.
  bool grows;
};

void PrintTo(const GroundCase& c, std::ostream* out) {
  *out << c.label;
}

class WateringTest : public ::testing::TestWithParam<GroundCase> {};

// p1 pairs /close with plant1, and p2 pairs /open with plant2. The shown cases prove that the pot
// works at all; without them, a pot that did nothing would pass the hidden ones.
TEST_P(WateringTest, ThePotGrowsAPlantOnlyWhereItsDoorIsActiveInTheHierarchy) {
  const GroundCase& c = GetParam();
  TestWorld world;
  HandRoom room{world};
  ItemInHand1& pot = room.Item("waterpot");
  const bool first = std::string(c.target) == "p1";
  scene::Object& door = first ? *room.close : *room.open;
  scene::Object& plant = first ? *room.plant1 : *room.plant2;
  // The door goes under a parent of its own so that it can be hidden in two ways. Under a hidden
  // field its own flag is still on, so a script that read just that flag would wrongly grow the
  // plant.
  scene::Object& field = world.Add("field");
  door.SetParent(field);
  if (c.hideSelf) door.SetActive(false);
  if (c.hideParent) field.SetActive(false);

  world.Contact(pot.object(), room.Target(c.target));
  EXPECT_EQ(plant.activeSelf(), c.grows);
  EXPECT_FALSE((first ? room.plant2 : room.plant1)->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Ground, WateringTest,
    ::testing::Values(GroundCase{"p1_close_shown", "p1", false, false, true},
                      GroundCase{"p1_close_hidden", "p1", true, false, false},
                      GroundCase{"p1_close_under_hidden", "p1", false, true, false},
                      GroundCase{"p2_open_shown", "p2", false, false, true},
                      GroundCase{"p2_open_hidden", "p2", true, false, false},
                      GroundCase{"p2_open_under_hidden", "p2", false, true, false}),
    [](const auto& info) { return std::string(info.param.label); });

// The doors carry state from one tool to the other: the feed shows /close at p1 and /open at p2,
// and the pot needs exactly those doors active. HandRoom leaves both shown, so they are hidden
// first; otherwise the pot would grow the plants without the feed.
TEST_F(ItemInHand1Test, FeedThenWaterGrowsBothPlants) {
  ItemInHand1& feed = room.Item("feed");
  ItemInHand1& pot = room.Item("waterpot");
  room.close->SetActive(false);
  room.open->SetActive(false);
  scene::Object& p1 = room.Target("p1");
  scene::Object& p2 = room.Target("p2");

  world.Contact(pot.object(), p1);
  world.Contact(pot.object(), p2);
  EXPECT_FALSE(room.plant1->activeSelf()) << "nothing grows before the feed";
  EXPECT_FALSE(room.plant2->activeSelf());

  world.Contact(feed.object(), p1);
  world.Contact(feed.object(), p2);
  world.Contact(pot.object(), p1);
  world.Contact(pot.object(), p2);
  EXPECT_TRUE(room.plant1->activeSelf());
  EXPECT_TRUE(room.plant2->activeSelf());
}

// ---------------------------------------------------------------------------------------------
// Timed changes

TEST_F(ItemInHand1Test, HammerOpensThePipeAfterOneSecondAndLeavesAHoleAfterFour) {
  // Counted from the contact, the steps stop at 0.98, 1.02, 3.96 and 4.06 s, just before and just
  // after the calls due at 1 s and 4 s. A changed delay has to move these steps too.
  ItemInHand1& hammer = room.Item("hummer");
  scene::Object& pipe = room.Target("hummer1");
  // HandRoom leaves both doors shown; hiding this one makes its appearance after 1 s a real
  // change.
  room.open->SetActive(false);
  world.trace.Clear();

  world.Contact(hammer.object(), pipe);
  EXPECT_TRUE(hammer.object().findAnimator()->enabled()) << "at once";
  EXPECT_EQ(hammer.object().body().constraints(), scene::kFreezeAll);
  EXPECT_TRUE(room.close->activeSelf());

  world.Step(0.98);
  EXPECT_TRUE(room.close->activeSelf());
  world.Step(0.04);
  EXPECT_FALSE(room.close->activeSelf()) << "after 1 s";
  EXPECT_TRUE(room.open->activeSelf());
  // Just the animator is switched on here; HandRoom starts the /plant1 object itself hidden.
  EXPECT_TRUE(room.plant1->findAnimator()->enabled());
  EXPECT_EQ(world.trace.Count("call /shelf/hummer ItemInHand1.PipeAnimation1"), 1U);

  world.Step(2.94);
  EXPECT_TRUE(room.open->activeSelf());
  EXPECT_FALSE(room.plant2->activeSelf());
  world.Step(0.1);
  EXPECT_FALSE(room.open->activeSelf()) << "after 4 s";
  EXPECT_TRUE(room.plant2->activeSelf());
  // The later call also ends the hammer's swing, so no release is needed for that.
  EXPECT_FALSE(hammer.object().findAnimator()->enabled());
  EXPECT_EQ(world.trace.Count("call /shelf/hummer ItemInHand1.HoleTrue"), 1U);

  // Ten more seconds show that the calls run once and do not repeat.
  world.Step(10.0);
  EXPECT_EQ(world.trace.Count("call /shelf/hummer ItemInHand1.PipeAnimation1"), 1U);
  EXPECT_EQ(world.trace.Count("call /shelf/hummer ItemInHand1.HoleTrue"), 1U);
}

TEST_F(ItemInHand1Test, TwoHammerBlowsRunEachDelayedHandlerTwice) {
  // The blows fall at 0 and 0.5 s and each queues its own pair of calls: PipeAnimation1 at 1 and
  // 1.5 s, HoleTrue at 4 and 4.5 s. The checks at 1.02, 1.52 and 4.62 s therefore count 1, 2 and
  // 2. If a second blow replaced or merged the waiting calls, the counts would stop at 1.
  ItemInHand1& hammer = room.Item("hummer");
  scene::Object& pipe = room.Target("hummer1");
  world.Contact(hammer.object(), pipe);
  world.Step(0.5);
  world.Contact(hammer.object(), pipe);
  world.Step(0.52);
  EXPECT_EQ(world.trace.Count("call /shelf/hummer ItemInHand1.PipeAnimation1"), 1U);
  world.Step(0.5);
  EXPECT_EQ(world.trace.Count("call /shelf/hummer ItemInHand1.PipeAnimation1"), 2U);
  world.Step(3.1);
  EXPECT_EQ(world.trace.Count("call /shelf/hummer ItemInHand1.HoleTrue"), 2U);
  world.Step(10.0);
  EXPECT_EQ(world.trace.Count("call /shelf/hummer ItemInHand1.PipeAnimation1"), 2U);
  EXPECT_EQ(world.trace.Count("call /shelf/hummer ItemInHand1.HoleTrue"), 2U);
}

TEST_F(ItemInHand1Test, AxeOpensThePipeAfterThreeSecondsAndKeepsSwinging) {
  // The axe has a single delayed call, PipeAnimation at 3 s, checked at 2.98 and 3.02 s. Unlike
  // the hammer's last call, it leaves the swing running, which a release would stop.
  ItemInHand1& axe = room.Item("axe");
  room.open->SetActive(false);
  world.Contact(axe.object(), room.Target("axe1"));
  EXPECT_TRUE(axe.object().findAnimator()->enabled());

  world.Step(2.98);
  EXPECT_TRUE(room.close->activeSelf());
  world.Step(0.04);
  EXPECT_FALSE(room.close->activeSelf());
  EXPECT_TRUE(room.open->activeSelf());
  EXPECT_TRUE(room.plant1->findAnimator()->enabled());
  EXPECT_TRUE(axe.object().findAnimator()->enabled());
  EXPECT_EQ(world.trace.Count("call /shelf/axe ItemInHand1.PipeAnimation"), 1U);

  // Runs on to 13.02 s, long enough for a call like the hammer's HoleTrue to have shown plant2.
  world.Step(10.0);
  EXPECT_FALSE(room.plant2->activeSelf()) << "no hole after the axe";
}

TEST_F(ItemInHand1Test, AHiddenHammerStillRunsItsDelayedHandlers) {
  ItemInHand1& hammer = room.Item("hummer");
  world.Contact(hammer.object(), room.Target("hummer1"));
  // Hidden after the contact, when both calls are already waiting. One step of 4.1 s passes 1 s
  // and 4 s, so the door and the hole change even though the hammer is inactive.
  hammer.object().SetActive(false);
  world.Step(4.1);
  EXPECT_FALSE(room.close->activeSelf());
  EXPECT_TRUE(room.plant2->activeSelf());
}

}  // namespace
}  // namespace toyroom
