// Each script's description (the one the loader, the checker and the fixtures read) against the
// shipped content: what content sets, binds and needs must be there in the description, with
// the kind and the lengths content gives, so a field renamed or retyped on one side alone, or a
// row table that outgrew its content, fails here by name.

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "game/script_catalog.h"
#include "runtime/content/content.h"
#include "scene/script_type.h"

namespace toyroom {
namespace {

using scene::FieldKind;

// One script as content writes it: where, and what it sets.
struct Use {
  std::string where;  // "file: /path/to/object"
  const runtime::ScriptDef* def = nullptr;
};

// One handler as a button names it.
struct Bound {
  std::string where;
  std::string handler;
};

struct ContentUses {
  std::map<std::string, std::vector<Use>> scripts;  // by type name
  std::map<std::string, std::vector<Bound>> bound;  // by type name
};

void Collect(const runtime::SceneDef& scene, const runtime::ObjectDef& object,
             const std::string& parent, ContentUses& uses) {
  const std::string path = parent + "/" + object.name;
  const std::string where = scene.file + ": " + path;
  for (const runtime::ScriptDef& script : object.scripts)
    uses.scripts[script.type].push_back({where, &script});
  if (object.button) {
    for (const runtime::BindingDef& binding : object.button->onClick)
      uses.bound[binding.script].push_back({where, binding.handler});
  }
  for (const runtime::ObjectDef& child : object.children)
    Collect(scene, child, path, uses);
}

// The shipped content, read once for every case.
const ContentUses& Shipped() {
  // The uses point into the content, so it lives as long.
  static const runtime::Content content = runtime::Content::Load(TOYROOM_CONTENT_DIR);
  static const ContentUses uses = [] {
    EXPECT_EQ(content.problems(), std::vector<std::string>{});
    ContentUses found;
    for (const auto& [name, scene] : content.scenes()) {
      for (const runtime::ObjectDef& object : scene.objects)
        Collect(scene, object, "", found);
    }
    return found;
  }();
  return uses;
}

// Whether content's value can fill a field of `kind`: a reference names an object or the
// object that carries the part.
bool Fits(const runtime::FieldDefValue& value, FieldKind kind) {
  if (std::holds_alternative<std::int32_t>(value)) return kind == FieldKind::kInt;
  if (std::holds_alternative<std::vector<runtime::RefText>>(value))
    return kind == FieldKind::kObjectArray;
  return kind != FieldKind::kInt && kind != FieldKind::kObjectArray;
}

const char* KindOf(const runtime::FieldDefValue& value) {
  if (std::holds_alternative<std::int32_t>(value)) return "a number";
  if (std::holds_alternative<std::vector<runtime::RefText>>(value)) return "a list";
  return "a reference";
}

std::vector<std::string> ScriptNames() {
  const scene::ScriptRegistry registry = GameScripts();
  std::vector<std::string> names;
  for (const scene::ScriptType* type : registry.types())
    names.push_back(type->name());
  return names;
}

class ScriptDescriptionTest : public ::testing::TestWithParam<std::string> {
 protected:
  const scene::ScriptRegistry registry = GameScripts();
  const scene::ScriptType& type = *registry.Find(GetParam());
};

TEST_P(ScriptDescriptionTest, ContentPlacesItAndSetsOnlyDescribedFieldsOfTheirKind) {
  const auto placed = Shipped().scripts.find(type.name());
  // A generic prop is there for places to come; no shipped place needs it yet.
  if (placed == Shipped().scripts.end() && type.name() == "TapToPlay") {
    GTEST_SKIP() << "made for new places";
  }
  ASSERT_NE(placed, Shipped().scripts.end()) << "no shipped object carries " << type.name();
  for (const Use& use : placed->second) {
    for (const runtime::FieldDef& field : use.def->fields) {
      const scene::FieldInfo* info = type.FindField(field.name);
      if (info == nullptr) {
        ADD_FAILURE() << use.where << " sets " << type.name() << "." << field.name
                      << ", which its description lacks";
      } else if (!Fits(field.value, info->kind)) {
        ADD_FAILURE() << use.where << " gives " << type.name() << "." << field.name << " "
                      << KindOf(field.value) << "; it is described as "
                      << scene::FieldKindName(info->kind);
      }
    }
  }
}

TEST_P(ScriptDescriptionTest, EveryArrayTheRowsIndexIsAsLongInContent) {
  const auto placed = Shipped().scripts.find(type.name());
  if (placed == Shipped().scripts.end()) GTEST_SKIP() << "not in the content";
  for (const scene::FieldInfo& info : type.fields()) {
    if (info.minLength == 0) continue;
    for (const Use& use : placed->second) {
      std::size_t given = 0;
      for (const runtime::FieldDef& field : use.def->fields) {
        if (field.name != info.name) continue;
        if (const auto* list = std::get_if<std::vector<runtime::RefText>>(&field.value))
          given = list->size();
      }
      EXPECT_GE(given, info.minLength) << use.where << " " << type.name() << "." << info.name;
    }
  }
}

TEST_P(ScriptDescriptionTest, EveryHandlerContentBindsIsDescribed) {
  const auto bound = Shipped().bound.find(type.name());
  if (bound == Shipped().bound.end()) return;
  for (const Bound& binding : bound->second) {
    EXPECT_NE(type.FindHandler(binding.handler), nullptr)
        << binding.where << " binds " << type.name() << "." << binding.handler
        << ", which its description lacks";
  }
}

// The coverage report and the row rig take each tested name once; a name twice would be
// checked twice and hide that another was meant.
TEST_P(ScriptDescriptionTest, ItsNamesAreEachDescribedOnce) {
  std::set<std::string> fields;
  for (const scene::FieldInfo& field : type.fields())
    EXPECT_TRUE(fields.insert(field.name).second) << "field " << field.name << " twice";
  std::set<std::string> handlers;
  for (const scene::HandlerInfo& handler : type.handlers())
    EXPECT_TRUE(handlers.insert(handler.name).second) << "handler " << handler.name << " twice";
  std::vector<scene::TestedName> tested;
  for (const scene::TestedName& name : type.tested()) {
    EXPECT_EQ(std::count(tested.begin(), tested.end(), name), 0) << "tested " << name.text;
    tested.push_back(name);
  }
}

// A slot field is where occupants snap: only objects can be slots.
TEST_P(ScriptDescriptionTest, OnlyObjectFieldsNameSlots) {
  for (const scene::FieldInfo& field : type.fields()) {
    if (!field.slots) continue;
    EXPECT_TRUE(field.kind == FieldKind::kObject || field.kind == FieldKind::kObjectArray)
        << field.name;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScript, ScriptDescriptionTest, ::testing::ValuesIn(ScriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace toyroom
