// Particle effects on the real runtime: emission, stopping and fading, repeatability, and the
// preset format with what the content checker says about it.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/content/asset_check.h"
#include "runtime/content/content.h"
#include "runtime/content/scene_json.h"
#include "runtime/simulation/scene_simulation.h"
#include "support/test_world.h"

namespace toyroom::testing {
namespace {

using scene::Object;

// Five at once, then ten a second, flying right at 2 units a second for 1 second.
constexpr const char* kNotes = R"({"rate": 10, "burst": 5, "lifetime": 1, "speed": 2,
  "direction": 0, "startSize": 0.4, "endSize": 0.2, "image": "art/note.svg"})";

// Builds a content reader over an in-memory map. The returned function owns the map, so it can
// outlive this call, and a path not in the map gives nullopt, as a missing file would.
runtime::ContentReader Files(std::map<std::string, std::string> files) {
  return [files = std::move(files)](const std::string& path) -> std::optional<std::string> {
    const auto at = files.find(path);
    if (at == files.end()) return std::nullopt;
    return at->second;
  };
}

// A radio with a particle effect using `preset`, under a stand with the given pose.
struct Radio {
  explicit Radio(const std::string& preset = kNotes, scene::Pose stand = {}) {
    std::map<std::string, std::string> files{{"art/note.svg", "<svg/>"}};
    // An empty `preset` leaves fx/notes.json out of the files while the effect still names it, so
    // the same fixture can set up a preset that cannot be found.
    if (!preset.empty()) files.emplace("fx/notes.json", preset);
    // The factory has to be in place before Load, so that the room is loaded with systems that
    // read from this map.
    world.game.SetSystemsFactory(runtime::SceneSystemsFactory(
        std::make_shared<runtime::AssetLibrary>(Files(std::move(files)))));
    world.Define("room", [stand](runtime::Scene& scene) {
      Object& base = scene.Create("stand");
      base.SetLocalPosition(stand.position);
      base.SetLocalRotation(stand.rotation);
      base.SetLocalScale(stand.scale);
      // The radio keeps the default local pose, so the pose its particles start from is the
      // stand's alone.
      scene.Create("radio", &base).AddParticles().preset = "fx/notes.json";
    });
    world.Load("room");
    // Drops the trace lines written while loading, so that a test can compare the whole trace with
    // just what it caused.
    world.TakeTrace();
    radio = world.scene().FindPath("/stand/radio");
  }
  scene::ParticleEffect& effect() { return *radio->findParticles(); }
  std::vector<runtime::ParticleSprite> sprites() {
    return runtime::SimulationOf(world.game)->particles().Sprites(*radio);
  }
  bool emitting() { return runtime::SimulationOf(world.game)->particles().Emitting(*radio); }

  TestWorld world;
  // Points into the scene held by `world`, so it is good only while that room stays loaded.
  Object* radio;
};

// Compares the two lists by index, so the order of the particles counts too, and looks at
// position, size and alpha. A tolerance of 0 asks for equal values.
void ExpectSameSprites(const std::vector<runtime::ParticleSprite>& a,
                       const std::vector<runtime::ParticleSprite>& b, float tolerance) {
  // A failed ASSERT leaves this helper at once, which keeps the loop from reading past the end of
  // `b`. The calling test goes on after it.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE("particle " + std::to_string(i));
    EXPECT_NEAR(a[i].position.x, b[i].position.x, tolerance);
    EXPECT_NEAR(a[i].position.y, b[i].position.y, tolerance);
    EXPECT_NEAR(a[i].size, b[i].size, tolerance);
    EXPECT_NEAR(a[i].color.a, b[i].color.a, tolerance);
  }
}

TEST(ParticlesTest, PlayBurstsThenEmitsAtItsRateAndOnlyTimeMovesThem) {
  Radio r;
  r.effect().Play();
  EXPECT_EQ(r.world.TakeTrace(), std::vector<std::string>{"particles /stand/radio play"});
  EXPECT_TRUE(r.sprites().empty()) << "nothing is born until the frame loop advances";

  r.world.Step(0.55);
  const auto sprites = r.sprites();
  ASSERT_EQ(sprites.size(), 11U) << "the burst of 5, then births at 0, 0.1, ... 0.5";
  // The front sprite was born at 0 s and is 0.55 s old: x is 2 * 0.55 = 1.1, size is 0.4 - 0.2 *
  // 0.55 = 0.29 and alpha is 1 - 0.55 = 0.45.
  const runtime::ParticleSprite& oldest = sprites.front();
  EXPECT_NEAR(oldest.position.x, 1.1F, 1e-4F);
  EXPECT_NEAR(oldest.position.y, 0.0F, 1e-6F);
  EXPECT_NEAR(oldest.size, 0.29F, 1e-4F) << "0.4 to 0.2 over its life";
  EXPECT_NEAR(oldest.color.a, 0.45F, 1e-4F) << "fades out in its own colour by default";
  EXPECT_NEAR(sprites.back().position.x, 0.1F, 1e-4F) << "born at 0.5 s";
  // A second read with no step in between must give exactly the same sprites, so reading them may
  // not advance or use up anything.
  ExpectSameSprites(r.sprites(), sprites, 0.0F);
}

TEST(ParticlesTest, StopEndsEmissionAndLiveParticlesFadeOut) {
  Radio r;
  r.effect().Play();
  r.world.Step(0.55);
  r.effect().Stop();
  EXPECT_FALSE(r.emitting());

  r.world.Step(0.3);
  const auto sprites = r.sprites();
  EXPECT_EQ(sprites.size(), 11U) << "none born since, none dead yet";
  // At 0.85 s the youngest particle, born at 0.5 s, is 0.35 s old and has an alpha of 0.65. The
  // older ones are fainter, so 0.7 bounds them all.
  for (const auto& sprite : sprites) {
    EXPECT_LE(sprite.color.a, 0.7F + 1e-4F);
  }

  // Now at 1.05 s: the burst of 5 and the first timed birth have passed their 1 s life, which
  // leaves those born at 0.1 to 0.5 s.
  r.world.Step(0.2);
  EXPECT_EQ(r.sprites().size(), 5U) << "the six born at 0 s died at 1 s";
  // At 1.55 s even the particle born at 0.5 s is dead.
  r.world.Step(0.5);
  EXPECT_TRUE(r.sprites().empty());
}

TEST(ParticlesTest, APlayWhileEmittingGoesOn) {
  Radio once;
  once.effect().Play();
  once.world.Step(0.55);

  Radio twice;
  twice.effect().Play();
  twice.world.Step(0.3);
  // Play is counted in plays() but does not start the emission over. A restart would add another
  // burst of 5 and shift the later births, and the comparison with `once` would fail.
  twice.effect().Play();
  twice.world.Step(0.25);
  EXPECT_EQ(twice.effect().plays(), 2);
  // Both ran for 0.55 s, but the time was added up in different pieces, so a small rounding
  // difference is allowed.
  ExpectSameSprites(twice.sprites(), once.sprites(), 1e-5F);
}

TEST(ParticlesTest, RunsRepeatExactlyHoweverTimeIsCutIntoFrames) {
  // Times chosen so that no birth or death falls on the last frame's end.
  const std::string spray = R"({"rate": 30, "burst": 4, "lifetime": 0.77, "speed": [1, 3],
    "direction": 90, "spread": 120, "gravity": 4, "seed": 7})";
  Radio first(spray);
  Radio again(spray);
  Radio coarse(spray);
  for (Radio* r : {&first, &again, &coarse}) {
    // The three share one preset with a fixed seed, so the random speeds and directions have to
    // come out alike.
    r->effect().Play();
  }
  first.world.Step(1.01);
  again.world.Step(1.01);
  // Calls the game directly to choose the frame length: 20 frames of 0.05 s and one of 0.01 s make
  // the same 1.01 s in coarser cuts.
  for (int i = 0; i < 20; ++i) {
    coarse.world.game.Step(0.05);
  }
  coarse.world.game.Step(0.01);

  // With 30 births a second and a life of 0.77 s, those born after 0.24 s are still alive: births
  // 8/30 to 30/30, 23 in all. The check keeps the comparisons below from passing on empty or tiny
  // lists.
  ASSERT_GT(first.sprites().size(), 20U);
  // The same cuts must repeat bit for bit, while the coarse run may differ by rounding.
  ExpectSameSprites(again.sprites(), first.sprites(), 0.0F);
  ExpectSameSprites(coarse.sprites(), first.sprites(), 1e-4F);
  // A spread of 120 degrees around up, with gravity pulling down.
  bool left = false;
  bool right = false;
  for (const auto& sprite : first.sprites()) {
    left = left || sprite.position.x < -0.1F;
    right = right || sprite.position.x > 0.1F;
  }
  EXPECT_TRUE(left && right);
}

TEST(ParticlesTest, TheEmittersPoseTurnsAndScalesThePreset) {
  const std::string lob = R"({"rate": 0, "burst": 1, "lifetime": 2, "speed": 2,
    "direction": 0, "gravity": 4, "startSize": 0.4, "endSize": 0.4})";
  // Turned a quarter up and halved: it flies up at 1 unit a second and falls back at 2.
  Radio r(lob, {{3.0F, 1.0F, 0.0F}, 90.0F, {0.5F, 0.5F, 1.0F}});
  r.effect().Play();
  r.world.Step(0.5);
  const auto sprites = r.sprites();
  ASSERT_EQ(sprites.size(), 1U);
  // x stays at the stand's 3, which shows that gravity keeps pulling down in the world. Had it
  // turned with the emitter, it would have pulled the particle sideways.
  EXPECT_NEAR(sprites[0].position.x, 3.0F, 1e-4F);
  // Start 1, plus 1 unit a second for 0.5 s, minus half of the halved gravity 2 times 0.5 squared:
  // 1.25.
  EXPECT_NEAR(sprites[0].position.y, 1.0F + 0.5F - 0.5F * 2.0F * 0.25F, 1e-4F);
  EXPECT_NEAR(sprites[0].size, 0.2F, 1e-6F);
}

TEST(ParticlesTest, ABurstOnlyPresetBurstsOnEveryPlayAndADurationEndsEmission) {
  Radio burst(R"({"rate": 0, "burst": 3, "lifetime": 5})");
  burst.effect().Play();
  burst.world.Step(0.1);
  EXPECT_FALSE(burst.emitting()) << "done with its burst";
  // With a rate of 0 the emission is over after the burst, so this Play starts a new one instead
  // of going on as it would for a running effect. The life of 5 s keeps the first three alive to
  // be counted: 3 + 3 = 6.
  burst.effect().Play();
  burst.world.Step(0.1);
  EXPECT_EQ(burst.sprites().size(), 6U);

  Radio timed(R"({"rate": 10, "duration": 0.25, "lifetime": 5})");
  timed.effect().Play();
  timed.world.Step(1.0);
  // The next birth would be at 0.3 s, past the duration of 0.25 s. The long life means that a
  // count of 3 comes from births ending, not from deaths.
  EXPECT_EQ(timed.sprites().size(), 3U) << "born at 0, 0.1 and 0.2";
  EXPECT_FALSE(timed.emitting());
}

TEST(ParticlesTest, AHiddenEmitterShowsNothingAndGoesOnWhenShown) {
  Radio r;
  r.effect().Play();
  r.world.Step(0.3);
  // Hides the stand, not the radio, so the emitter has to take account of its parents.
  r.radio->parent()->SetActive(false);
  r.world.Step(0.5);
  EXPECT_TRUE(r.sprites().empty());
  r.radio->parent()->SetActive(true);
  r.world.Step(0.25);
  // Emission time stood still while hidden and has now reached 0.55 s. The particles born before
  // the hiding are gone for good: had they only been paused, all 11 would be under 1 s old and
  // would show.
  EXPECT_EQ(r.sprites().size(), 3U) << "births at 0.3, 0.4 and 0.5 s of emission";
}

TEST(ParticlesTest, AMissingOrBrokenPresetShowsNothing) {
  for (const std::string preset : {"", "{\"rate\": ", "{\"rate\": -1}"}) {
    SCOPED_TRACE(preset);
    Radio r(preset);
    r.effect().Play();
    r.world.Step(0.5);
    EXPECT_TRUE(r.sprites().empty());
    // A rate out of range refuses the whole preset, just as text that does not parse does; the bad
    // value is not clamped or replaced by a default.
    EXPECT_EQ(runtime::SimulationOf(r.world.game)->particles().PresetOf(*r.radio), nullptr);
  }
}

TEST(ParticlesFormatTest, EachFaultOfAPresetIsOneLine) {
  // A line reads file:line:column, then "-" where a scene problem names its object, then the key
  // and the message. The column is where the key starts: in the second case "rate" opens at column
  // 2 and "lifetime" at 14. Parsing goes on after a fault, so one text can give several lines.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"[1]", {"fx/a.json:1:1: -: -: expected an object"}},
      {R"({"rate": -1, "lifetime": 0})",
       {"fx/a.json:1:2: -: rate: expected a number from 0 to 1000",
        "fx/a.json:1:14: -: lifetime: expected a number from 0.001 to 3600"}},
      {R"({"speed": [3, 1], "spread": 400})",
       {"fx/a.json:1:2: -: speed: expected [lowest, highest]",
        "fx/a.json:1:19: -: spread: expected a number from 0 to 360"}},
      {R"({"burst": 2.5, "startColor": [1, 2, 0, 1], "endColor": [1, 1]})",
       {"fx/a.json:1:2: -: burst: expected a whole number",
        "fx/a.json:1:16: -: startColor: expected numbers from 0 to 1",
        "fx/a.json:1:44: -: endColor: expected an array of 4 numbers"}},
      {R"({"colour": [1, 1, 1, 1], "image": 3})",
       {"fx/a.json:1:2: -: colour: unknown key", "fx/a.json:1:26: -: image: expected a string"}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    std::vector<std::string> problems;
    // One fault is enough for no preset to be returned, even if the other keys are good.
    EXPECT_FALSE(runtime::ParsePreset(text, "fx/a.json", problems).has_value());
    EXPECT_EQ(problems, expected);
  }
}

TEST(ParticlesFormatTest, TheCheckerReportsMissingFilesFaultsOnceAndMissingPictures) {
  runtime::AssetLibrary assets(Files({
      {"fx/bad.json", R"({"rate": "lots"})"},
      {"fx/blank.json", R"({"image": "art/gone.svg"})"},
  }));
  // The expected columns count the spaces inside this raw string: "preset" on its second line
  // starts at column 33. Changing the indentation here changes the messages below.
  const runtime::SceneDef def = runtime::ParseScene(R"({"objects": [
    {"name": "a", "particles": {"preset": "fx/none.json"}},
    {"name": "b", "particles": {}},
    {"name": "c", "particles": {"preset": "fx/bad.json"}, "children": [
      {"name": "d", "particles": {"preset": "fx/bad.json"}}]},
    {"name": "e", "particles": {"preset": "fx/blank.json"}}
  ]})",
                                                    "scenes/park.json", "park");
  runtime::AssetCheck check(assets);
  std::vector<std::string> problems;
  check.Check(def, problems);
  // Problems come in scene order. Objects c and d share fx/bad.json, yet its fault is listed once.
  // Object b has no "preset" key to point at, so its line gives the column of "particles" instead.
  EXPECT_EQ(
      problems,
      (std::vector<std::string>{
          "scenes/park.json:2:33: /a: particles.preset: no file \"fx/none.json\" in the content "
          "folder",
          "scenes/park.json:3:19: /b: particles.preset: the preset is missing",
          "fx/bad.json:1:2: -: rate: expected a number",
          "fx/blank.json:1:1: -: image: no file \"art/gone.svg\" in the content folder",
      }));

  // Beside Content::CheckFiles, which reports missing files itself.
  runtime::AssetCheck contentsOnly(assets, false);
  problems.clear();
  contentsOnly.Check(def, problems);
  EXPECT_EQ(problems,
            (std::vector<std::string>{
                "fx/bad.json:1:2: -: rate: expected a number",
                "fx/blank.json:1:1: -: image: no file \"art/gone.svg\" in the content folder",
            }));
}

TEST(ParticlesFormatTest, TheDocumentedExampleReads) {
  const auto text = runtime::ReadFile(std::filesystem::path(TOYROOM_CONTENT_DIR) / ".." / "docs" /
                                      "particles-format.md")
                        .bytes;
  ASSERT_TRUE(text.has_value());
  // Takes the first json block of the document, so an example meant for this test has to stay
  // ahead of other json blocks. The 8 used below is the length of this opening fence with its line
  // break.
  const std::size_t begin = text->find("```json\n");
  ASSERT_NE(begin, std::string::npos);
  const std::size_t end = text->find("```", begin + 8);
  std::vector<std::string> problems;
  EXPECT_TRUE(runtime::ParsePreset(text->substr(begin + 8, end - begin - 8), "particles-format.md",
                                   problems));
  EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace toyroom::testing
