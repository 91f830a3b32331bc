// The scene format: what a well-formed file builds, and the one line each fault produces.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "probe_script.h"
#include "runtime/content/content.h"
#include "runtime/content/content_error.h"
#include "runtime/content/content_limits.h"
#include "runtime/content/scene_builder.h"
#include "runtime/content/scene_json.h"
#include "support/test_world.h"

namespace toyroom::testing {
namespace {

// The types these scenes may name. Any other one, such as Nope below, is reported as an unknown
// script.
scene::ScriptRegistry ProbeScripts() {
  scene::ScriptRegistry registry;
  registry.Add(Probe::Type());
  registry.Add(DragProbe::Type());
  return registry;
}

// Reads and builds `text` into the world's scene, as `check` does; returns every problem found.
std::vector<std::string> Build(TestWorld& world, const std::string& text) {
  // Reading and building add to the same list, and building runs even after a read fault, so the
  // faults come back in that order.
  const scene::ScriptRegistry registry = ProbeScripts();
  std::vector<std::string> problems;
  // ReadScene collects faults in a list, where ParseScene, used further down, throws. These scenes
  // hold no prefabs, so they are given no reader.
  const runtime::SceneDef def = runtime::ReadScene(text, "scenes/room.json", "room", {}, problems);
  world.scene().SetBuilding(true);
  runtime::BuildScene(def, registry, world.scene(), problems);
  world.scene().SetBuilding(false);
  return problems;
}

// The switch binds to #brain, which the file lists after it, while brain refers back to #lamp, so
// a reference has to wait until its target further down the file is made.
TEST(SceneFormatTest, BuildsObjectsPartsScriptsFieldsAndBindings) {
  TestWorld world;
  const auto problems = Build(world, R"({"objects": [
    {"name": "Canvas", "scale": 0.5, "children": [
      {"name": "lamp", "id": "lamp", "tag": "Player", "active": false, "position": [10, -20, 0],
       "rotation": 30, "image": {"size": [100, 50], "color": [1, 0, 0, 0.5], "src": "art/lamp.svg"},
       "collider": {"size": [90, 40], "offset": [0, 5], "enabled": false},
       "body": {"type": "kinematic", "gravityScale": 0, "constraints": 7},
       "animator": {"controller": "anim/lamp.json", "enabled": false},
       "sound": {"clip": "sounds/click.wav", "loop": true}, "particles": {"preset": "fx/sparks.json"}},
      {"name": "switch", "button": {"enabled": false, "onClick": [
         {"target": "#brain", "script": "Probe", "handler": "Touch"}]}}
    ]},
    {"name": "brain", "id": "brain", "scripts": [{"type": "Probe", "fields": {
       "first": "#lamp", "second": "/Canvas/switch", "list": ["#lamp", null], "count": -3}}]}
  ]})");
  // Stops here on a fault: the lines below dereference what they look up.
  ASSERT_EQ(problems, std::vector<std::string>{});

  scene::Object& lamp = *world.scene().FindPath("/Canvas/lamp");
  EXPECT_EQ(lamp.tag(), "Player");
  EXPECT_FALSE(lamp.activeSelf());
  EXPECT_EQ(lamp.localPosition(), (scene::Vec3{10, -20, 0}));
  EXPECT_EQ(lamp.localRotation(), 30.0F);
  EXPECT_EQ(lamp.image().width, 100.0F);
  EXPECT_EQ(lamp.image().color().a, 0.5F);
  EXPECT_EQ(lamp.image().source, "art/lamp.svg");
  EXPECT_FALSE(lamp.collider().enabled());
  EXPECT_EQ(lamp.body().type(), scene::BodyType::kKinematic);
  EXPECT_EQ(lamp.body().constraints(), 7);
  EXPECT_FALSE(lamp.animator().enabled());
  EXPECT_EQ(lamp.sound().clip, "sounds/click.wav");
  EXPECT_TRUE(lamp.sound().loop);
  EXPECT_EQ(lamp.particles().preset, "fx/sparks.json");

  auto& probe = static_cast<Probe&>(*world.scene().FindNamed("brain")->scripts()[0]);
  EXPECT_EQ(probe.first.get(), &lamp);
  EXPECT_EQ(probe.second.get(), world.scene().FindPath("/Canvas/switch"));
  EXPECT_EQ(probe.list.entries(), (std::vector<scene::Object*>{&lamp, nullptr}));
  EXPECT_EQ(probe.count, -3);
  const scene::Object& button = *world.scene().FindPath("/Canvas/switch");
  ASSERT_EQ(world.scene().BindingsOf(button).size(), 1U);
  // A binding names its script by object and type; it must end up at the very instance read above,
  // not at a second one. The button being disabled does not remove the binding.
  EXPECT_EQ(world.scene().BindingsOf(button)[0].script, &probe);
  EXPECT_FALSE(button.button().enabled());
}

// One fault per case. The first string feeds the test's name, the JSON is a whole scene file, and
// the line is the complete text of the one problem expected.
struct BrokenCase {
  const char* what;
  const char* json;
  // Made of file:line:column, the object's path, the spot in it and the message, with - where a
  // part does not apply. In the unknown key case 1:28 is the column, counted from 1, where
  // "colour" starts, and /a is its object.
  const char* line;
};

class BrokenSceneTest : public ::testing::TestWithParam<BrokenCase> {};

// Comparing with a one-entry list also demands that a fault sets off no others; a second line
// about the same mistake fails the case.
TEST_P(BrokenSceneTest, ReportsOneLineNamingTheSpot) {
  TestWorld world;
  const auto problems = Build(world, GetParam().json);
  EXPECT_EQ(problems, std::vector<std::string>{GetParam().line}) << GetParam().what;
}

// Probe's list needs two entries, so the cases that break another of its fields fill it with
// [null, null] to keep a second fault out. A faulty key is reported at its own column, such as
// 1:69 for a script field, but an object without a name at its opening brace, 1:14. Changing the
// spacing in a case moves its columns.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenSceneTest,
    ::testing::Values(
        BrokenCase{"malformed", R"({"objects": [)",
                   "scenes/room.json:1:14: -: -: malformed JSON: unexpected end of input; expected "
                   "'[', '{', or a literal"},
        BrokenCase{"no objects", R"({})",
                   "scenes/room.json:1:1: -: objects: expected an array of objects"},
        // Found by fuzzing: the JSON reader throws a second kind of error for such numbers.
        BrokenCase{"huge number", R"({"objects": [{"name": "a", "scale": 0.01e888889}]})",
                   "scenes/room.json:1:47: -: -: malformed JSON: a number too large to read"},
        BrokenCase{
            "nameless", R"({"objects": [{"tag": "x"}]})",
            "scenes/room.json:1:14: /: objects[0]: expected an object with a \"name\" string"},
        BrokenCase{"unknown key", R"({"objects": [{"name": "a", "colour": 1}]})",
                   "scenes/room.json:1:28: /a: colour: unknown key"},
        BrokenCase{"wrong kind", R"({"objects": [{"name": "a", "active": "yes"}]})",
                   "scenes/room.json:1:28: /a: active: expected true or false"},
        BrokenCase{"short vector", R"({"objects": [{"name": "a", "image": {"size": [1]}}]})",
                   "scenes/room.json:1:38: /a: image.size: expected an array of 2 numbers"},
        BrokenCase{"body type", R"({"objects": [{"name": "a", "body": {"type": "floaty"}}]})",
                   "scenes/room.json:1:37: /a: body.type: expected dynamic, kinematic or static"},
        BrokenCase{"deep child",
                   R"({"objects": [{"name": "a", "children": [{"name": "b", "scale": "big"}]}]})",
                   "scenes/room.json:1:55: /a/b: scale: expected an array of 3 numbers"},
        BrokenCase{"unknown script",
                   R"({"objects": [{"name": "a", "scripts": [{"type": "Nope"}]}]})",
                   "scenes/room.json:1:40: /a: scripts[0]: unknown script \"Nope\""},
        BrokenCase{
            "unknown field",
            R"({"objects": [{"name": "a", "scripts": [{"type": "Probe", "fields": {"lsit": [], "list": [null, null]}}]}]})",
            "scenes/room.json:1:69: /a: Probe.lsit: unknown field of Probe"},
        BrokenCase{
            "int for a reference",
            R"({"objects": [{"name": "a", "scripts": [{"type": "Probe", "fields": {"first": 3, "list": [null, null]}}]}]})",
            "scenes/room.json:1:69: /a: Probe.first: expected one object reference"},
        BrokenCase{
            "reference for an int",
            R"({"objects": [{"name": "a", "scripts": [{"type": "Probe", "fields": {"count": "#a", "list": [null, null]}}]}]})",
            "scenes/room.json:1:69: /a: Probe.count: expected an integer"},
        BrokenCase{
            "too big an int",
            R"({"objects": [{"name": "a", "scripts": [{"type": "Probe", "fields": {"count": 3000000000, "list": [null, null]}}]}]})",
            "scenes/room.json:1:69: /a: Probe.count: expected a whole number from -2147483648 to "
            "2147483647"},
        BrokenCase{
            "dangling",
            R"({"objects": [{"name": "a", "scripts": [{"type": "Probe", "fields": {"first": "#ghost", "list": [null, null]}}]}]})",
            "scenes/room.json:1:69: /a: Probe.first: dangling reference \"#ghost\""},
        BrokenCase{
            "bare name",
            R"({"objects": [{"name": "a", "scripts": [{"type": "Probe", "fields": {"first": "a", "list": [null, null]}}]}]})",
            "scenes/room.json:1:69: /a: Probe.first: reference \"a\" must start with # (an id), / "
            "(a path) or ./ or ../"},
        BrokenCase{
            "short array",
            R"({"objects": [{"name": "a", "scripts": [{"type": "Probe", "fields": {"list": ["/a"]}}]}]})",
            "scenes/room.json:1:69: /a: Probe.list: array has 1 entries, the script needs 2"},
        BrokenCase{"duplicate id",
                   R"({"objects": [{"name": "a", "id": "x"}, {"name": "b", "id": "x"}]})",
                   "scenes/room.json:1:54: /b: id: duplicate id \"x\""},
        BrokenCase{
            "missing handler",
            R"({"objects": [{"name": "a", "scripts": [{"type": "Probe", "fields": {"list": [null, null]}}],
                       "button": {"onClick": [{"target": "/a", "script": "Probe", "handler": "Tuch"}]}}]})",
            "scenes/room.json:2:83: /a: button.onClick[0].handler: Probe has no handler \"Tuch\""},
        BrokenCase{
            "binding to a script the object lacks",
            R"({"objects": [{"name": "a", "button": {"onClick": [{"target": "/a", "script": "Probe", "handler": "Touch"}]}}]})",
            "scenes/room.json:1:68: /a: button.onClick[0].script: \"/a\" has no Probe script"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
      // gtest takes only letters, digits and underscores in a parameter's name, and each name just
      // once, so a new case's text has to be unique and keep to those characters and spaces: "no
      // objects" becomes no_objects.
      std::string name;
      for (const char c : std::string(info.param.what))
        name += c == ' ' ? '_' : c;
      return name;
    });

// Prefab files by name, as the content folder would give them.
runtime::ContentReader Prefabs(std::map<std::string, std::string> files) {
  return [files = std::move(files)](const std::string& path) -> std::optional<std::string> {
    const auto at = files.find(path);
    // Names match exactly as written, and an unknown one gives nullopt, which the parser reports
    // as a prefab it cannot read.
    return at == files.end() ? std::nullopt : std::optional<std::string>(at->second);
  };
}

// The fault line reading `json` as scenes/room.json gives, or "no fault".
std::string SceneFault(const std::string& json, const runtime::ContentReader& reader) {
  // Only ContentError counts as a fault line; any other exception leaves the function and fails
  // the test, which shows that bad content ended in the wrong kind of error.
  try {
    runtime::ParseScene(json, "scenes/room.json", "room", reader);
  } catch (const runtime::ContentError& error) {
    return error.what();
  }
  return "no fault";
}

// A prefab whose references are relative to its own root: . is the instance itself and ./sitting
// its child, while ../shelf reaches outside to the instance's sibling, so a scene using it needs a
// shelf at that level. Its hat is in turn an instance of another prefab.
const char* const kMember = R"({"name": "member", "tag": "Player",
  "image": {"size": [10, 20], "color": [1, 1, 1, 1]},
  "scripts": [{"type": "Probe", "fields": {"first": "./sitting", "second": "./stand/hat",
                                           "list": [".", "../shelf"], "count": 1}}],
  "children": [{"name": "sitting", "active": false},
               {"name": "stand", "children": [{"name": "hat", "prefab": "prefabs/hat.json"}]}]})";

// Two instances of one prefab, the boy changed and the girl left plain, so that a change leaking
// from one into the other shows. A script patch is keyed by type: {"Probe": {"fields": {"count":
// 7}}} replaces count alone and leaves first, second and list as the prefab has them. Override
// keys are paths below the instance, and stand/hat reaches into the nested prefab.
TEST(PrefabTest, InstancesTakeOverridesAndResolveTheirOwnRelativeReferences) {
  TestWorld world;
  const scene::ScriptRegistry registry = ProbeScripts();
  const runtime::SceneDef def = runtime::ParseScene(
      R"({"objects": [{"name": "shelf"},
        {"prefab": "prefabs/member.json", "name": "boy", "position": [1, 2, 0],
         "image": {"color": [0, 0, 1, 1]}, "scripts": {"Probe": {"fields": {"count": 7}}},
         "overrides": {"stand/hat": {"active": false}, "sitting": {"tag": "pose"}},
         "children": [{"name": "extra"}]},
        {"prefab": "prefabs/member.json", "name": "girl"}]})",
      "scenes/room.json", "room",
      Prefabs({{"prefabs/member.json", kMember},
               {"prefabs/hat.json", R"({"name": "cap", "tag": "hat"})"}}));
  std::vector<std::string> problems;
  world.scene().SetBuilding(true);
  runtime::BuildScene(def, registry, world.scene(), problems);
  world.scene().SetBuilding(false);
  ASSERT_EQ(problems, std::vector<std::string>{});

  scene::Object& boy = *world.scene().FindPath("/boy");
  EXPECT_EQ(boy.tag(), "Player");
  EXPECT_EQ(boy.localPosition(), (scene::Vec3{1, 2, 0}));
  EXPECT_EQ(boy.image().color().b, 1.0F);
  EXPECT_EQ(boy.image().width, 10.0F) << "a part's keys merge, they do not replace the part";
  EXPECT_EQ(boy.childCount(), 3) << "the instance's children come after the prefab's";
  // The prefab file calls it cap, but the path holds hat, the name the instance gives.
  scene::Object& hat = *world.scene().FindPath("/boy/stand/hat");
  EXPECT_EQ(hat.tag(), "hat") << "a nested prefab, named by its instance";
  EXPECT_FALSE(hat.activeSelf());
  EXPECT_EQ(world.scene().FindPath("/boy/sitting")->tag(), "pose");

  auto& boyProbe = static_cast<Probe&>(*boy.scripts()[0]);
  auto& girlProbe = static_cast<Probe&>(*world.scene().FindPath("/girl")->scripts()[0]);
  EXPECT_EQ(boyProbe.count, 7);
  // The prefab's own count: the boy's patch changed a copy.
  EXPECT_EQ(girlProbe.count, 1);
  EXPECT_EQ(boyProbe.first.get(), world.scene().FindPath("/boy/sitting"));
  EXPECT_EQ(girlProbe.second.get(), world.scene().FindPath("/girl/stand/hat"));
  // The entries . and ../shelf, resolved from the boy: himself, and the shelf beside him at the
  // top of the scene.
  EXPECT_EQ(boyProbe.list.entries(),
            (std::vector<scene::Object*>{&boy, world.scene().FindPath("/shelf")}));
}

// Faults inside a prefab are placed at the scene's instance, 1:14, while the object path shows how
// deep the expansion got. In the first case top is a.json, its child b is b.json, and that one's
// child a would be a.json again, hence /top/b/a.
TEST(PrefabTest, CyclesAndMissingFilesAreReportedWhereTheyAreInstanced) {
  const auto reader =
      Prefabs({{"prefabs/a.json",
                R"({"name": "a", "children": [{"prefab": "prefabs/b.json", "name": "b"}]})"},
               {"prefabs/b.json",
                R"({"name": "b", "children": [{"prefab": "prefabs/a.json", "name": "a"}]})"}});
  const std::pair<const char*, const char*> cases[] = {
      {R"({"objects": [{"prefab": "prefabs/a.json", "name": "top"}]})",
       "scenes/room.json:1:14: /top/b/a: prefab: prefab cycle prefabs/a.json -> prefabs/b.json -> "
       "prefabs/a.json"},
      {R"({"objects": [{"prefab": "prefabs/none.json", "name": "x"}]})",
       "scenes/room.json:1:14: /x: prefab: cannot read prefab \"prefabs/none.json\""},
      {R"({"objects": [{"prefab": "prefabs/b.json", "name": "x", "overrides": {"nope": {}}}]})",
       "scenes/room.json:1:14: /x/a/b: prefab: prefab cycle prefabs/b.json -> prefabs/a.json -> "
       "prefabs/b.json"},
  };
  for (const auto& [json, line] : cases)
    EXPECT_EQ(SceneFault(json, reader), line);
}

// These prefabs hold a number or a string where an object, an array or a name belongs. Merging a
// patch into them must end in a ContentError and not in the JSON library's own type error.
TEST(PrefabTest, PatchesOverPrefabPartsOfTheWrongKindAreContentFaults) {
  const auto reader = Prefabs({
      {"prefabs/fields.json", R"({"name": "p", "scripts": [{"type": "Probe", "fields": 7}]})"},
      {"prefabs/children.json", R"({"name": "p", "children": 5})"},
      {"prefabs/scripts.json", R"({"name": "p", "scripts": "x"})"},
      {"prefabs/type.json", R"({"name": "p", "scripts": [{"type": 3}], "children": [4]})"},
  });
  // A type of 3 is simply not Probe, so the patch finds no script to change. The override ? must
  // not match the child 4, even though ? is also what a fault line prints for an object without a
  // name, as in the first case's /?.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"objects": [{"prefab": "prefabs/fields.json", "scripts": {"Probe": {"fields": {"count": 1}}}}]})",
       "scenes/room.json:1:1: /?: scripts.Probe.fields: the prefab's fields are not an object"},
      {R"({"objects": [{"prefab": "prefabs/children.json", "name": "x", "children": [{"name": "c"}]}]})",
       "scenes/room.json:1:14: /x: children: the prefab's children is not an array"},
      {R"({"objects": [{"prefab": "prefabs/scripts.json", "name": "x", "scripts": [{"type": "Probe"}]}]})",
       "scenes/room.json:1:14: /x: scripts: the prefab's scripts is not an array"},
      {R"({"objects": [{"prefab": "prefabs/type.json", "name": "x", "scripts": {"Probe": {}}}]})",
       "scenes/room.json:1:14: /x: scripts.Probe: the prefab has no Probe script"},
      {R"({"objects": [{"prefab": "prefabs/type.json", "name": "x", "overrides": {"?": {"tag": "t"}}}]})",
       "scenes/room.json:1:14: /x: overrides.?: prefab \"prefabs/type.json\" has no such child"},
  };
  for (const auto& [json, line] : cases)
    EXPECT_EQ(SceneFault(json, reader), line);
}

// A prefab made of `fanOut` instances of `next` (or a leaf when there is none).
std::string FanOut(int fanOut, const std::string& next) {
  // FanOut(2, "p1") gives children n0 and n1, each an instance of p1; a fanOut of 0 gives an empty
  // list, which ends a chain. An instance's own name replaces level, so the paths in fault lines
  // read n0/n1.
  std::string children;
  for (int i = 0; i < fanOut; ++i) {
    children += (i > 0 ? ", " : "") + std::string(R"({"name": "n)") + std::to_string(i) + "\"" +
                (next.empty() ? "" : R"(, "prefab": ")" + next + "\"") + "}";
  }
  return R"({"name": "level", "children": [)" + children + "]}";
}

TEST(PrefabTest, ExpansionStopsAtTheLimitsOfObjectsDepthAndCopiedBytes) {
  // Seven levels of ten would make ten million objects.
  std::map<std::string, std::string> fan;
  // Objects are counted parent first, which fixes the path in the expected fault. top, n0 and
  // n0/n0 are objects 1 to 3, and n0/n0/n0 with all below it takes the next 11111. Counting on
  // from n0/n0/n1, number 11115, reaches n0/n0/n1/n7/n9/n9/n7 as number 20001, the first past the
  // limit.
  for (int level = 0; level < 7; ++level) {
    fan["p" + std::to_string(level)] = FanOut(10, level < 6 ? "p" + std::to_string(level + 1) : "");
  }
  // A chain of prefabs, each the only child of the one before: its depth is refused where it
  // passes the limit.
  std::map<std::string, std::string> chain;
  // c0 to c149 each hold one child n0 that is an instance of the next file, so every level of
  // nesting also adds a step to the object path.
  for (int level = 0; level < 150; ++level) {
    chain["c" + std::to_string(level)] = FanOut(1, "c" + std::to_string(level + 1));
  }
  chain["c150"] = FanOut(0, "");
  // A chain of prefabs whose root is the next one's instance: no children, no depth.
  std::map<std::string, std::string> roots;
  // Here the file itself is an instance, so all the levels merge into one object and the path
  // stays /top; only counting prefab levels can stop it.
  for (int level = 0; level < 150; ++level) {
    roots["r" + std::to_string(level)] = R"({"prefab": "r)" + std::to_string(level + 1) + "\"}";
  }
  roots["r150"] = R"({"name": "leaf"})";
  // One copy is a little over 1048576 bytes, so forty pass the 33554432 limit while the scene
  // itself stays short and asks for only forty objects.
  const std::string big = R"({"name": "big", "tag": ")" + std::string(1U << 20U, 'x') + "\"}";
  std::string manyBig = R"({"objects": [)";
  for (int i = 0; i < 40; ++i)
    manyBig += std::string(i > 0 ? ", " : "") + R"({"prefab": "big"})";
  manyBig += "]}";

  const struct {
    std::map<std::string, std::string> files;
    std::string scene;
    // Null where only the message is checked: the chain's path grows with the depth and is left
    // out of the test.
    const char* line;
  } cases[] = {
      {fan, R"({"objects": [{"prefab": "p0", "name": "top"}]})",
       "scenes/room.json:1:14: /top/n0/n0/n1/n7/n9/n9/n7: -: the scene makes more than 20000 "
       "objects"},
      {chain, R"({"objects": [{"prefab": "c0", "name": "top"}]})", nullptr},
      {roots, R"({"objects": [{"prefab": "r0", "name": "top"}]})",
       "scenes/room.json:1:14: /top: prefab: prefabs nested deeper than 48 levels"},
      {{{"big", big}},
       manyBig,
       "scenes/room.json:1:1: /?: prefab: the scene's prefab instances copy more than 33554432 "
       "bytes"},
  };
  for (const auto& [files, json, line] : cases) {
    const std::string fault = SceneFault(json, Prefabs(files));
    if (line == nullptr) {
      EXPECT_NE(fault.find(": prefab: prefabs nested deeper than 48 levels"), std::string::npos)
          << fault;
    } else {
      EXPECT_EQ(fault, line);
    }
  }
  // Just within the limits, the same shapes read.
  roots["r47"] = R"({"name": "leaf"})";
  // r47 is now a leaf, so r0 to r47 make exactly 48 nested prefabs, the most allowed; the files
  // after it are no longer reached.
  EXPECT_NO_THROW(runtime::ParseScene(R"({"objects": [{"prefab": "r0"}]})", "scenes/room.json",
                                      "room", Prefabs(roots)));
}

TEST(ContentFolderTest, PathsMustStayInsideTheContentFolder) {
  namespace fs = std::filesystem;
  // The name is fixed, so leftovers of a run that was cut short are cleared before the folder is
  // made.
  const fs::path folder = fs::temp_directory_path() / "toyroom-content-test";
  fs::remove_all(folder);
  fs::create_directories(folder / "scenes");
  // The file really exists, so the fault for ../outside.json is about leaving the folder and not
  // about a missing file.
  std::ofstream(folder.parent_path() / "outside.json") << R"({"objects": []})";
  std::ofstream(folder / "scenes" / "a.json") << R"({"objects": []})";
  std::ofstream(folder / "app.json") << R"({"firstScene": "a", "scenes": {
      "a": "scenes/a.json", "up": "../outside.json", "abs": "/etc/hostname"},
      "store": {"host": "evil.example/path?x="}})";
  // The list is compared in order, and that order is not the file's: store comes last in app.json
  // and first here.
  const runtime::Content content = runtime::Content::Load(folder);
  EXPECT_EQ(
      content.problems(),
      (std::vector<std::string>{
          "app.json:3:17: -: store.host: expected a plain host name such as store.example.com, "
          "with a port from 1 to 65535 if any",
          "app.json:2:54: -: scenes.abs: path \"/etc/hostname\" leaves the content folder",
          "app.json:2:29: -: scenes.up: path \"../outside.json\" leaves the content folder"}));
  EXPECT_NE(content.Find("a"), nullptr);
  fs::remove_all(folder);
}

TEST(ContentFolderTest, ALinkInsideTheFolderMayNotLeadOutOfIt) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "toyroom-link-test";
  fs::remove_all(root);
  const fs::path folder = root / "content";
  fs::create_directories(folder / "art");
  fs::create_directories(root / "elsewhere");
  std::ofstream(folder / "art" / "a.svg") << "<svg/>";
  std::ofstream(root / "elsewhere" / "b.svg") << "<svg/>";
  // Two links that stay inside, one to a file and one to a folder, then two that lead out, so both
  // kinds are tried both ways.
  fs::create_symlink(folder / "art" / "a.svg", folder / "art" / "same.svg");
  fs::create_directory_symlink(folder / "art", folder / "pictures");
  fs::create_symlink(root / "elsewhere" / "b.svg", folder / "art" / "out.svg");
  fs::create_directory_symlink(root / "elsewhere", folder / "away");
  // The answers are real paths, and the temporary folder may itself be reached through a link, so
  // what is expected has to be made canonical as well.
  const fs::path art = fs::canonical(folder / "art");
  struct Case {
    const char* relative;
    std::optional<fs::path> resolved;
  };
  // InsideContent judges where a path leads, not whether anything is there: art/missing.svg gets
  // its full path. For away/missing.svg the existing part, away, already leads out, so the answer
  // is nullopt even without a file at the end.
  const Case cases[] = {
      {"art/a.svg", art / "a.svg"},
      {"./art/a.svg", art / "a.svg"},
      {"art/missing.svg", art / "missing.svg"},
      {"missing/deeper/c.svg", fs::canonical(folder) / "missing" / "deeper" / "c.svg"},
      {"art/same.svg", art / "a.svg"},
      {"pictures/a.svg", art / "a.svg"},
      {"art/out.svg", std::nullopt},
      {"away/b.svg", std::nullopt},
      {"away/missing.svg", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relative);
    EXPECT_EQ(runtime::InsideContent(folder, c.relative), c.resolved);
  }
  // Through another spelling of the same folder, the answers are the same.
  EXPECT_EQ(runtime::InsideContent(folder / "art" / "..", "art/out.svg"), std::nullopt);
  EXPECT_EQ(runtime::InsideContent(folder / "art" / "..", "art/a.svg"), art / "a.svg");
  fs::remove_all(root);
}

TEST(ContentFolderTest, FilesThatObjectsNameMustExistInsideTheFolder) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "toyroom-files-test";
  fs::remove_all(folder);
  fs::create_directories(folder / "art");
  std::ofstream(folder / "art" / "ok.svg") << "<svg/>";
  // Present on disk, so it passes the check for missing files and gets as far as the callback.
  std::ofstream(folder / "art" / "bad.svg") << "not a picture";
  std::ofstream(folder / "app.json")
      << R"({"firstScene": "a", "scenes": {"a": "a.json"}, "ads": {"enabled": false}})";
  std::ofstream(folder / "a.json") << R"({"objects": [
      {"name": "fine", "image": {"src": "art/ok.svg"}},
      {"name": "gone", "image": {"src": "art/gone.svg"}},
      {"name": "odd", "image": {"src": "art/bad.svg"}},
      {"name": "away", "sound": {"clip": "../secret.wav"}}]})";
  runtime::Content content = runtime::Content::Load(folder);
  // Load itself does not report the files that objects name; those faults come with CheckFiles.
  ASSERT_EQ(content.problems(), std::vector<std::string>{});
  // The callback returns a fault text, or nullopt when the file is fine. It goes by the name
  // bad.svg alone, so the lines for gone.svg and ../secret.wav are CheckFiles' own.
  content.CheckFiles([](const std::string&, const fs::path& file, runtime::Content::FileKind) {
    return file.filename() == "bad.svg" ? std::optional<std::string>("cannot decode the picture")
                                        : std::nullopt;
  });
  EXPECT_EQ(
      content.problems(),
      (std::vector<std::string>{
          "a.json:3:34: /gone: image.src: missing file \"art/gone.svg\"",
          "a.json:4:33: /odd: image.src: cannot decode the picture",
          "a.json:5:34: /away: sound.clip: path \"../secret.wav\" leaves the content folder"}));
  fs::remove_all(folder);
}

TEST(ContentFolderTest, AdsAndDeviceSettingsAreReadAndCheckedKeyByKey) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "toyroom-settings-test";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "a.json") << R"({"objects": []})";
  auto load = [&](const std::string& extra) {
    // The unnamed stream is destroyed at the end of the statement, which writes the file out
    // before Load opens it.
    std::ofstream(folder / "app.json")
        << R"({"firstScene": "a", "scenes": {"a": "a.json"}, )" + extra + "}";
    return runtime::Content::Load(folder);
  };
  const runtime::Content good = load(
      R"("ads": {"appOpenAds": true, "firstAdSeconds": 20, "cooldownSeconds": 30,
                 "interstitials": ["ads/x.svg"]},
         "device": {"parentalGate": false, "network": "offline"})");
  EXPECT_EQ(good.problems(), std::vector<std::string>{});
  EXPECT_TRUE(good.settings().ads.appOpenAds);
  EXPECT_EQ(good.settings().ads.firstAdSeconds, 20.0);
  EXPECT_EQ(good.settings().ads.cooldownSeconds, 30.0);
  EXPECT_EQ(good.settings().ads.interstitials, std::vector<std::string>{"ads/x.svg"});
  EXPECT_EQ(good.settings().ads.closeButtonSeconds, 2.0) << "a key left out keeps its default";
  EXPECT_FALSE(good.settings().device.parentalGate);
  EXPECT_EQ(good.settings().device.network, runtime::NetworkMode::kOffline);

  const runtime::Content bad = load(
      R"("ads": {"closeButtonSeconds": 9, "enabled": "yes", "colour": 1},
         "device": {"network": "sometimes"})");
  EXPECT_EQ(bad.problems(),
            (std::vector<std::string>{
                "app.json:1:99: -: ads.colour: unknown key",
                "app.json:1:81: -: ads.enabled: expected true or false",
                "app.json:1:56: -: ads.closeButtonSeconds: expected a number from 0 to 3",
                "app.json:2:21: -: device.network: expected system, online or offline"}));
  fs::remove_all(folder);
}

// A scene of `spread` dynamic bodies laid apart and `piled` more on one spot.
std::string BodiesScene(int spread, int piled) {
  std::string objects =
      R"({"name": "floor", "position": [0, -4.5, 0], "collider": {"size": [40, 1]}})";
  for (int i = 0; i < spread + piled; ++i) {
    const bool apart = i < spread;
    // Rows of 40, with boxes 0.3 wide set 0.4 apart, so neighbours do not touch: body 45 is at x =
    // -8 + 5 * 0.4 = -6 and y = -3 + 1 * 0.4 = -2.6. The pile sits at (0, 2), above the eleven
    // rows that 401 bodies fill, the last of them at y = 1.
    const float x = apart ? -8.0F + static_cast<float>(i % 40) * 0.4F : 0.0F;
    const float y = apart ? -3.0F + static_cast<float>(i / 40) * 0.4F : 2.0F;
    objects += R"(, {"name": "b)" + std::to_string(i) + R"(", "position": [)" + std::to_string(x) +
               ", " + std::to_string(y) +
               R"(, 0], "body": {"type": "dynamic"}, "collider": {"size": [0.3, 0.3]}})";
  }
  return R"({"objects": [)" + objects + "]}";
}

TEST(ContentFolderTest, AScenePastThePhysicsLimitsIsRefused) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "toyroom-physics-test";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "app.json")
      << R"({"firstScene": "a", "scenes": {"a": "a.json"}, "ads": {"enabled": false}})";
  const runtime::ContentLimits limits;
  // A pile of n bodies on one spot is n (n - 1) / 2 overlapping pairs.
  int pile = 1;
  // Ends at the largest pile still allowed. With a limit of 200 pairs, 20 bodies make 190 and pass
  // while 21 would make 210, so pile is 20.
  while ((pile + 1) * pile / 2 <= limits.overlappingBodies)
    ++pile;
  const scene::ScriptRegistry none;
  auto problems = [&](int spread, int piled) {
    std::ofstream(folder / "a.json", std::ios::trunc) << BodiesScene(spread, piled);
    runtime::Content content = runtime::Content::Load(folder);
    content.CheckScenes(none);
    return content.problems();
  };
  EXPECT_EQ(problems(limits.dynamicBodies - pile, pile), std::vector<std::string>{})
      << "at both limits at once";
  // The scene is sized from the limits, but the expected text holds 401, 400 and 200 as written,
  // so a change of ContentLimits needs these lines changed too.
  EXPECT_EQ(problems(limits.dynamicBodies + 1, 0),
            std::vector<std::string>{"a.json:1:1: -: -: the scene has 401 dynamic bodies; the "
                                     "physics takes at most 400 in one scene"});
  // 21 bodies are far below the body limit, so the 210 overlapping pairs are the one fault.
  EXPECT_EQ(problems(0, pile + 1),
            std::vector<std::string>{"a.json:1:1: -: -: more than 200 pairs of dynamic bodies "
                                     "overlap where the scene starts them; lay them apart"});
  fs::remove_all(folder);
}

TEST(ContentFolderTest, TheMembersLifeIsReadAndCheckedKeyByKey) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "toyroom-life-test";
  fs::remove_all(folder);
  fs::create_directories(folder / "sounds");
  std::ofstream(folder / "sounds" / "giggle.wav") << "RIFF";
  std::ofstream(folder / "a.json") << R"({"objects": []})";
  scene::ScriptRegistry registry;
  registry.Add(testing::DragProbe::Type());
  auto load = [&](const std::string& life) {
    std::ofstream(folder / "app.json") << R"({"firstScene": "a", "scenes": {"a": "a.json"},
      "ads": {"enabled": false}, "life": )" + life +
                                              "}";
    runtime::Content content = runtime::Content::Load(folder);
    // Load reads the keys, CheckScenes brings the registry that the food names are checked
    // against, and CheckFiles looks for the sounds. Problems add up in that order, which the
    // expected list below relies on.
    content.CheckScenes(registry);
    // Without a callback only the file's presence is checked, so a giggle.wav of four bytes will
    // do.
    content.CheckFiles({});
    return content;
  };
  const runtime::Content good =
      load(R"({"voices": {"pickUp": "sounds/giggle.wav", "sleep": ""}, "food": ["DragProbe"]})");
  EXPECT_EQ(good.problems(), std::vector<std::string>{});
  EXPECT_EQ(good.settings().life.Of(runtime::Voice::kPickUp), "sounds/giggle.wav");
  EXPECT_EQ(good.settings().life.Of(runtime::Voice::kRide), "") << "left out: silent";
  EXPECT_EQ(good.settings().life.food, std::vector<std::string>{"DragProbe"});

  const runtime::Content bad = load(R"({"voices": {"ride": 3, "cough": "sounds/giggle.wav",
      "feed": "sounds/yum.wav"}, "food": ["Eat", 7], "mood": 1})");
  // food[1] comes before food[0] because the 7 is already refused on reading, while Eat is a
  // proper string that fails only against the registry. mood is one letter from food and gets a
  // suggestion; cough gets none.
  EXPECT_EQ(bad.problems(),
            (std::vector<std::string>{
                "app.json:3:54: -: life.mood: unknown key (did you mean \"food\"?)",
                "app.json:2:65: -: life.voices.cough: unknown key",
                "app.json:2:54: -: life.voices.ride: expected a sound path, or \"\" for none",
                "app.json:3:50: -: life.food[1]: expected a script type name",
                "app.json:3:43: -: life.food[0]: unknown script type \"Eat\"",
                "app.json:3:7: -: life.voices.feed: missing file \"sounds/yum.wav\""}));
  fs::remove_all(folder);
}

TEST(ContentFolderTest, TheShippedContentLoadsWithoutProblems) {
  const runtime::Content content = runtime::Content::Load(TOYROOM_CONTENT_DIR);
  EXPECT_EQ(content.problems(), std::vector<std::string>{});
  EXPECT_NE(content.Find(content.settings().firstScene), nullptr);
  EXPECT_NE(content.Find("Selection_Scene 1"), nullptr);
  // Loaded again because CheckFiles adds to the problems and the content above is const.
  runtime::Content checked = runtime::Content::Load(TOYROOM_CONTENT_DIR);
  checked.CheckFiles();
  EXPECT_EQ(checked.problems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace toyroom::testing
