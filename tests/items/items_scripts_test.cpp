// What content sees of the items scripts: their names, fields and handlers, and what the
// content checker holds scenes to.

#include "items/items_scripts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/eat.h"
#include "items/item_in_hand1.h"
#include "items/peanting.h"
#include "runtime/content/scene_builder.h"
#include "runtime/content/scene_def.h"
#include "scene/script_registry.h"
#include "support/test_world.h"

namespace toyroom {
namespace {

using scene::FieldKind;
using testing::TestWorld;

// One field as the tests compare it. The defaulted equality covers name, kind and minLength
// together, so comparing two vectors fails on a wrong length as well as on a renamed or reordered
// field.
struct FieldRow {
  std::string name;
  FieldKind kind;
  // 28 for "hand" and 0 in the other rows of the expected table.
  std::size_t minLength;
  friend bool operator==(const FieldRow&, const FieldRow&) = default;
};

struct Description {
  std::string script;
  std::vector<FieldRow> fields;
  std::vector<std::string> handlers;
};

// Copies the fields in the order type.fields() gives them, without sorting, so the comparison in
// the test also pins that order.
std::vector<FieldRow> FieldsOf(const scene::ScriptType& type) {
  std::vector<FieldRow> rows;
  for (const scene::FieldInfo& field : type.fields()) {
    rows.push_back({field.name, field.kind, field.minLength});
  }
  return rows;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FieldRow. For "hand" the text ends in "[28]".
void PrintTo(const FieldRow& row, std::ostream* out) {
  *out << row.name << ":" << scene::FieldKindName(row.kind) << "[" << row.minLength << "]";
}

TEST(ItemsScriptsTest, EachScriptIsRegisteredAsDraggableWithItsFieldsInDeclarationOrder) {
  using enum FieldKind;
  const std::vector<Description> expected{
      {"ItemInHand1",
       {{"hand", kObjectArray, 28},
        {"parent", kObject, 0},
        {"parent1", kObject, 0},
        {"close", kObject, 0},
        {"open", kObject, 0},
        {"plant1", kObject, 0},
        {"plant2", kObject, 0},
        {"water1", kObject, 0},
        {"water2", kObject, 0},
        {"water3", kObject, 0},
        {"rb", kBody, 0},
        {"take", kSound, 0},
        {"sepray", kSound, 0},
        {"spry", kParticles, 0}},
       {"PipeAnimation", "PipeAnimation1", "HoleTrue"}},
      {"Eat",
       {{"fried", kObject, 0},
        {"flavour1", kObject, 0},
        {"flavour2", kObject, 0},
        {"flavour3", kObject, 0},
        {"flavour4", kObject, 0},
        {"Sound", kSound, 0},
        {"Jiuce", kSound, 0},
        {"apple", kParticles, 0},
        {"grapes", kParticles, 0},
        {"mango", kParticles, 0},
        {"coffe", kParticles, 0}},
       {"GetTrue"}},
      // Brushes carry no pictures, so content is not held to the spray's two.
      {"peanting", {{"boardpaint", kObjectArray, 0}, {"count", kInt, 0}, {"count1", kInt, 0}}, {}},
  };

  scene::ScriptRegistry registry;
  RegisterItemsScripts(registry);
  // An exact count catches a script that is registered but absent from the table, which the
  // lookups below would not notice.
  ASSERT_EQ(registry.types().size(), expected.size());
  for (const Description& script : expected) {
    SCOPED_TRACE(script.script);
    const scene::ScriptType* type = registry.Find(script.script);
    // Fatal, because the lines below dereference type.
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->takesDrags());
    EXPECT_EQ(FieldsOf(*type), script.fields);
    std::vector<std::string> handlers;
    for (const scene::HandlerInfo& handler : type->handlers())
      handlers.push_back(handler.name);
    EXPECT_EQ(handlers, script.handlers);
  }
}

runtime::ObjectDef Plain(std::string name) {
  runtime::ObjectDef object;
  object.name = std::move(name);
  return object;
}

// One object carrying `script` with the given fields, beside the objects they point at.
runtime::ObjectDef Carrier(std::string name, std::string script,
                           std::vector<runtime::FieldDef> fields) {
  runtime::ObjectDef object;
  object.name = std::move(name);
  object.collider = runtime::ColliderDef{};
  object.body = runtime::BodyDef{};
  object.scripts.push_back({std::move(script), std::move(fields)});
  return object;
}

// Builds def as a scene in a fresh world and hands back what BuildScene appended to problems. The
// lambda captures def, registry and problems by reference, so they must live past Load, and the
// list is read only after that call. An empty result means the scene passed.
std::vector<std::string> Check(const runtime::SceneDef& def) {
  scene::ScriptRegistry registry;
  RegisterItemsScripts(registry);
  std::vector<std::string> problems;
  TestWorld world;
  world.Define("checked",
               [&](runtime::Scene& scene) { runtime::BuildScene(def, registry, scene, problems); });
  world.Load("checked");
  return problems;
}

// A brush with no fields and one with only a count must both pass, since boardpaint has a minimum
// length of 0; the spray alone lists two pictures.
TEST(ItemsScriptsTest, ThePaintingBoardPassesTheCheckWithBrushesThatCarryNoPictures) {
  runtime::SceneDef def{"painting", "painting.json", {}};
  def.objects.push_back(Plain("a"));
  def.objects.push_back(Plain("b"));
  def.objects.push_back(
      Carrier("sepray", "peanting", {{"boardpaint", std::vector<runtime::RefText>{"/a", "/b"}}}));
  def.objects.push_back(Carrier("brush", "peanting", {}));
  def.objects.push_back(Carrier("brush-1", "peanting", {{"count", 3}}));
  EXPECT_EQ(Check(def), std::vector<std::string>{});
}

TEST(ItemsScriptsTest, AnItemWithFewerThanTwentyEightHandSlotsIsReported) {
  // Both sides of the limit: 27 slots must give one problem, 28 none.
  for (const std::size_t slots : {27U, 28U}) {
    SCOPED_TRACE(std::to_string(slots) + " slots");
    runtime::SceneDef def{"room", "room.json", {}};
    std::vector<runtime::RefText> hand;
    // Each slot refers to an object added in the same step, so the length of the list is what
    // decides between the two rounds, not a dangling reference.
    for (std::size_t k = 1; k <= slots; ++k) {
      def.objects.push_back(Plain("handcol" + std::to_string(k)));
      hand.push_back("/handcol" + std::to_string(k));
    }
    def.objects.push_back(Carrier("toy", "ItemInHand1", {{"hand", hand}}));
    const std::vector<std::string> problems = Check(def);
    if (slots == 28) {
      EXPECT_EQ(problems, std::vector<std::string>{});
    } else {
      // Fatal, as problems[0] is read next. The checks look for the field name and the required
      // length and leave the rest of the wording free.
      ASSERT_EQ(problems.size(), 1U);
      EXPECT_NE(problems[0].find("hand"), std::string::npos) << problems[0];
      EXPECT_NE(problems[0].find("28"), std::string::npos) << problems[0];
    }
  }
}

}  // namespace
}  // namespace toyroom
