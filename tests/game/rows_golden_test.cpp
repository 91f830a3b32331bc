// Every row of every script's tables, pressed, touched or dragged in a small rig, against the
// trace checked in beside the fixtures. A row that is lost, added, reordered or changed in what
// it does changes a section of that trace.
//
// After a change that is meant to alter what a row does, regenerate the expected trace and read
// its diff before committing it:
//   TOYROOM_UPDATE_GOLDEN=1 build/dev/tests/game_tests --gtest_filter='RowsGolden.*'

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/script_catalog.h"
#include "scene/script_type.h"
#include "support/test_world.h"

namespace toyroom::testing {
namespace {

const std::string kGoldenPath = std::string(TOYROOM_FIXTURES_DIR) + "/rows.golden";

// What the rows may test on the script's own object.
struct Own {
  bool tag = false;
  std::string text;

  std::string Describe() const { return (tag ? "tag \"" : "name \"") + text + "\""; }
};

// The own names and tags that the contact and drag rows look for; a script not listed is rigged
// once, on an object that none of its rows names.
const std::map<std::string, std::vector<Own>>& OwnIdentities() {
  static const std::map<std::string, std::vector<Own>> own = {
      {"Character",
       {{true, "Player"},
        {false, "baby"},
        {false, "baby1"},
        {false, "baby2"},
        {false, "baby3"},
        {false, "baby4"}}},
      {"ItemInHand1",
       {{true, "Player"},
        {false, "book"},
        {false, "axece"},
        {false, "axee"},
        {false, "hummer"},
        {false, "axe"},
        {false, "moop"},
        {false, "pen"},
        {false, "grill-pan"},
        {false, "fried"},
        {false, "2ND"},
        {false, "feed"},
        {false, "waterpot"},
        {false, "sepray"},
        {false, "salt"},
        {false, "fire"}}},
      {"Eat",
       {{true, "Player"},
        {false, "coffee glass"},
        {false, "grill"},
        {false, "pizzza"},
        {false, "glass"}}},
      {"peanting", {{false, "sepray"}, {false, "brush"}, {false, "brush-1"}}},
  };
  return own;
}

// One script on an object of its own, every field filled: each reference with an object under
// "/rig" that carries every part, each array with enough of them, each counter at 0.
class Rig {
 public:
  Rig(const scene::ScriptType& type, const Own& own) {
    scene::Object& parts = world.Add("rig");
    self = &world.Add(own.tag ? "self" : own.text);
    if (own.tag) self->SetTag(own.text);
    Equip(*self);
    // Only the script's own object has pictured children (a carried tool shows one or the
    // other); on a field's object they would fill every seat and slot before a member came.
    world.Add("picture1", *self).AddImage();
    world.Add("picture2", *self).AddImage();
    script = &world.scene().AddScript(*self, type);
    for (const scene::FieldInfo& field : type.fields()) {
      switch (field.kind) {
        case scene::FieldKind::kObjectArray: {
          std::vector<scene::Object*> entries;
          const std::size_t length = std::max<std::size_t>(field.minLength, 30);
          for (std::size_t i = 0; i < length; ++i)
            entries.push_back(&Equip(world.Add(field.name + std::to_string(i), parts)));
          field.set(*script, entries);
          break;
        }
        case scene::FieldKind::kInt:
          field.set(*script, std::int32_t{0});
          break;
        default:
          field.set(*script, &Equip(world.Add(field.name, parts)));
          break;
      }
    }
    world.Start(*script);
    world.TakeTrace();
  }

  // The trace since the last look, without the lines that only say what the rig did. A drag's
  // own lines stay: the path in its end line shows where the rows put the object.
  std::vector<std::string> Effects() {
    return world.TakeEffects({TestWorld::kPressLines, TestWorld::kContactLines});
  }

  TestWorld world;
  scene::Object* self = nullptr;
  scene::Script* script = nullptr;

 private:
  scene::Object& Equip(scene::Object& object) {
    object.AddImage();
    object.AddButton();
    object.AddCollider();
    object.AddBody();
    object.AddAnimator();
    object.AddSound();
    object.AddParticles();
    return object;
  }
};

// The press handlers: the one each place binds its controls to.
bool IsPressHandler(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "onbtnclick";
}

void Section(std::ostringstream& out, const std::string& title,
             const std::vector<std::string>& lines) {
  out << "== " << title << "\n";
  for (const std::string& line : lines)
    out << line << "\n";
}

// Two presses (so both halves of a toggle show) with time for the delayed calls after each.
void Presses(std::ostringstream& out, const scene::ScriptType& type, const std::string& pressed) {
  Rig rig(type, {false, "self"});
  scene::Object& control = rig.world.Add(pressed);
  for (const scene::HandlerInfo& handler : type.handlers()) {
    if (IsPressHandler(handler.name)) rig.world.Bind(control, *rig.script, handler.name);
  }
  std::vector<std::string> lines;
  for (int press = 0; press < 2; ++press) {
    rig.world.Click(control);
    rig.world.Step(5.0);
    for (std::string& line : rig.Effects())
      lines.push_back(std::move(line));
  }
  Section(out, type.name() + " press \"" + pressed + "\"", lines);
}

// Two touches of an object with the tested name or tag, for every own identity; only pairings
// that did something are written.
void Touches(std::ostringstream& out, const scene::ScriptType& type, const scene::TestedName& other,
             const std::vector<Own>& owns) {
  const bool byTag = other.kind == scene::NameTest::kOtherTag;
  for (const Own& own : owns) {
    Rig rig(type, own);
    scene::Object& touched = rig.world.Add(byTag ? "other" : other.text);
    if (byTag) touched.SetTag(other.text);
    touched.AddCollider();
    std::vector<std::string> lines;
    for (int touch = 0; touch < 2; ++touch) {
      rig.world.Contact(*rig.self, touched);
      rig.world.Step(5.0);
      for (std::string& line : rig.Effects())
        lines.push_back(std::move(line));
    }
    if (lines.empty()) continue;
    Section(out,
            type.name() + " own " + own.Describe() + " touches " + (byTag ? "tag" : "name") +
                " \"" + other.text + "\"",
            lines);
  }
}

void Drags(std::ostringstream& out, const scene::ScriptType& type, const std::vector<Own>& owns) {
  for (const Own& own : owns) {
    Rig rig(type, own);
    rig.world.DragStart(*rig.self, 640, 360);
    rig.world.Drag(*rig.self, 700, 300);
    rig.world.DragEnd(*rig.self, 700, 300);
    rig.world.Step(5.0);
    Section(out, type.name() + " own " + own.Describe() + " dragged", rig.Effects());
  }
}

std::string RowsTrace() {
  const scene::ScriptRegistry registry = GameScripts();
  std::ostringstream out;
  for (const scene::ScriptType* type : registry.types()) {
    const auto listed = OwnIdentities().find(type->name());
    const std::vector<Own> owns =
        listed != OwnIdentities().end() ? listed->second : std::vector<Own>{{false, "self"}};
    for (const scene::TestedName& name : type->tested()) {
      if (name.kind == scene::NameTest::kPressed) {
        Presses(out, *type, name.text);
      } else {
        Touches(out, *type, name, owns);
      }
    }
    if (type->takesDrags()) Drags(out, *type, owns);
  }
  return out.str();
}

// The sections of a trace by title, in order.
std::vector<std::pair<std::string, std::string>> Sections(const std::string& trace) {
  std::vector<std::pair<std::string, std::string>> sections;
  std::istringstream in(trace);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("== ", 0) == 0) {
      sections.emplace_back(line.substr(3), "");
    } else if (!sections.empty()) {
      sections.back().second += line + "\n";
    }
  }
  return sections;
}

TEST(RowsGolden, EveryRowOfEveryTableDoesWhatTheCheckedInTraceSays) {
  const std::string actual = RowsTrace();
  if (std::getenv("TOYROOM_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(kGoldenPath) << actual;
    GTEST_SKIP() << "wrote " << kGoldenPath;
  }
  std::ifstream file(kGoldenPath);
  ASSERT_TRUE(file) << kGoldenPath << " is missing; TOYROOM_UPDATE_GOLDEN=1 writes it";
  std::stringstream expected;
  expected << file.rdbuf();
  if (expected.str() == actual) return;

  // Name the sections that differ, so the failure says which rows changed.
  const auto want = Sections(expected.str());
  const auto got = Sections(actual);
  std::map<std::string, std::string> wantByTitle(want.begin(), want.end());
  std::map<std::string, std::string> gotByTitle(got.begin(), got.end());
  std::ostringstream report;
  int shown = 0;
  for (const auto& [title, lines] : want) {
    if (shown == 12) break;
    const auto at = gotByTitle.find(title);
    if (at == gotByTitle.end()) {
      report << "lost: " << title << "\n";
      ++shown;
    } else if (at->second != lines) {
      report << "changed: " << title << "\n  expected:\n" << lines << "  actual:\n" << at->second;
      ++shown;
    }
  }
  for (const auto& [title, lines] : got) {
    if (shown == 12) break;
    if (wantByTitle.count(title) == 0) {
      report << "new: " << title << "\n" << lines;
      ++shown;
    }
  }
  if (shown == 0) report << "the same sections in another order\n";
  std::ofstream("rows.actual") << actual;
  FAIL() << report.str() << "(the whole trace is in rows.actual; if the change is meant, "
         << "regenerate with TOYROOM_UPDATE_GOLDEN=1)";
}

// Beside what the rows did, what is right for any row: each runs to its end. A delayed call to
// a name its script lacks, or a row that reaches past what the rig gave it, ends the handler
// with a "stopped" line, which no checked-in trace would make right.
TEST(RowsGolden, NoRowEndsItsHandlerEarly) {
  std::istringstream trace(RowsTrace());
  std::string section;
  std::string line;
  while (std::getline(trace, line)) {
    if (line.rfind("== ", 0) == 0) section = line.substr(3);
    EXPECT_FALSE(line.starts_with("stopped ")) << section << ": " << line;
  }
}

}  // namespace
}  // namespace toyroom::testing
