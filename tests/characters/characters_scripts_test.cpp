// What the content loader and checker read of the two scripts: their names, whether they take
// drags, their fields in declaration order with the array lengths the rows need, and the
// handlers that buttons and delayed calls name.

#include "characters/characters_scripts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/script_registry.h"

namespace toyroom {
namespace {

// Registers the scripts in a fresh registry for each test and compares their descriptions with
// lists written out by hand. Fields turns a script type's field records into FieldCase values,
// which the equality operator compares and PrintTo makes readable in a failure. The lists are
// compared as vectors, so a field that is added, dropped, renamed or moved fails the test, as does
// a changed kind, minimum length or slot flag.
struct FieldCase {
  std::string name;
  scene::FieldKind kind;
  std::size_t minLength = 0;
  bool slots = false;  // what the random tester checks the colliders of
};

std::vector<FieldCase> Fields(const scene::ScriptType& type) {
  std::vector<FieldCase> fields;
  for (const scene::FieldInfo& field : type.fields()) {
    fields.push_back({field.name, field.kind, field.minLength, field.slots});
  }
  return fields;
}

bool operator==(const FieldCase& a, const FieldCase& b) {
  return a.name == b.name && a.kind == b.kind && a.minLength == b.minLength && a.slots == b.slots;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// FieldCase; without it a mismatch would print as raw bytes.
void PrintTo(const FieldCase& field, std::ostream* out) {
  *out << field.name << " (" << scene::FieldKindName(field.kind) << ", " << field.minLength
       << (field.slots ? ", slots)" : ")");
}

using enum scene::FieldKind;

TEST(CharactersScriptsTest, CharacterTakesDragsAndDescribesEveryField) {
  scene::ScriptRegistry registry;
  RegisterCharactersScripts(registry);
  const scene::ScriptType* type = registry.Find("Character");
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(type->takesDrags());

  std::vector<FieldCase> expected = {{"rb", kBody}};
  for (const char* name :
       {"Parent",   "Parent1",   "sitting",   "stand",    "grid",    "boygrid",
        "girlgrid", "baby1grid", "baby2grid", "main",     "back",    "bedch1",
        "bedch2",   "item",      "bg",        "item1",    "item2",   "item3",
        "item4",    "icon1",     "icon2",     "icon3",    "icon4",   "blanket1",
        "blanket2", "liftch",    "jumper",    "jumperch", "jumper2", "jumperch2",
        "slidech1", "slidech2",  "slidech3",  "side1",    "side2",   "UpAndDown"}) {
    const std::string slot = name;
    // The prefixes are chosen to leave out close neighbours: jumper and jumper2 do not start with
    // "jumperch", and slidech1 does not start with "side". Seven names qualify: two beds, liftch,
    // two jumperch fields and two sides.
    const bool isSlot = slot.starts_with("bedch") || slot == "liftch" ||
                        slot.starts_with("jumperch") || slot.starts_with("side");
    expected.push_back({name, kObject, 0, isSlot});
  }
  // The sixteen entries match the chairs the fixture builds; the drag tests show a move stopping
  // early when the array holds fifteen.
  expected.push_back({"chair", kObjectArray, 16, true});
  for (const char* name : {"count", "count1", "count2", "count3", "count4", "count5"}) {
    expected.push_back({name, kInt});
  }
  EXPECT_EQ(Fields(*type), expected);

  for (const char* handler :
       {"OnbtnClick", "SlideCharacterFalse", "Slide2CharacterFalse", "Slide3CharacterFalse"}) {
    EXPECT_NE(type->FindHandler(handler), nullptr) << handler;
  }
}

TEST(CharactersScriptsTest, CharacterSelectionTakesNoDragsAndNeedsItsArrayLengths) {
  scene::ScriptRegistry registry;
  RegisterCharactersScripts(registry);
  const scene::ScriptType* type = registry.Find("CharacterSelection");
  ASSERT_NE(type, nullptr);
  EXPECT_FALSE(type->takesDrags());
  // The lengths equal the number of rows pressed in the selection tests, so a new shirt row, for
  // example, means raising both shirt and shirtsitting here. Slot flags are left at their default,
  // false.
  EXPECT_EQ(Fields(*type), (std::vector<FieldCase>{
                               {"ExpressionIcon", kObject},
                               {"ShirtIcon", kObject},
                               {"PantIcon", kObject},
                               {"ShoesIcon", kObject},
                               {"GlassesIcon", kObject},
                               {"HatIcon", kObject},
                               {"count", kInt},
                               {"shirt", kObjectArray, 18},
                               {"expression", kObjectArray, 5},
                               {"glasses", kObjectArray, 10},
                               {"hat", kObjectArray, 11},
                               {"shirtsitting", kObjectArray, 18},
                           }));
  // The capitals differ from Character's OnbtnClick, and the selection tests bind their controls
  // with exactly this spelling.
  EXPECT_NE(type->FindHandler("OnBtnCLick"), nullptr);
}

}  // namespace
}  // namespace toyroom
