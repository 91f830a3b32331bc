// What the content checker holds a scene with items to: the painting board's brushes carry
// none of the spray's pictures, and a held item needs every hand slot its rows snap into.

#include "items/items_scripts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/content/scene_builder.h"
#include "runtime/content/scene_def.h"
#include "scene/script_registry.h"
#include "support/test_world.h"

namespace toyroom {
namespace {

using testing::TestWorld;

// An object with a name and nothing else. Placed at the top level of a scene, it is what a
// reference such as "/a" resolves to.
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

// Builds `def` the way a scene is loaded and returns what the builder complained about; an empty
// list means the scene passes. The registry and the list are declared before the world because the
// build callback refers to both, and so they also outlive it.
std::vector<std::string> Check(const runtime::SceneDef& def) {
  scene::ScriptRegistry registry;
  RegisterItemsScripts(registry);
  std::vector<std::string> problems;
  TestWorld world;
  world.Define("checked",
               [&](runtime::Scene& scene) { runtime::BuildScene(def, registry, scene, problems); });
  // The callback given to Define fills `problems` during this load, so the list means nothing
  // before it.
  world.Load("checked");
  return problems;
}

TEST(ItemsContentCheckTest, ThePaintingBoardPassesTheCheckWithBrushesThatCarryNoPictures) {
  runtime::SceneDef def{"painting", "painting.json", {}};
  def.objects.push_back(Plain("a"));
  def.objects.push_back(Plain("b"));
  def.objects.push_back(
      Carrier("sepray", "peanting", {{"boardpaint", std::vector<runtime::RefText>{"/a", "/b"}}}));
  // Leaving `boardpaint` out altogether must not be reported, and neither must a brush that sets
  // only its counter, as the next one does.
  def.objects.push_back(Carrier("brush", "peanting", {}));
  def.objects.push_back(Carrier("brush-1", "peanting", {{"count", 3}}));
  EXPECT_EQ(Check(def), std::vector<std::string>{});
}

// Tries both sides of the limit: 27 slots must give exactly one problem and 28 none.
TEST(ItemsContentCheckTest, AnItemWithFewerThanTwentyEightHandSlotsIsReported) {
  for (const std::size_t slots : {27U, 28U}) {
    SCOPED_TRACE(std::to_string(slots) + " slots");
    runtime::SceneDef def{"room", "room.json", {}};
    std::vector<runtime::RefText> hand;
    // Each path in `hand` gets a real object of the same name, so no reference dangles and the
    // length of the list is the only difference between the two rounds.
    for (std::size_t k = 1; k <= slots; ++k) {
      def.objects.push_back(Plain("handcol" + std::to_string(k)));
      hand.push_back("/handcol" + std::to_string(k));
    }
    def.objects.push_back(Carrier("toy", "ItemInHand1", {{"hand", hand}}));
    const std::vector<std::string> problems = Check(def);
    if (slots == 28) {
      EXPECT_EQ(problems, std::vector<std::string>{});
    } else {
      // Stops the test here on a wrong count, since the lines below index the first problem. They
      // look only for the field name and the needed number, which leaves the wording of the
      // message free.
      ASSERT_EQ(problems.size(), 1U);
      EXPECT_NE(problems[0].find("hand"), std::string::npos) << problems[0];
      EXPECT_NE(problems[0].find("28"), std::string::npos) << problems[0];
    }
  }
}

}  // namespace
}  // namespace toyroom
