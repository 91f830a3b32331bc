// The JSON schemas editors and CI check content with say what the reader says: every key the
// reader accepts is in the schema, and every key in the schema is read.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <tuple>
#include <vector>

#include "runtime/content/content_keys.h"
#include "runtime/content/menu_rows.h"
#include "runtime/content/scene_def.h"
#include "runtime/core/life_settings.h"
#include "runtime/core/touch_sounds.h"

namespace toyroom::testing {
namespace {

using nlohmann::json;
using runtime::Keys;

// One row of the test's table, tying one closed object in a schema to the key lists the reader
// uses for it. The spans do not own their keys, so the arrays and vectors behind them must outlive
// the table.
struct Definition {
  const char* schema;
  const char* pointer;  // of an object definition inside the schema
  // More than one list when the reader accepts their union: an instance takes kObjectKeys together
  // with kInstanceKeys.
  std::vector<std::span<const Keys>> keys;
};

// A file that is missing or unreadable leaves json::parse with no input, which throws and fails
// the test, so no caller checks the stream.
json LoadSchema(const std::string& name) {
  std::ifstream in(std::string(TOYROOM_CONTENT_DIR) + "/schema/" + name);
  return json::parse(in);
}

// The pointers of every closed object definition (additionalProperties false) in `node`.
void FindDefinitions(const json& node, const std::string& at, std::set<std::string>& found) {
  if (node.is_object()) {
    // The null default stands in for an absent key, and null does not equal false, so a definition
    // that leaves additionalProperties out, or gives it a schema, is not counted as closed.
    if (node.value("additionalProperties", json()) == false) found.insert(at);
    // The walk goes on below a match, so /properties/life and the closed
    // /properties/life/properties/voices inside it are both found.
    for (const auto& [key, value] : node.items())
      FindDefinitions(value, at + "/" + key, found);
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i) {
      FindDefinitions(node[i], at + "/" + std::to_string(i), found);
    }
  }
}

// Compares each listed definition's properties with the reader's keys, then walks the same schemas
// for closed objects the table leaves out. at() throws when a pointer no longer leads anywhere, so
// renaming a definition fails the test too.
TEST(ContentSchemaTest, SchemasAndTheReaderAcceptTheSameKeys) {
  using namespace runtime;
  // The touch kinds name their own keys.
  std::vector<Keys> touchKeys;
  // Both vectors must be full before the table is built: its spans point into them, and a later
  // push_back could move the storage.
  for (const Touch touch : kTouches)
    touchKeys.push_back(TouchName(touch));
  std::vector<Keys> voiceKeys;
  for (const Voice voice : kVoices)
    voiceKeys.push_back(VoiceName(voice));
  // A pointer must be spelled as FindDefinitions builds it, because the second pass compares the
  // two as plain strings.
  const Definition definitions[] = {
      {"app.schema.json", "", {kAppKeys}},
      {"app.schema.json", "/properties/store", {kStoreKeys}},
      {"app.schema.json", "/properties/ads", {kAdsKeys}},
      {"app.schema.json", "/properties/device", {kDeviceKeys}},
      {"app.schema.json", "/properties/touchSounds", {touchKeys}},
      {"app.schema.json", "/properties/life", {kLifeKeys}},
      {"app.schema.json", "/properties/life/properties/voices", {voiceKeys}},
      {"app.schema.json", "/$defs/soundtrack", {kSoundtrackKeys}},
      {"app.schema.json", "/$defs/menuRow", {kMenuRowKeys}},
      {"tune.schema.json", "", {kTuneKeys}},
      {"tune.schema.json", "/$defs/instrument", {kInstrumentKeys}},
      {"ambience.schema.json", "", {kAmbienceKeys}},
      {"ambience.schema.json", "/properties/bed", {kBedKeys}},
      {"ambience.schema.json", "/$defs/event", {kAmbienceEventKeys}},
      {"scene.schema.json", "", {kSceneKeys}},
      {"scene.schema.json", "/$defs/object", {kObjectKeys}},
      {"scene.schema.json", "/$defs/instance", {kObjectKeys, kInstanceKeys}},
      {"scene.schema.json", "/$defs/patch", {kObjectKeys}},
      {"scene.schema.json", "/$defs/scriptPatch/anyOf/1/additionalProperties", {kScriptPatchKeys}},
      {"scene.schema.json", "/$defs/image", {kImageKeys}},
      {"scene.schema.json", "/$defs/button", {kButtonKeys}},
      {"scene.schema.json", "/$defs/binding", {kBindingKeys}},
      {"scene.schema.json", "/$defs/collider", {kColliderKeys}},
      {"scene.schema.json", "/$defs/body", {kBodyKeys}},
      {"scene.schema.json", "/$defs/animator", {kAnimatorKeys}},
      {"scene.schema.json", "/$defs/sound", {kSoundKeys}},
      {"scene.schema.json", "/$defs/particles", {kParticlesKeys}},
      {"scene.schema.json", "/$defs/script", {kScriptKeys}},
      {"controller.schema.json", "", {kControllerKeys}},
      {"controller.schema.json", "/$defs/state", {kStateKeys}},
      {"controller.schema.json", "/$defs/track", {kTrackKeys}},
      {"controller.schema.json", "/$defs/key", {kKeyframeKeys}},
      {"particles.schema.json", "", {kPresetKeys}},
  };
  std::map<std::string, std::set<std::string>> listed;
  for (const Definition& definition : definitions) {
    const json schema = LoadSchema(definition.schema);
    const json& node = schema.at(json::json_pointer(definition.pointer));
    std::set<std::string> inSchema;
    for (const auto& [key, value] : node.at("properties").items()) {
      // Editors' "$schema" is no key of the game's.
      if (key != "$schema") inSchema.insert(key);
    }
    std::set<std::string> read;
    for (const auto keys : definition.keys)
      read.insert(keys.begin(), keys.end());
    // Sets compare both ways: a schema key the reader ignores and a reader key the schema lacks
    // each fail. EXPECT lets the remaining rows run.
    EXPECT_EQ(inSchema, read) << definition.schema << "#" << definition.pointer;
    listed[definition.schema].insert(definition.pointer);
  }
  // A closed object the schema adds must be listed above, or its keys would go unchecked.
  for (const auto& [name, pointers] : listed) {
    // Equality also catches the reverse, a listed object that is no longer closed. Only schemas
    // with at least one row are walked.
    std::set<std::string> found;
    FindDefinitions(LoadSchema(name), "", found);
    EXPECT_EQ(found, pointers) << name;
  }
  // The prefab schema is the scene's object.
  EXPECT_EQ(LoadSchema("prefab.schema.json").at("$ref"), "scene.schema.json#/$defs/object");
}

TEST(ContentSchemaTest, SceneNumbersHaveTheReadersRanges) {
  using namespace runtime;
  const json schema = LoadSchema("scene.schema.json");
  // Scale has two rows because it may be one number or an array of numbers, and both forms keep
  // the same limits.
  const std::tuple<const char*, double, double> ranges[] = {
      {"/$defs/position/items", -kMaxCoordinate, kMaxCoordinate},
      {"/$defs/rotation", -kMaxRotation, kMaxRotation},
      {"/$defs/scale/anyOf/0", -kMaxScale, kMaxScale},
      {"/$defs/scale/anyOf/1/items", -kMaxScale, kMaxScale},
      {"/$defs/image/properties/size/items", 0, kMaxExtent},
      {"/$defs/collider/properties/size/items", 0, kMaxExtent},
      {"/$defs/collider/properties/offset/items", -kMaxCoordinate, kMaxCoordinate},
      {"/$defs/body/properties/gravityScale", -kMaxGravityScale, kMaxGravityScale},
      {"/$defs/binding/properties/index", 0, kMaxBindingIndex},
  };
  for (const auto& [pointer, min, max] : ranges) {
    const json& number = schema.at(json::json_pointer(pointer));
    // The limits are compared exactly, and at() throws if a bound is missing, so an unbounded
    // number in the schema cannot pass.
    EXPECT_EQ(number.at("minimum").get<double>(), min) << pointer;
    EXPECT_EQ(number.at("maximum").get<double>(), max) << pointer;
  }
}

}  // namespace
}  // namespace toyroom::testing
