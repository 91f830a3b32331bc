// The content reader: where a fault stands in its file, every fault of a file at once, the
// ranges numbers must keep, nesting limits, and fault lines that stay one line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/content/animator_controller.h"
#include "runtime/content/content.h"
#include "runtime/content/json_reader.h"
#include "runtime/content/scene_json.h"

namespace toyroom::testing {
namespace {

// Hands scene, controller and app settings text to the content readers and compares the fault
// lines that come back, including the line and column each one names. ReadFaults serves the scene
// tests: it reads one text as room.json, drops the scene that was read and returns just the
// problems, so an empty list means the text was accepted. Prefab text comes from the reader passed
// in, and a test without prefabs passes none. Expected columns count from 1 in the exact text of a
// case, so any edit to a case's spacing or names moves them.
std::vector<std::string> ReadFaults(const std::string& text,
                                    const runtime::ContentReader& prefabs = {}) {
  std::vector<std::string> problems;
  runtime::ReadScene(text, "room.json", "room", prefabs, problems);
  return problems;
}

TEST(ContentReaderTest, MalformedJsonSaysItsLineAndColumn) {
  // In the last case the stray "x" fills columns 28 to 30 and the fault is placed at its end, 30.
  // Each é is two bytes long, so counting bytes would have given 32.
  const std::pair<const char*, const char*> cases[] = {
      {"{\n \"objects\": [\n  {\"name\": \"a\",}\n ]\n}",
       "room.json:3:16: -: -: malformed JSON: unexpected '}'; expected string literal"},
      {"{\"objects\": []} x",
       "room.json:1:17: -: -: malformed JSON: invalid literal; expected end of input"},
      // A fault stands at the end of the token that shows it; columns count characters, as an
      // editor shows them, not the bytes of UTF-8.
      {"{\"objects\": [{\"name\": \"\xC3\xA9\xC3\xA9\" \"x\"}]}",
       "room.json:1:30: -: -: malformed JSON: unexpected string literal; expected '}'"},

  };
  for (const auto& [text, line] : cases) {
    EXPECT_EQ(ReadFaults(text), std::vector<std::string>{line}) << text;
  }
}

// A repeated key is found in the JSON itself, before there is an object to name, hence the two
// dashes. Unlike malformed JSON it does not end the reading, so the wrong value of active further
// on is reported as well.
TEST(ContentReaderTest, AKeyTwiceIsAFaultAndTheRestOfTheFileIsStillRead) {
  EXPECT_EQ(
      ReadFaults(R"({"objects": [{"name": "a", "tag": "x", "tag": "y", "active": 1}]})"),
      (std::vector<std::string>{"room.json:1:40: -: -: the key \"tag\" appears twice in one object",
                                "room.json:1:52: /a: active: expected true or false"}));
}

TEST(ContentReaderTest, EveryFaultOfAFileIsReportedWhereItIsWritten) {
  const std::string text = R"({
 "objects": [
  {
   "name": "a",
   "colour": 1, "Position": [0, 0, 0],
   "image": {"size": [1, 2, 3], "enabled": "no"},
   "children": [
    {"name": "b", "body": {"type": "floaty", "constraints": 9}},
    7
   ]
  }
 ]
})";
  // Faults in the child carry its full path, /a/b. The 7 among the children has no name to build a
  // path from, so it is reported on its parent by index. A key that differs from a known one only
  // in its capital gets a suggestion; "colour" gets none.
  EXPECT_EQ(ReadFaults(text),
            (std::vector<std::string>{
                "room.json:5:4: /a: colour: unknown key",
                "room.json:5:17: /a: Position: unknown key (did you mean \"position\"?)",
                "room.json:6:14: /a: image.size: expected an array of 2 numbers",
                "room.json:6:33: /a: image.enabled: expected true or false",
                "room.json:8:28: /a/b: body.type: expected dynamic, kinematic or static",
                "room.json:8:46: /a/b: body.constraints: expected a whole number from 0 to 7",
                "room.json:9:5: /a: children[1]: expected an object with a \"name\" string"}));
}

// Numbers beyond these ranges used to reach the physics' asserts or overflow the renderer.
TEST(ContentReaderTest, NumbersOutOfTheirRangeAreFaults) {
  // object is a piece of JSON placed after the name of an object a, and line is the one fault it
  // must give.
  struct Case {
    const char* object;
    const char* line;
  };
  // The text put in front of each piece is 27 characters long, so its first key stands at column
  // 28. Values such as 1e308 are valid JSON and fit in a double, so the parser lets them through
  // and only the range check can refuse them. A single number and an array are worded differently,
  // as "a number" and "numbers".
  const Case cases[] = {
      {R"("scale": 1e19)", "room.json:1:28: /a: scale: expected a number from -100 to 100"},
      {R"("scale": [1, 1e19, 1])", "room.json:1:28: /a: scale: expected numbers from -100 to 100"},
      {R"("position": [1e308, 0, 0])",
       "room.json:1:28: /a: position: expected numbers from -100000 to 100000"},
      {R"("rotation": 1e308)",
       "room.json:1:28: /a: rotation: expected a number from -3600 to 3600"},
      {R"("collider": {"size": [1e308, 1]})",
       "room.json:1:41: /a: collider.size: expected numbers from 0 to 10000"},
      {R"("image": {"size": [1e30, 1]})",
       "room.json:1:38: /a: image.size: expected numbers from 0 to 10000"},
      {R"("image": {"color": [1, 2, 0, 1]})",
       "room.json:1:38: /a: image.color: expected numbers from 0 to 1"},
      {R"("body": {"gravityScale": -1e308})",
       "room.json:1:37: /a: body.gravityScale: expected a number from -100 to 100"},
      {R"("button": {"onClick": [{"target": "/a", "script": "S", "handler": "H", "index": -1}]})",
       "room.json:1:99: /a: button.onClick[0].index: expected a whole number from 0 to 99"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(R"({"objects": [{"name": "a", )") + c.object + "}]}";
    EXPECT_EQ(ReadFaults(text), std::vector<std::string>{c.line}) << c.object;
  }
  // The bounds themselves are fine.
  EXPECT_EQ(ReadFaults(R"({"objects": [{"name": "a", "scale": [-100, 100, 1],
      "position": [-100000, 100000, 0], "rotation": -3600, "image": {"size": [10000, 0]}}]})"),
            std::vector<std::string>{});
}

TEST(ContentReaderTest, DeepNestingIsOneFaultNotACrash) {
  // A scene whose one object holds `levels` levels of children.
  auto nested = [](int levels) {
    // The text is built by loops rather than by recursion, so the test itself can go as deep as it
    // likes.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i)
      text += R"({"name": "n", "children": [)";
    for (int i = 0; i < levels; ++i)
      text += "]}";
    return text + "]}";
  };
  // 10,000 levels of children once overflowed the stack.
  const auto faults = ReadFaults(nested(10000));
  ASSERT_EQ(faults.size(), 1U);
  // The scene and its list take 2 levels and each object with its children 2 more, so 63 objects
  // reach level 128 and the 64th goes past it. The opening takes 13 characters and each object 27:
  // 13 + 63 * 27 + 1 = 1715.
  EXPECT_EQ(faults[0], "room.json:1:1715: -: -: nested deeper than 128 levels");

  // Within the JSON limit but past the object limit: the deepest children are refused.
  const auto tooDeep = ReadFaults(nested(60));
  // 60 objects make 2 + 60 * 2 = 122 levels of JSON, which the parser accepts, so here it is the
  // limit on objects that speaks.
  ASSERT_EQ(tooDeep.size(), 1U);
  // Only the end of the line is compared, as the part before it holds the long path of nested
  // names.
  EXPECT_NE(tooDeep[0].find(": children: objects nested deeper than 48 levels"), std::string::npos)
      << tooDeep[0];
}

TEST(ContentReaderTest, AFaultInsideAPrefabInstanceStandsWhereTheInstanceIsWritten) {
  // An empty result tells ReadScene that the prefab cannot be read.
  const runtime::ContentReader prefabs = [](const std::string& path) -> std::optional<std::string> {
    // The tag is the only fault expected from this prefab, so its "$schema" key must be accepted
    // in silence.
    if (path == "p.json") return R"({"name": "p", "$schema": "../schema/prefab.json", "tag": 5})";
    return std::nullopt;
  };
  // The faulty tag is in p.json, but the line gives 3:3 of room.json, where the instance opens,
  // and the path uses the instance's own name q instead of the prefab's p.
  EXPECT_EQ(
      ReadFaults(
          "{\"objects\": [\n  {\"name\": \"x\"},\n  {\"prefab\": \"p.json\", \"name\": \"q\"}]}",
          prefabs),
      std::vector<std::string>{"room.json:3:3: /q: tag: expected a string"});
  EXPECT_EQ(ReadFaults("{\"objects\": [\n {\"prefab\": \"gone.json\", \"name\": \"q\"},\n "
                       "{\"name\": \"r\", \"rotation\": true}]}",
                       prefabs),
            (std::vector<std::string>{"room.json:2:2: /q: prefab: cannot read prefab \"gone.json\"",
                                      "room.json:3:16: /r: rotation: expected a number"}))
      << "a prefab that fails leaves its instance out and the rest of the file is still read";
}

TEST(ContentReaderTest, AFaultLineStaysOneLineWhateverANameHolds) {
  // In a raw string the \n reaches the JSON reader as an escape, so the name really holds a line
  // break. The tag is the only fault expected: neither the line break nor the id used twice is one
  // here.
  const auto faults = ReadFaults(R"({"objects": [{"name": "two\nlines", "id": "x"},
                                                 {"name": "b", "id": "x", "tag": 1}]})");
  ASSERT_EQ(faults, std::vector<std::string>{"room.json:2:75: /b: tag: expected a string"});
  std::vector<std::string> problems;
  const runtime::SceneDef def = runtime::ReadScene(
      R"({"objects": [{"name": "a\nb", "sound": {"clip": ""}, "image": {"src": 3}}]})", "room.json",
      "room", {}, problems);
  // The path shows the line break in the name as a backslash and an n, which keeps each problem on
  // a single line.
  EXPECT_EQ(problems,
            (std::vector<std::string>{"room.json:1:41: /a\\nb: sound.clip: the clip is missing",
                                      "room.json:1:64: /a\\nb: image.src: expected a string"}));
  EXPECT_EQ(runtime::Quote("say \"hi\"\n"), R"("say \"hi\"\n")");
}

// A NUL inside a name once cut the name short where it was looked up, and a lookup of the cut
// name ended the process. Every name is now compared whole, and a NUL in one is a fault where it
// is written.
TEST(ContentReaderTest, ANameHoldingANulIsAFaultWhereItIsWritten) {
  using namespace std::string_literals;
  // Supplies a script T with no field values, for the second scene to override.
  const runtime::ContentReader prefabs = [](const std::string& path) -> std::optional<std::string> {
    if (path == "p.json") return R"({"name": "p", "scripts": [{"type": "T", "fields": {}}]})";
    return std::nullopt;
  };
  // The NUL is written as a JSON escape, so the texts hold no zero byte and it appears only once
  // the reader decodes them. In a key it is a fault of the JSON, with no object named; in an
  // object's name it is reported on that object. The message writes it as an escape too.
  const std::pair<std::string, std::string> scenes[] = {
      {R"({"objects": [{"name": "a", "scripts": [{"type": "T", "fields": {"x\u0000y": 1}}]}]})",
       R"(room.json:1:65: -: -: the key "x\u0000y" holds a NUL character)"},
      {R"({"objects": [{"prefab": "p.json", "name": "q",)"
       "\n"
       R"( "scripts": {"T": {"fields": {"x\u0000": null}}}}]})",
       R"(room.json:2:31: -: -: the key "x\u0000" holds a NUL character)"},
      {R"({"objects": [{"name": "a\u0000b"}]})",
       R"(room.json:1:15: /a\u0000b: name: a name may not hold a NUL character)"},
  };
  for (const auto& [text, fault] : scenes) {
    EXPECT_EQ(ReadFaults(text, prefabs), std::vector<std::string>{fault}) << text;
  }

  std::vector<std::string> problems;
  // Cut at the NUL, the second state's name would be the same as the first, "go". Column 45 is
  // where the second key stands, which shows that the whole name was looked at.
  const auto controller = runtime::ParseController(
      R"({"defaultState": "go", "states": {"go": {}, "go\u0000": {"next": "go\u0000"}}})",
      "anim/c.json", problems);
  EXPECT_FALSE(controller);
  EXPECT_EQ(problems,
            std::vector<std::string>{
                R"(anim/c.json:1:45: -: -: the key "go\u0000" holds a NUL character)"})
      << "the state's own name, not the one a NUL would cut it to";
}

TEST(ContentReaderTest, AppSettingsAreObjectsAndAStorePortIsAPortNumber) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "toyroom-store-port-test";
  fs::create_directories(folder);
  // A scene without faults, so that what Load reports below can come only from app.json.
  std::ofstream(folder / "a.json") << R"({"objects": []})";
  // Writes app.json anew with the given host and returns how many problems Load finds. The stream
  // is a temporary that closes at the end of its statement, so the text is on disk before Load
  // reads it.
  auto faults = [&](const std::string& host) {
    std::ofstream(folder / "app.json")
        << R"({"firstScene": "a", "scenes": {"a": "a.json"}, "store": {"host": ")" + host +
               R"("}})";
    return runtime::Content::Load(folder).problems().size();
  };
  // 65535 and 1 are the ends of the accepted range; 0 and 99999 lie outside it, and each gives
  // exactly one problem.
  EXPECT_EQ(faults("store.example.com:65535"), 0U);
  EXPECT_EQ(faults("store.example.com:1"), 0U);
  EXPECT_EQ(faults("store.example.com:99999"), 1U);
  EXPECT_EQ(faults("store.example.com:0"), 1U);
  std::ofstream(folder / "app.json")
      << R"({"firstScene": "a", "scenes": {"a": "a.json"}, "ads": 1, "device": [], "store": "x"})";
  // Three settings of the wrong type, a number, an array and a string, are each reported: the
  // first does not hide the others.
  EXPECT_EQ(runtime::Content::Load(folder).problems(),
            (std::vector<std::string>{"app.json:1:48: -: ads: expected an object",
                                      "app.json:1:58: -: device: expected an object",
                                      "app.json:1:72: -: store: expected an object"}));
  // Takes away the folder with all that was written into it, so nothing stays behind in the
  // temporary directory.
  fs::remove_all(folder);
}

}  // namespace
}  // namespace toyroom::testing
