// What content binds to: the three prop scripts, their fields in declaration order with the
// array lengths that the checker demands, and the handlers that buttons and delayed calls name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "props/props_scripts.h"
#include "scene/script_registry.h"

namespace toyroom {
namespace {

using scene::FieldKind;

// Registers the prop scripts in a new registry and compares names, kinds and lengths with a table
// written by hand. Fields are compared by index and handlers as one list, so order counts as much
// as spelling. A row that gives no minLength expects 0.
struct FieldRow {
  std::string name;
  FieldKind kind;
  std::size_t minLength = 0;
};

struct TypeCase {
  std::string name;
  std::vector<FieldRow> fields;
  std::vector<std::string> handlers;
};

// Controls name their handler as a string, so an odd spelling such as "OnBtnCLick" has to stay as
// it is. Only Machine demands array lengths, 5 for item and 25 for food1 and food2; the arrays of
// Buttons expect 0.
TEST(PropsScriptsTest, RegistersTheThreeScriptsWithTheirFieldsAndHandlers) {
  const std::vector<TypeCase> cases = {
      {"Buttons",
       {{"close", FieldKind::kObject},
        {"open", FieldKind::kObject},
        {"Animate", FieldKind::kObject},
        {"swing", FieldKind::kObject},
        {"boat", FieldKind::kObject},
        {"popcorn", FieldKind::kObject},
        {"btn1", FieldKind::kObject},
        {"btn2", FieldKind::kObject},
        {"dark", FieldKind::kObject},
        {"items", FieldKind::kObjectArray},
        {"toy1", FieldKind::kObjectArray},
        {"toy2", FieldKind::kObjectArray},
        {"sound1", FieldKind::kSound},
        {"musical", FieldKind::kParticles},
        {"musical1", FieldKind::kParticles},
        {"count", FieldKind::kInt}},
       {"OnBtnClick", "Popcorn1true", "Popcorn2true", "Popcorn3true", "Popcorn4true",
        "Popcorn5true", "Popcorn6true", "Popcorn7true", "toygetfalse", "toygettrue"}},
      {"Machine",
       {{"item", FieldKind::kObjectArray, 5},
        {"food1", FieldKind::kObjectArray, 25},
        {"food2", FieldKind::kObjectArray, 25},
        {"count", FieldKind::kInt},
        {"count1", FieldKind::kInt},
        {"count2", FieldKind::kInt},
        {"count3", FieldKind::kInt},
        {"count4", FieldKind::kInt},
        {"count5", FieldKind::kInt},
        {"next", FieldKind::kObject},
        {"previous", FieldKind::kObject},
        {"click", FieldKind::kSound}},
       {"OnBtnClick"}},
      {"Particles",
       {{"particle", FieldKind::kParticles},
        {"sound", FieldKind::kSound},
        {"empty", FieldKind::kObject},
        {"tick", FieldKind::kObject},
        {"cross", FieldKind::kObject},
        {"zero", FieldKind::kObject}},
       {"OnBtnPlant", "OnBtnCLick"}},
  };
  scene::ScriptRegistry registry;
  RegisterPropsScripts(registry);
  // Equal counts, with each name found below, mean that these scripts and no others are
  // registered.
  ASSERT_EQ(registry.types().size(), cases.size());
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const scene::ScriptType* type = registry.Find(c.name);
    // Asserted, because type is dereferenced from here on.
    ASSERT_NE(type, nullptr);
    EXPECT_FALSE(type->takesDrags());
    // The loop indexes both lists with i, so it must not start when their lengths differ.
    ASSERT_EQ(type->fields().size(), c.fields.size());
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      EXPECT_EQ(type->fields()[i].name, c.fields[i].name);
      EXPECT_EQ(type->fields()[i].kind, c.fields[i].kind) << c.fields[i].name;
      EXPECT_EQ(type->fields()[i].minLength, c.fields[i].minLength) << c.fields[i].name;
    }
    std::vector<std::string> handlers;
    // Only the names are kept; comparing the vectors then checks their number and order at once.
    for (const scene::HandlerInfo& handler : type->handlers())
      handlers.push_back(handler.name);
    EXPECT_EQ(handlers, c.handlers);
  }
}

}  // namespace
}  // namespace toyroom
