// The wardrobe: every item row's exclusive choice (a shirt on both figures), the tabs, names
// outside the rows, entries past an array's minimum length, and one object in two slots.

#include "characters/character_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.h"
#include "support/wire.h"

namespace toyroom::testing {
namespace {

using Lines = std::vector<std::string>;

// The order matters twice: the constructor wires tab[0] to the first field, tab[1] to the second
// and so on, and the tab test pairs its label t with entry t. Moving a name here alone would put
// an object under another field's name.
const char* const kTabFields[] = {"ExpressionIcon", "ShirtIcon",   "PantIcon",
                                  "ShoesIcon",      "GlassesIcon", "HatIcon"};

// Each array has two entries more than its rows index, so untouched entries show up.
constexpr std::size_t kExtra = 2;

class CharacterSelectionTest : public ::testing::Test {
 protected:
  CharacterSelectionTest() {
    scene::Object& own = world.Add("wardrobe");
    wardrobe = &world.Attach<CharacterSelection>(own);
    scene::Object& tabs = world.Add("tabs");
    std::vector<scene::Object*> tab;
    for (const char* name : kTabFields)
      tab.push_back(&world.Add(name, tabs));
    // The lengths are what the rows index; Array adds kExtra, so "hat" gets 13 objects for 11
    // rows. Pants and shoes have a tab but no item array.
    Wire(*wardrobe, {{"ExpressionIcon", tab[0]},
                     {"ShirtIcon", tab[1]},
                     {"PantIcon", tab[2]},
                     {"ShoesIcon", tab[3]},
                     {"GlassesIcon", tab[4]},
                     {"HatIcon", tab[5]},
                     {"shirt", Array("shirt", 18)},
                     {"expression", Array("expression", 5)},
                     {"glasses", Array("glasses", 10)},
                     {"hat", Array("hat", 11)},
                     {"shirtsitting", Array("shirtsitting", 18)}});
    // Building the scene leaves lines in the trace; they are dropped so that they can't mix with
    // those of a press.
    world.TakeTrace();
  }

  // "/figure/NAME/0" ... with every entry shown, so each hide is seen.
  std::vector<scene::Object*> Array(const std::string& name, std::size_t length) {
    // The holder's parent is named with a space, so hat entry 3 has the path "/figure hat/hat/3".
    // Choice spells the same path, and the two must change together.
    scene::Object& holder = world.Add(name, world.Add("figure " + name));
    std::vector<scene::Object*> entries;
    for (std::size_t i = 0; i < length + kExtra; ++i) {
      entries.push_back(&world.Add(std::to_string(i), holder));
    }
    return entries;
  }

  // The handler is named by string, so its odd capitals have to match the script's.
  Lines Press(const std::string& name) { return world.Press(name, *wardrobe, "OnBtnCLick"); }

  TestWorld world;
  CharacterSelection* wardrobe = nullptr;
};

// The lines of an exclusive choice of `index` over the first `length` entries of `array`.
Lines Choice(const std::string& array, std::size_t length, std::size_t index) {
  Lines lines;
  // Each entry in range gets a line, changed or not, in rising index order: Choice("hat", 3, 1) is
  // hide 0, show 1, hide 2.
  for (std::size_t i = 0; i < length; ++i) {
    lines.push_back((i == index ? "show /figure " : "hide /figure ") + array + "/" + array + "/" +
                    std::to_string(i));
  }
  return lines;
}

struct ItemCase {
  std::string pressed;
  Lines effects;
};

TEST_F(CharacterSelectionTest, EveryItemShowsItsEntryAndHidesTheRestOfItsKindOnly) {
  std::vector<ItemCase> cases;
  const char* const expressions[] = {"normal", "smile", "shock", "angry", "sad"};
  for (std::size_t i = 0; i < 5; ++i)
    cases.push_back({expressions[i], Choice("expression", 5, i)});
  // Shirt names count from 1 and entries from 0, so "shirt18" is entry 17. All lines of the first
  // figure come before those of the sitting one.
  for (std::size_t n = 1; n <= 18; ++n) {
    Lines both = Choice("shirt", 18, n - 1);
    const Lines sitting = Choice("shirtsitting", 18, n - 1);
    both.insert(both.end(), sitting.begin(), sitting.end());
    cases.push_back({"shirt" + std::to_string(n), both});
  }
  for (std::size_t n = 1; n <= 10; ++n) {
    cases.push_back({"glasses" + std::to_string(n), Choice("glasses", 10, n - 1)});
  }
  for (std::size_t n = 1; n <= 11; ++n) {
    cases.push_back({"hat" + std::to_string(n), Choice("hat", 11, n - 1)});
  }
  // 5 + 18 + 10 + 11 rows; a loop that lost its cases would otherwise pass unnoticed.
  ASSERT_EQ(cases.size(), 44U);
  // All cases run on one wardrobe without a reset, so a row's lines may not depend on what was
  // chosen before.
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.pressed);
    EXPECT_EQ(Press(c.pressed), c.effects);
    EXPECT_EQ(Press(c.pressed), c.effects) << "a second press sets the same again";
  }
}

TEST_F(CharacterSelectionTest, ATabShowsItselfHidesTheOtherFiveAndTouchesNoItem) {
  const char* const tabs[] = {"expression icon", "shirt icon",   "pant icon",
                              "shoes icon",      "glasses icon", "hat icon"};
  for (std::size_t t = 0; t < 6; ++t) {
    SCOPED_TRACE(tabs[t]);
    Lines expected;
    // The expected lines follow field order whichever tab is pressed, and equality with the whole
    // list also rules out any item line.
    for (std::size_t i = 0; i < 6; ++i) {
      expected.push_back((i == t ? "show /tabs/" : "hide /tabs/") + std::string(kTabFields[i]));
    }
    EXPECT_EQ(Press(tabs[t]), expected);
  }
}

TEST_F(CharacterSelectionTest, NamesOutsideTheRowsDoNothing) {
  // Near misses on purpose: numbers just outside a range, a leading zero, other capitals, stray
  // spaces and bare kind names. They hold the match to the exact name.
  for (const char* name : {"shirt0", "shirt19", "Shirt1", "shirt01", "shirt 1", "glasses0",
                           "glasses11", "hat0", "hat12", "Hat1", "Normal", "happy", "pant1",
                           "shoes1", "expression", "Shirt icon", "hat icon ", ""}) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    EXPECT_EQ(Press(name), Lines{});
  }
}

TEST_F(CharacterSelectionTest, EntriesPastTheMinimumLengthKeepTheirState) {
  // One press per kind, with "shirt18" covering both shirt arrays. The shirt, glasses and hat
  // names pick the last indexed entry, right beside the extra ones.
  for (const char* name : {"shirt18", "smile", "glasses10", "hat11"})
    Press(name);
  for (const auto* entries : {&wardrobe->shirt, &wardrobe->expression, &wardrobe->glasses,
                              &wardrobe->hat, &wardrobe->shirtsitting}) {
    const std::size_t length = entries->size() - kExtra;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < length; ++i)
      shown += (*entries)[i].activeSelf() ? 1 : 0;
    // Everything starts shown, so a count of one proves that the others were hidden.
    EXPECT_EQ(shown, 1U) << "exactly one of the kind is shown";
    for (std::size_t i = length; i < entries->size(); ++i) {
      EXPECT_TRUE((*entries)[i].activeSelf()) << "entry " << i << " is the scene's own";
    }
  }
}

TEST_F(CharacterSelectionTest, AnObjectInTwoSlotsEndsAsTheHigherSlotDecides) {
  // The same object now sits in slot 2 ("hat3") and slot 7 ("hat8"); the edited list takes effect
  // only once it is assigned back to the field.
  scene::Object& cap = *wardrobe->hat.entries()[2];
  std::vector<scene::Object*> hats = wardrobe->hat.entries();
  hats[7] = &cap;
  wardrobe->hat = hats;

  struct Step {
    const char* pressed;
    bool capShown;
  };
  // Slots are set in rising order, so the last write wins: "hat3" shows the cap at slot 2 and
  // hides it again at slot 7, "hat8" does the reverse, and "hat1" hides it twice.
  for (const Step step : {Step{"hat3", false}, Step{"hat8", true}, Step{"hat1", false}}) {
    SCOPED_TRACE(step.pressed);
    Press(step.pressed);
    EXPECT_EQ(cap.activeSelf(), step.capShown);
  }
}

}  // namespace
}  // namespace toyroom::testing
