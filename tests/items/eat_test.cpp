/*
 * Runs the Eat script on a small kitchen scene built in code and compares the trace it leaves with
 * the expected lines. Kitchen creates the shared objects once and wires the same ones into
 * whatever item a test makes, while targets hang under a parent of their own and matter by name. A
 * table of cases covers single contacts; the tests after it cover sequences, where state left by
 * one step decides the next. Set-up lines are dropped from the trace, so a comparison sees only
 * what followed the set-up.
 */
#include "items/eat.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_world.h"

namespace toyroom {
namespace {

using testing::TestWorld;
using Lines = std::vector<std::string>;

// A table with food items, the fillings and `fried` they show, and the sound and effect
// sources: "/Sound", "/Jiuce", "/apple", "/grapes", "/mango", "/coffe".
class Kitchen {
 public:
  // Holds references and raw pointers into `world` and owns nothing, so the world must be declared
  // first and outlive the kitchen. Only `fried` starts hidden; the four fillings start shown,
  // which the later-fruit test relies on.
  explicit Kitchen(TestWorld& world) : world_(world) {
    table = &world.Add("table");
    targets = &world.Add("targets");
    fried = &world.Add("fried");
    fried->SetActive(false);
    for (std::size_t i = 0; i < flavours.size(); ++i) {
      flavours[i] = &world.Add("flavour" + std::to_string(i + 1));
    }
    sound = &world.Add("Sound");
    sound->AddSound();
    juice = &world.Add("Jiuce");
    juice->AddSound();
    // Index i ties an effect to kEffectNames[i], and Item() wires the fields by these same
    // indexes, so reordering the names would give the fruits each other's particles.
    for (std::size_t i = 0; i < effects.size(); ++i) {
      effects[i] = &world.Add(std::string(kEffectNames[i]));
      effects[i]->AddParticles();
    }
    world.trace.Clear();
  }

  // Hangs the item under the table, so its trace path is /table/<name>. The clear at the end also
  // drops lines left by earlier actions, so read Effects() before making a second item.
  Eat& Item(std::string name, std::string tag = "Untagged") {
    scene::Object& item = world_.Add(std::move(name), table);
    item.SetTag(std::move(tag));
    item.AddCollider();
    item.AddImage();
    auto& eat = world_.Attach<Eat>(item);
    eat.fried = fried;
    eat.flavour1 = flavours[0];
    eat.flavour2 = flavours[1];
    eat.flavour3 = flavours[2];
    eat.flavour4 = flavours[3];
    eat.Sound = sound->findSound();
    eat.Jiuce = juice->findSound();
    eat.apple = effects[0]->findParticles();
    eat.grapes = effects[1]->findParticles();
    eat.mango = effects[2]->findParticles();
    eat.coffe = effects[3]->findParticles();
    world_.trace.Clear();
    return eat;
  }

  // Gets no collider; the contact is reported through TestWorld, and the exact, case-sensitive
  // name picks the row.
  scene::Object& Target(std::string name) { return world_.Add(std::move(name), targets); }

  // The trace since the last call, without the event lines.
  Lines Effects() { return world_.TakeEffects(); }

  static constexpr std::array<std::string_view, 4> kEffectNames{"apple", "grapes", "mango",
                                                                "coffe"};

  scene::Object* table;
  scene::Object* targets;
  scene::Object* fried;
  std::array<scene::Object*, 4> flavours{};
  scene::Object* sound;
  scene::Object* juice;
  std::array<scene::Object*, 4> effects{};

 private:
  TestWorld& world_;
};

// One contact and the full trace it must leave. The label becomes part of the test name, so it has
// to be unique and made of letters, digits and underscores, while `own` and `other` may hold
// spaces.
struct EatCase {
  const char* label;
  const char* own;
  const char* tag;
  const char* other;
  Lines effects;  // the item sits at /table/<own>
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of EatCase;
// without it a failure would print raw bytes.
void PrintTo(const EatCase& c, std::ostream* out) {
  *out << c.label;
}

// One pass of the row that empties a coffee glass: five lines in fixed order. A single contact
// with "Button" runs it twice, so a plain coffee glass expects 10 lines, repeats included,
// although the fillings are already hidden by then.
const Lines kEmptyGlass{"hide /flavour1", "hide /flavour2", "hide /flavour3", "hide /flavour4",
                        "sound /Sound play"};

Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

class EatContactTest : public ::testing::TestWithParam<EatCase> {};

// The whole list is compared, so an extra or reordered line fails just like a missing one.
TEST_P(EatContactTest, EveryMatchingRowActsInOrderAndHidingTheItemStopsNoLaterRow) {
  const EatCase& c = GetParam();
  TestWorld world;
  Kitchen kitchen{world};
  Eat& item = kitchen.Item(c.own, c.tag);
  world.Contact(item.object(), kitchen.Target(c.other));
  EXPECT_EQ(kitchen.Effects(), c.effects);
}

// Rows that match by name and by tag interleave: a coffee glass tagged "Player" gives 5 + 2 + 5 +
// 2 = 14 lines on "Button". The cases with {} are near misses in spelling, case or item, and must
// leave no line. In the last case the path is already the new one, because the line is written
// after the move.
INSTANTIATE_TEST_SUITE_P(
    Rows, EatContactTest,
    ::testing::Values(
        EatCase{"coffee_glass_on_Button", "coffee glass", "Untagged", "Button",
                Concat({kEmptyGlass, kEmptyGlass})},
        EatCase{"player_on_Button",
                "cup",
                "Player",
                "Button",
                {"hide /table/cup", "sound /Sound play", "hide /table/cup", "sound /Jiuce play"}},
        EatCase{"player_coffee_glass_on_Button", "coffee glass", "Player", "Button",
                Concat({kEmptyGlass,
                        {"hide /table/coffee glass", "sound /Sound play"},
                        kEmptyGlass,
                        {"hide /table/coffee glass", "sound /Jiuce play"}})},
        EatCase{"player_on_button_lowercase", "cup", "Player", "button", {}},
        EatCase{"glass_on_Button", "glass", "Untagged", "Button", {}},
        EatCase{"grill", "grill", "Untagged", "grill-pan", {"hide /table/grill", "show /fried"}},
        EatCase{"pizzza", "pizzza", "Untagged", "bag", {"hide /table/pizzza", "show /fried"}},
        EatCase{"pizza_spelt_right", "pizza", "Untagged", "bag", {}},
        EatCase{"apple",
                "glass",
                "Untagged",
                "apple",
                {"particles /apple play", "sound /Jiuce play", "show /flavour1", "hide /flavour2",
                 "hide /flavour3"}},
        EatCase{"grapes",
                "glass",
                "Untagged",
                "grapes",
                {"particles /grapes play", "sound /Jiuce play", "hide /flavour1", "show /flavour2",
                 "hide /flavour3"}},
        EatCase{"mango",
                "glass",
                "Untagged",
                "mango",
                {"particles /mango play", "sound /Jiuce play", "hide /flavour1", "hide /flavour2",
                 "show /flavour3"}},
        EatCase{"coffe_is_no_fruit", "glass", "Untagged", "coffe", {}},
        EatCase{"coffee_glass_on_apple", "coffee glass", "Untagged", "apple", {}},
        EatCase{"coffee_glass_on_coffee",
                "coffee glass",
                "Untagged",
                "coffee",
                {"parent /fried/coffee glass -> /fried"}}),
    [](const auto& info) { return std::string(info.param.label); });

// The fillings all start shown. Apple leaves 1 on and 2 and 3 off; mango then turns 1 off and 3
// on. The fourth stays as it began, and the juice sound plays once per fruit.
TEST(EatTest, ALaterFruitReplacesTheEarlierFilling) {
  TestWorld world;
  Kitchen kitchen{world};
  Eat& glass = kitchen.Item("glass");
  world.Contact(glass.object(), kitchen.Target("apple"));
  world.Contact(glass.object(), kitchen.Target("mango"));

  EXPECT_FALSE(kitchen.flavours[0]->activeSelf());
  EXPECT_FALSE(kitchen.flavours[1]->activeSelf());
  EXPECT_TRUE(kitchen.flavours[2]->activeSelf());
  EXPECT_TRUE(kitchen.flavours[3]->activeSelf()) << "no fruit touches the fourth filling";
  EXPECT_EQ(kitchen.effects[0]->findParticles()->plays(), 1);
  EXPECT_EQ(kitchen.effects[1]->findParticles()->plays(), 0);
  EXPECT_EQ(kitchen.effects[2]->findParticles()->plays(), 1);
  EXPECT_EQ(kitchen.effects[3]->findParticles()->plays(), 0);
  EXPECT_EQ(world.trace.Count("sound /Jiuce play"), 2U);
}

TEST(EatTest, ACarriedItemTouchesNothingUntilItIsReleased) {
  TestWorld world;
  Kitchen kitchen{world};
  Eat& glass = kitchen.Item("glass");
  scene::Object& apple = kitchen.Target("apple");
  // A position away from the origin, so that a release which reset the item to zero would be
  // noticed.
  glass.object().SetLocalPosition({1.0F, 1.0F, 0.0F});
  world.trace.Clear();

  world.DragStart(glass.object(), 100.0F, 100.0F);
  EXPECT_EQ(kitchen.Effects(), Lines{}) << "a drag start does nothing";
  // The collider goes off at the first move, not at the drag start, and it is this that keeps the
  // next contact from reaching the script.
  world.Drag(glass.object(), 200.0F, 100.0F);
  EXPECT_EQ(kitchen.Effects(), Lines{"collider /table/glass off"});
  world.Contact(glass.object(), apple);
  EXPECT_EQ(kitchen.effects[0]->findParticles()->plays(), 0);

  world.DragEnd(glass.object(), 200.0F, 100.0F);
  EXPECT_EQ(kitchen.Effects(), Lines{"collider /table/glass on"});
  EXPECT_EQ(glass.object().localPosition(), (scene::Vec3{1.0F, 1.0F, 0.0F}))
      << "something else on the item moves it";
  // The same contact as during the drag, now with the collider back on: it counts as the first
  // play, which shows that the earlier one was not merely delayed.
  world.Contact(glass.object(), apple);
  EXPECT_TRUE(kitchen.flavours[0]->activeSelf());
  EXPECT_EQ(kitchen.effects[0]->findParticles()->plays(), 1);
}

TEST(EatTest, AServedItemTakesPartInNoFurtherContacts) {
  TestWorld world;
  Kitchen kitchen{world};
  Eat& cup = kitchen.Item("cup", "Player");
  scene::Object& button = kitchen.Target("Button");
  // This contact already runs both "Player" rows and hides the cup, so the repeat finds an
  // inactive item. Had it acted again, both counts below would be 2.
  world.Contact(cup.object(), button);
  world.Contact(cup.object(), button);
  EXPECT_EQ(world.trace.Count("sound /Sound play"), 1U);
  EXPECT_EQ(world.trace.Count("sound /Jiuce play"), 1U);
}

TEST(EatTest, GetTrueIsReachableByNameAndShowsTheItemsPicture) {
  TestWorld world;
  Kitchen kitchen{world};
  Eat& item = kitchen.Item("grill");
  // Turned off first, because a picture that was on already would pass the last check without the
  // call.
  item.object().findImage()->SetEnabled(false);
  world.game.Invoke(item, "GetTrue", 0.5);
  // 0.6 s of steps passes the 0.5 s delay, and the count of one shows that the call does not
  // repeat in that time.
  world.Step(0.6);
  EXPECT_EQ(world.trace.Count("call /table/grill Eat.GetTrue"), 1U);
  EXPECT_TRUE(item.object().findImage()->enabled());
}

}  // namespace
}  // namespace toyroom
