// Where a released member comes to rest: the seat rows (slot, place, scale, rotation, pose,
// what a full slot does), frames, layers and the resting parent, the names and tags that match
// nothing, stopped contacts, and slide rides with their delayed ends.

#include <gtest/gtest.h>

#include "character_fixture.h"

namespace toyroom::testing {
namespace {

// A member at (3, 2) under "/room", tilted by 15 degrees, so kept and set rotations differ.
Member Released(CharacterPlace& place, const std::string& name, const std::string& tag) {
  Member m = place.AddMember(name, tag);
  // Since nothing moves or scales the room in most tests, this is also the world position that the
  // layer tests expect to be kept.
  m->SetLocalPosition({3, 2, 0});
  m->SetLocalRotation(15.0F);
  // Drops the lines recorded during the setup, so that a test compares only what the contact
  // itself does.
  place.world.TakeTrace();
  return m;
}

void ExpectNear(scene::Vec3 actual, scene::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

enum class Pose { kSitting, kStanding };
using enum Pose;

// One touched name and the resting state it must lead to. The touched object and the slot may
// differ: "stand" leads to chair7, "jumper" to jumperch and "Bedch1" to bedch1.
struct SeatCase {
  std::string name;
  std::string tag;
  std::string touched;
  std::string slot;  // path of the slot it ends in
  // Measured in the slot's own coordinates, not in the world's.
  scene::Vec3 at;
  float scale;
  // 15 is the tilt given by Released and means that the row leaves the rotation alone; 0, 80 and
  // -80 are set by the row.
  float rotation;
  Pose pose;
  std::string whenFull;  // the line that the slot's becoming full adds, or empty
};

TEST(CharacterContactTest, SeatRowsSnapIntoTheirSlotPinnedAndCloseIt) {
  // One case a line, as the rows stand.
  // clang-format off
  const std::vector<SeatCase> cases = {
      {"boy", "Player", "chair3", "/chair3", {0, 0, 0}, 0.9F, 15.0F, kSitting, ""},
      {"boy", "Player", "chair16", "/chair16", {0, 0, 0}, 0.9F, 15.0F, kSitting, ""},
      {"boy", "Player", "stand", "/chair7", {0, 0, 0}, 0.9F, 15.0F, kStanding, ""},
      {"boy", "Player", "Chair15", "/chair15", {0, -60, 0}, 0.9F, 15.0F, kSitting, ""},
      {"boy", "Player", "chair5", "/chair5", {0, 0, 0}, 0.9F, 15.0F, kSitting, "show /item"},
      {"boy", "Player", "side1", "/side1", {0, 0, 0}, 0.9F, 0.0F, kSitting, "rotation /UpAndDown 20"},
      {"boy", "Player", "side2", "/side2", {0, 0, 0}, 0.9F, 0.0F, kSitting, "rotation /UpAndDown -20"},
      {"boy", "Player", "jumper", "/jumperch", {0, 0, 0}, 0.7F, 15.0F, kStanding, "play /jumper \"jumper\""},
      {"boy", "Player", "jumper2", "/jumperch2", {0, 0, 0}, 0.7F, 15.0F, kStanding, "play /jumper2 \"jumper2\""},
      {"boy", "Player", "bedch1", "/bedch1", {-42, 15, 0}, 0.9F, 80.0F, kStanding, "show /blanket1"},
      {"boy", "Player", "bedch2", "/bedch2", {-42, 15, 0}, 0.9F, 80.0F, kStanding, "show /blanket2"},
      {"boy", "Player", "Bedch1", "/bedch1", {-67, -21, 0}, 0.812493F, -80.0F, kStanding, "show /blanket1"},
      {"boy", "Player", "Bedch2", "/bedch2", {6, -18, 0}, 0.812493F, -80.0F, kStanding, "show /blanket2"},
      // Both the "Player" row and the baby's row act; the baby's comes later and wins.
      {"baby1", "Player", "bedch1", "/bedch1", {-87, 23, 0}, 0.9F, 80.0F, kStanding, "show /blanket1"},
      {"baby1", "Player", "Bedch1", "/bedch1", {-32, 0, 0}, 0.9F, -80.0F, kStanding, "show /blanket1"},
      {"baby2", "Player", "Bedch2", "/bedch2", {67, 0, 0}, 0.9F, -80.0F, kStanding, "show /blanket2"},
      // The babies' bed rows test the name alone.
      {"baby4", "Untagged", "bedch2", "/bedch2", {-87, 23, 0}, 0.9F, 80.0F, kStanding, "show /blanket2"},
      {"baby3", "Untagged", "Bedch1", "/bedch1", {-32, 0, 0}, 0.9F, -80.0F, kStanding, "show /blanket1"},
  };
  // clang-format on
  for (const SeatCase& c : cases) {
    SCOPED_TRACE(c.name + " (" + c.tag + ") touches \"" + c.touched + "\"");
    CharacterPlace place;
    Member m = Released(place, c.name, c.tag);
    const Lines effects = place.Contact(m, c.touched);

    scene::Object* slot = place.world.scene().FindPath(c.slot);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(m->parent(), slot);
    ExpectNear(m->localPosition(), c.at);
    ExpectNear(m->localScale(), {c.scale, c.scale, c.scale});
    EXPECT_NEAR(m->localRotation(), c.rotation, 1e-4);
    EXPECT_EQ(c.pose == kSitting ? m.sits() : m.stands(), true);
    EXPECT_EQ(m.body().constraints(), scene::kFreezeAll);
    EXPECT_FALSE(m.colliderOn());
    EXPECT_FALSE(CharacterPlace::ColliderOn(slot));
    if (!c.whenFull.empty()) {
      const auto closed = std::find(effects.begin(), effects.end(), "collider " + c.slot + " off");
      const auto full = std::find(effects.begin(), effects.end(), c.whenFull);
      ASSERT_NE(full, effects.end());
      EXPECT_LT(closed, full) << "the slot closes before the full slot's own step";
    }
  }
}

TEST(CharacterContactTest, EveryChairAndEveryBabysBedAndFrameHasItsOwnRow) {
  std::vector<SeatCase> cases;
  for (int n = 1; n <= 16; ++n) {
    const std::string chair = "chair" + std::to_string(n);
    cases.push_back({"boy", "Player", chair, "/" + chair, {0, 0, 0}, 0.9F, 15.0F, kSitting, ""});
  }
  for (int n = 1; n <= 4; ++n) {
    const std::string baby = "baby" + std::to_string(n);
    cases.push_back(
        {baby, "Untagged", "bedch1", "/bedch1", {-87, 23, 0}, 0.9F, 80.0F, kStanding, ""});
    cases.push_back(
        {baby, "Untagged", "bedch2", "/bedch2", {-87, 23, 0}, 0.9F, 80.0F, kStanding, ""});
    cases.push_back(
        {baby, "Untagged", "Bedch1", "/bedch1", {-32, 0, 0}, 0.9F, -80.0F, kStanding, ""});
    cases.push_back(
        {baby, "Untagged", "Bedch2", "/bedch2", {67, 0, 0}, 0.9F, -80.0F, kStanding, ""});
    cases.push_back({baby,
                     "Untagged",
                     "frame layer",
                     "/frame layer",
                     {26, 115, 0},
                     0.7171603F,
                     15.0F,
                     kStanding,
                     ""});
  }
  for (const SeatCase& c : cases) {
    SCOPED_TRACE(c.name + " touches \"" + c.touched + "\"");
    CharacterPlace place;
    Member m = Released(place, c.name, c.tag);
    place.Contact(m, c.touched);
    EXPECT_EQ(m->parent(), place.world.scene().FindPath(c.slot));
    ExpectNear(m->localPosition(), c.at);
    EXPECT_NEAR(m->localScale().x, c.scale, 1e-4);
    EXPECT_NEAR(m->localRotation(), c.rotation, 1e-4);
    EXPECT_EQ(c.pose == kSitting ? m.sits() : m.stands(), true);
  }
}

TEST(CharacterContactTest, AChairRowDoesItsStepsInOrder) {
  CharacterPlace place;
  Member boy = Released(place, "boy", "Player");
  // The new parent has to come first. Reparenting keeps the member's place in the world, so a
  // local position set before it would be recomputed and the member would miss the seat. The paths
  // already read /chair2/boy in the first line because they are written after the move.
  EXPECT_EQ(place.Contact(boy, "chair2"), (Lines{
                                              "parent /chair2/boy -> /chair2",
                                              "position /chair2/boy (0, 0, 0)",
                                              "scale /chair2/boy (0.9, 0.9, 0.9)",
                                              "show /chair2/boy/sitting",
                                              "hide /chair2/boy/standing",
                                              "constraints /chair2/boy 7",
                                              "collider /chair2/boy off",
                                              "collider /chair2 off",
                                          }));
}

// A place refuses a member only through its own closed collider, so what the script itself does
// with a second member is to place it like the first: frames and layers take any number, "stand"
// seats beside whoever "chair7" holds, and a member that touches a part other than the slot
// (the toy, not its seat) gets in although the seat is closed. One member a seat is the content's
// to arrange, by making the slot the object members touch.
TEST(CharacterContactTest, OnlyASlotsOwnClosedColliderKeepsASecondMemberOut) {
  struct SecondCase {
    std::string firstTouches;
    std::string secondTouches;
    std::string place;  // the path both end under
  };
  const std::vector<SecondCase> cases = {
      {"frame layer", "frame layer", "/frame layer"},
      {"layer", "layer", "/layer"},
      {"layer1", "layer1", "/layer1"},
      {"chair7", "stand", "/chair7"},
      {"jumper", "jumper", "/jumperch"},
      {"bedch2", "Bedch2", "/bedch2"},
  };
  for (const SecondCase& c : cases) {
    SCOPED_TRACE(c.firstTouches + " then " + c.secondTouches);
    CharacterPlace place;
    Member boy = Released(place, "boy", "Player");
    Member girl = Released(place, "girl", "Player");
    place.Contact(boy, c.firstTouches);
    place.Contact(girl, c.secondTouches);
    scene::Object* expected = place.world.scene().FindPath(c.place);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(boy->parent(), expected);
    EXPECT_EQ(girl->parent(), expected);
    EXPECT_EQ(expected->children().size(), 2U);
  }
}

// A slot stops a second member through its own closed collider and nothing else: open when the
// second member touches it (the physics hands out both contacts of one step, or the scene opened
// it again), it takes that member too and keeps the state its collider had, closing only on
// holding exactly one.
TEST(CharacterContactTest, ASlotKeepsASecondMemberOutOnlyThroughItsOwnCollider) {
  for (const bool open : {true, false}) {
    SCOPED_TRACE(open ? "collider open" : "collider closed");
    CharacterPlace place;
    Member boy = Released(place, "boy", "Player");
    Member girl = Released(place, "girl", "Player");
    place.Contact(boy, "chair3");
    place.chairs[2]->findCollider()->SetEnabled(open);
    place.Contact(girl, "chair3");
    EXPECT_EQ(boy->parent(), place.chairs[2]);
    EXPECT_EQ(girl->parent() == place.chairs[2], open);
    EXPECT_EQ(CharacterPlace::ColliderOn(place.chairs[2]), open);
  }
}

TEST(CharacterContactTest, TheFifthChairShowsItsItemAndNothingHidesItAgain) {
  CharacterPlace place;
  Member boy = Released(place, "boy", "Player");
  place.Contact(boy, "chair5");
  ASSERT_TRUE(place.item->activeSelf());
  // Neither picking the boy up from the chair nor letting him go again may undo what the full
  // chair did.
  place.DragTo(boy, 0.0F, 0.0F);
  place.Release(boy);
  EXPECT_TRUE(place.item->activeSelf());
}

struct PlaceCase {
  std::string name;
  std::string tag;
  std::string touched;
  // The complete trace in order, so a missing, extra or swapped step fails the case.
  Lines effects;
};

TEST(CharacterContactTest, FramesPinAtTheirPlaceAndLayersKeepTheWorldPosition) {
  // Numbers in the trace are rounded to five significant digits: the frame's scale of 0.7171603 is
  // printed as 0.71716. The frame rows set a position after the new parent, whereas the layer rows
  // set none, and layer1 adds only a scale.
  const std::vector<PlaceCase> cases = {
      {"boy",
       "Player",
       "frame layer",
       {"parent /frame layer/boy -> /frame layer", "constraints /frame layer/boy 7",
        "position /frame layer/boy (26, 55, 0)",
        "scale /frame layer/boy (0.71716, 0.71716, 0.71716)"}},
      // Tagged "Player" and named "baby1": the family row first, then the baby's.
      {"baby1",
       "Player",
       "frame layer",
       {"parent /frame layer/baby1 -> /frame layer", "constraints /frame layer/baby1 7",
        "position /frame layer/baby1 (26, 55, 0)",
        "scale /frame layer/baby1 (0.71716, 0.71716, 0.71716)",
        "parent /frame layer/baby1 -> /frame layer", "constraints /frame layer/baby1 7",
        "position /frame layer/baby1 (26, 115, 0)",
        "scale /frame layer/baby1 (0.71716, 0.71716, 0.71716)"}},
      {"baby4",
       "Untagged",
       "frame layer",
       {"parent /frame layer/baby4 -> /frame layer", "constraints /frame layer/baby4 7",
        "position /frame layer/baby4 (26, 115, 0)",
        "scale /frame layer/baby4 (0.71716, 0.71716, 0.71716)"}},
      // "layer" has two rows; the second changes nothing more.
      {"boy", "Player", "layer", {"parent /layer/boy -> /layer", "parent /layer/boy -> /layer"}},
      {"boy",
       "Player",
       "layer1",
       {"parent /layer1/boy -> /layer1", "scale /layer1/boy (0.57574, 0.57574, 0.57574)"}},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name + " (" + c.tag + ") touches \"" + c.touched + "\"");
    CharacterPlace place;
    Member m = Released(place, c.name, c.tag);
    // Moves the touched object off the origin. With a layer at the origin, keeping the local
    // position and keeping the world position would give the same result, and the last check could
    // not tell them apart.
    place.Touch(c.touched).SetLocalPosition({10, -4, 0});
    EXPECT_EQ(place.Contact(m, c.touched), c.effects);
    EXPECT_TRUE(m.colliderOn()) << "frames and layers leave the member's collider alone";
    EXPECT_TRUE(m.stands());
    // A frame pulls the member to its own place, so only the layers are expected to keep (3, 2).
    if (c.touched != "frame layer") ExpectNear(m->position(), {3, 2, 0});
  }
}

TEST(CharacterContactTest, TouchingColSendsTheMemberHomeAndThenStopsTouchingIt) {
  CharacterPlace place;
  Member boy = Released(place, "boy", "Player");
  place.Touch("layer").SetLocalPosition({10, -4, 0});
  place.Contact(boy, "layer");
  // Makes sure that the member has really left the room, since the way home would otherwise start
  // where it ends.
  ASSERT_EQ(boy->parent()->name(), "layer");

  // Two rows act here: the name "col" brings the member back under the room, then the tag "col"
  // stops the contact. Reparenting again keeps the world position.
  EXPECT_EQ(place.Contact(boy, "col", "col"),
            (Lines{"parent /room/boy -> /room", "stop contacts /col /room/boy"}));
  ExpectNear(boy->position(), {3, 2, 0});
}

struct IgnoredCase {
  std::string name;
  std::string tag;
  std::string touched;
  std::string touchedTag = "Untagged";
};

TEST(CharacterContactTest, NamesAndTagsOutsideTheRowsPlaceNothing) {
  // The rows cover chair1 to chair16, so chair0 and chair17 sit just outside both ends. The last
  // two cases misspell the member's own tag and name instead of the touched object's.
  const std::vector<IgnoredCase> cases = {
      // A baby that is not a family member by tag is placed only in frames and beds.
      {"baby1", "Untagged", "chair1"},
      {"baby1", "Untagged", "stand"},
      {"baby1", "Untagged", "side1"},
      {"baby1", "Untagged", "jumper"},
      {"baby1", "Untagged", "layer"},
      {"baby1", "Untagged", "layer1"},
      {"baby1", "Untagged", "col"},
      {"baby1", "Untagged", "slide"},
      {"baby1", "Untagged", "food", "eat"},  // "baby1" is not "baby"
      {"baby", "Untagged", "toy", "item collider"},
      // Names and tags match exactly, case and spaces included.
      {"boy", "Player", "Chair1"},
      {"boy", "Player", "chair 1"},
      {"boy", "Player", "chair17"},
      {"boy", "Player", "chair0"},
      {"boy", "Player", "Side1"},
      {"boy", "Player", "Layer"},
      {"boy", "Player", "frame layer "},
      {"boy", "Player", "Slide"},
      {"boy", "Player", "bedch3"},
      {"boy", "Player", "food", "Eat"},
      {"boy", "player", "chair1"},
      {"Baby1", "Untagged", "bedch1"},
  };
  for (const IgnoredCase& c : cases) {
    SCOPED_TRACE(c.name + " (" + c.tag + ") touches \"" + c.touched + "\" (" + c.touchedTag + ")");
    CharacterPlace place;
    Member m = Released(place, c.name, c.tag);
    // An empty trace shows more than an unchanged parent: no scale, pose, collider or stopped
    // contact slipped in either.
    EXPECT_EQ(place.Contact(m, c.touched, c.touchedTag), Lines{});
    EXPECT_EQ(m->parent(), place.room);
  }
}

struct StopCase {
  std::string name;
  std::string tag;
  std::string touchedTag;
  std::size_t stops;  // rows that stop the contact
};

TEST(CharacterContactTest, TaggedObjectsStopTouchingTheMember) {
  // A member called "baby" and tagged "Player" matches two sets of rows, so most of its contacts
  // are stopped twice. "item collider" belongs to the tagged set only, which gives 1 with the tag
  // and 0 without it.
  const std::vector<StopCase> cases = {
      {"boy", "Player", "Finish", 1},   {"boy", "Player", "item collider", 1},
      {"boy", "Player", "eat", 1},      {"boy", "Player", "item", 1},
      {"boy", "Player", "col", 1},      {"baby", "Player", "Finish", 2},
      {"baby", "Player", "eat", 2},     {"baby", "Player", "item", 2},
      {"baby", "Player", "col", 2},     {"baby", "Player", "item collider", 1},
      {"baby", "Untagged", "eat", 1},   {"baby", "Untagged", "item collider", 0},
      {"boy", "Player", "Untagged", 0}, {"boy", "Untagged", "Finish", 0},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name + " (" + c.tag + ") touches a \"" + c.touchedTag + "\"");
    CharacterPlace place;
    Member m = Released(place, c.name, c.tag);
    // Repeats the same line once per matching row, and gives an empty list for 0. "thing" matches
    // no row by name, so the touched tag alone decides.
    const Lines stops(c.stops, "stop contacts /thing /room/" + c.name);
    EXPECT_EQ(place.Contact(m, "thing", c.touchedTag), stops);
  }
}

TEST(CharacterContactTest, TwoMembersTouchOnceAndEachStopsTheOther) {
  CharacterPlace place;
  Member boy = Released(place, "boy", "Player");
  Member girl = Released(place, "girl", "Player");
  // One contact is reported to both members. A stop line names the touched object first and the
  // member handling it second, so the boy acts before the girl.
  place.world.Contact(*boy, *girl);
  EXPECT_EQ(place.Effects(),
            (Lines{"stop contacts /room/girl /room/boy", "stop contacts /room/boy /room/girl"}));
}

struct SlideCase {
  std::string slide;
  std::string figure;
  // Where the member waits and reappears, in the coordinates of the room.
  scene::Vec3 at;
  double seconds;
  std::string handler;
};

TEST(CharacterContactTest, ASlideHidesTheMemberAndBringsItBackAtTheSlidesEnd) {
  // "slide" and "slide1" show the same figure and end in the same handler, yet differ in the end
  // position and in the length of the ride.
  const std::vector<SlideCase> cases = {
      {"slide", "/slidech1", {0, 0, 0}, 1.5, "SlideCharacterFalse"},
      {"slide1", "/slidech1", {-2213, -211, 0}, 2.0, "SlideCharacterFalse"},
      {"slide2", "/slidech2", {-904, -211, 0}, 2.0, "Slide2CharacterFalse"},
      {"slide3", "/slidech3", {-2052, -211, 0}, 2.0, "Slide3CharacterFalse"},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.slide);
    CharacterPlace place;
    // The ride's end is in the reference pixels of the place's UI; the room puts it on the
    // screen as the shipped places do, where nothing moves the member back into view.
    constexpr float kPixel = 1.0F / 72;
    place.room->SetLocalScale(kPixel);
    // Shifts the room so that the ride's end falls on the world's origin. For slide1, -2213 / 72
    // is about -30.7, and the room moves by +30.7.
    place.room->SetLocalPosition({-c.at.x * kPixel, -c.at.y * kPixel, 0.0F});
    Member boy = Released(place, "boy", "Player");
    scene::Object& figure = *place.world.scene().FindPath(c.figure);

    // The member is put at the end position straight away, while it is hidden, and not when the
    // ride is over.
    place.Contact(boy, c.slide);
    EXPECT_FALSE(boy->activeSelf());
    EXPECT_TRUE(figure.activeSelf());
    ExpectNear(boy->localPosition(), c.at);

    // Stops just short of the end, at 1.45 seconds for "slide"; the next step of 0.1 carries the
    // clock past it to 1.55.
    place.world.Step(c.seconds - 0.05);
    EXPECT_FALSE(boy->activeSelf()) << "still riding";
    EXPECT_TRUE(figure.activeSelf());

    place.world.Step(0.1);
    // The delayed call still runs on the member although it is inactive during the ride. It shows
    // the member first and hides the figure after that.
    EXPECT_EQ(place.Effects(), (Lines{"call /room/boy Character." + c.handler, "show /room/boy",
                                      "hide " + c.figure}));
    ExpectNear(boy->localPosition(), c.at);
    // A ride does not pin the member as a seat does: only its rotation is frozen, and its gravity
    // and collider are as before.
    EXPECT_EQ(boy.body().constraints(), scene::kFreezeRotation) << "the body is left as it was";
    EXPECT_EQ(boy.body().gravityScale(), 1.0F);
    EXPECT_TRUE(boy.colliderOn());
  }
}

TEST(CharacterContactTest, TwoRidersOfOneFigureLoseItWhenTheFirstComesBack) {
  CharacterPlace place;
  Member boy = Released(place, "boy", "Player");
  Member girl = Released(place, "girl", "Player");
  // Both slides use /slidech1, but the boy's ride takes 1.5 seconds and the girl's 2.
  place.Contact(boy, "slide");
  place.Contact(girl, "slide1");

  // At 1.55 seconds the boy's end has hidden the shared figure, with 0.45 seconds of the girl's
  // ride to go. Nothing counts the riders.
  place.world.Step(1.55);
  EXPECT_TRUE(boy->activeSelf());
  EXPECT_FALSE(girl->activeSelf());
  EXPECT_FALSE(place.slidech1->activeSelf()) << "hidden while the girl still rides";

  // Brings the clock to 2.05, past the girl's end, which hides the figure again without further
  // effect.
  place.world.Step(0.5);
  EXPECT_TRUE(girl->activeSelf());
  EXPECT_FALSE(place.slidech1->activeSelf());
}

}  // namespace
}  // namespace toyroom::testing
