// The platform's own sound for a touch whose scripts' work plays none: presses, pick-ups,
// drops, and the contacts that seat, ride or paint.

#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/content/scene_builder.h"
#include "runtime/content/scene_json.h"
#include "scene/ref.h"
#include "scene/script.h"
#include "scene/script_type.h"
#include "support/test_world.h"

namespace toyroom::testing {
namespace {

// A draggable toy whose contacts do what the game's seats, slides and easels do to it.
class Toy : public scene::Script {
 public:
  static const scene::ScriptType& Type() {
    static const scene::ScriptType type = scene::ScriptType::Of<Toy>(
        "Toy", true, {},
        {scene::Handler("Quiet", &Toy::Quiet), scene::Handler("Honk", &Toy::Honk)});
    return type;
  }
  const scene::ScriptType& type() const override { return Type(); }

  void Quiet() {}
  void Honk() { object().sound().Play(); }
  void OnDragEnd(const scene::PointerEvent& /*pointer*/) override {
    if (honkOnDrop) object().sound().Play();
  }
  void OnContact(scene::Object& other) override {
    if (other.name() == "seat") object().body().SetConstraints(scene::kFreezeAll);
    if (other.name() == "slide") object().SetActive(false);
    if (other.name() == "easel") other.image().SetColor({1, 1, 1, 0.5F});
    if (other.name() == "horn") object().sound().Play();
  }

  bool honkOnDrop = false;
};

class TouchSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime::TouchSounds sounds;
    for (const runtime::Touch touch : runtime::kTouches) {
      sounds.Of(touch) = "sounds/" + std::string(runtime::TouchName(touch)) + ".wav";
    }
    world.scene().SetTouchSounds(sounds);
    toy.AddSound().clip = "sounds/honk.wav";
    toy.AddBody();
    scene::Image& picture = toy.AddImage();
    picture.width = 2.0F;  // at the screen's centre, where a finger will go down
    picture.height = 2.0F;
    quiet = &world.Control("quiet", script, "Quiet");
    honk = &world.Control("honk", script, "Honk");
    world.TakeTrace();
  }
  // The touch lines among the trace since the last call.
  std::vector<std::string> Answers() {
    std::vector<std::string> answers;
    for (const std::string& line : world.TakeTrace()) {
      if (line.starts_with("touch ")) answers.push_back(line);
    }
    return answers;
  }
  using Lines = std::vector<std::string>;

  TestWorld world;
  scene::Object& toy = world.Add("toy");
  Toy& script = world.Attach<Toy>(toy);
  scene::Object* quiet = nullptr;
  scene::Object* honk = nullptr;
};

TEST_F(TouchSoundsTest, APressAnswersWithItsOwnSoundTheButtonsOrTheScenesNeverTwice) {
  world.Click(*honk);
  EXPECT_EQ(Answers(), Lines{}) << "its handler sounded: nothing more";
  world.Click(*quiet);
  EXPECT_EQ(Answers(), Lines{"touch press /quiet sounds/press.wav"});
  world.scene().SetPressSound(*quiet, "sounds/bell.wav");
  world.Click(*quiet);
  EXPECT_EQ(Answers(), Lines{"touch press /quiet sounds/bell.wav"});
  world.scene().SetPressSound(*quiet, "");
  world.Click(*quiet);
  EXPECT_EQ(Answers(), Lines{}) << "an empty press sound is silence";
}

TEST_F(TouchSoundsTest, PickingUpAndDroppingAnswerUnlessTheDropSoundedItself) {
  world.DragStart(toy, 10, 10);
  world.DragEnd(toy, 20, 20);
  EXPECT_EQ(Answers(),
            (Lines{"touch pickUp /toy sounds/pickUp.wav", "touch drop /toy sounds/drop.wav"}));
  script.honkOnDrop = true;
  world.DragStart(toy, 10, 10);
  world.DragEnd(toy, 20, 20);
  EXPECT_EQ(Answers(), Lines{"touch pickUp /toy sounds/pickUp.wav"});
}

TEST_F(TouchSoundsTest, AQuickTapOnAToyWithNothingToPressAnswersAsAPickUp) {
  // The toy takes drags and has no button: a finger down and up on it, without moving.
  world.game.PointerDown(0, 640, 360);
  world.game.PointerUp(0, 640, 360);
  world.Step(1.0 / 60);
  EXPECT_EQ(Answers(), Lines{"touch pickUp /toy sounds/pickUp.wav"});
  // One that moves far enough is a drag, answered by its pick-up and drop, once each.
  world.game.PointerDown(0, 640, 360);
  world.game.PointerMove(0, 700, 360);
  world.game.PointerUp(0, 700, 360);
  world.Step(1.0 / 60);
  EXPECT_EQ(Answers(),
            (Lines{"touch pickUp /toy sounds/pickUp.wav", "touch drop /toy sounds/drop.wav"}));
}

TEST_F(TouchSoundsTest, AContactAnswersASeatARideAndAStrokeOfTheDraggedToyOnly) {
  struct Case {
    const char* other;
    bool dragging;
    Lines answers;
  };
  const Case cases[] = {
      {"seat", false, {"touch sit /toy sounds/sit.wav"}},
      {"slide", false, {"touch ride /toy sounds/ride.wav"}},
      {"easel", true, {"touch paint /toy sounds/paint.wav"}},
      {"easel", false, {}},  // a colour changed by something no finger holds is no stroke
      {"horn", false, {}},   // the contact sounded by itself
      {"wall", false, {}},   // nothing happened
  };
  for (const Case& c : cases) {
    toy.SetActive(true);
    toy.body().SetConstraints(0);
    scene::Object& other = world.Add(c.other);
    other.AddImage();
    if (c.dragging) {
      // A real finger: the drag is what the contact looks for.
      world.game.PointerDown(0, 640, 360);
      world.game.PointerMove(0, 700, 360);
    }
    world.Step(1.0 / 60);
    world.TakeTrace();
    world.Contact(toy, other);
    EXPECT_EQ(Answers(), c.answers) << c.other << (c.dragging ? " while dragged" : "");
    if (c.dragging) world.game.PointerUp(0, 700, 360);
    world.Step(1.0 / 60);
    world.TakeTrace();
  }
}

TEST_F(TouchSoundsTest, AStrokeByAPartOfTheDraggedToyIsTheToysStroke) {
  // A brush paints with its tip, a part of its own that the finger does not hold.
  scene::Object& tip = world.Add("tip", &toy);
  world.Attach<Toy>(tip);
  scene::Object& easel = world.Add("easel");
  easel.AddImage();
  world.game.PointerDown(0, 640, 360);
  world.game.PointerMove(0, 700, 360);
  world.Step(1.0 / 60);
  world.TakeTrace();
  world.Contact(tip, easel);
  EXPECT_EQ(Answers(), Lines{"touch paint /toy sounds/paint.wav"});
  world.game.PointerUp(0, 700, 360);
}

TEST_F(TouchSoundsTest, ATouchLeavesNothingBehindForTheNextScene) {
  world.Click(*quiet);
  world.Define("next", [](runtime::Scene& scene) { scene.Create("lamp"); });
  world.Load("next");
  // The old scene is gone; changes in the new one between events must not reach back to it
  // (the sanitizer build catches a watch that still holds the old scene).
  world.scene().FindNamed("lamp")->SetActive(false);
  Toy& fresh = world.Attach<Toy>(world.Add("toy"));
  world.scene().SetPressSound(world.Control("bell", fresh, "Quiet"), "sounds/bell.wav");
  world.TakeTrace();
  world.Click(*world.scene().FindNamed("bell"));
  EXPECT_EQ(Answers(), (Lines{"touch press /bell sounds/bell.wav"}));
}

TEST(TouchSoundsContentTest, PressSoundsComeFromTheNearestObjectThenTheSceneThenTheGame) {
  TestWorld world;
  scene::ScriptRegistry registry;
  registry.Add(Toy::Type());
  const runtime::SceneDef def =
      runtime::ParseScene(R"({"pressSound": "sounds/room.wav", "objects": [
    {"name": "plain", "button": {}},
    {"name": "wardrobe", "pressSound": "sounds/rustle.wav", "children": [
      {"name": "shirt", "button": {}},
      {"name": "mute", "pressSound": "", "button": {}}]}]})",
                          "scenes/room.json", "room");
  std::vector<std::string> problems;
  runtime::TouchSounds game;
  game.press = "sounds/game.wav";
  world.scene().SetTouchSounds(game);
  world.scene().SetBuilding(true);
  runtime::BuildScene(def, registry, world.scene(), problems);
  world.scene().SetBuilding(false);
  ASSERT_EQ(problems, std::vector<std::string>{});
  const runtime::Scene& scene = world.scene();
  EXPECT_EQ(scene.PressSoundOf(*scene.FindPath("/plain")), "sounds/room.wav");
  EXPECT_EQ(scene.PressSoundOf(*scene.FindPath("/wardrobe/shirt")), "sounds/rustle.wav");
  EXPECT_EQ(scene.PressSoundOf(*scene.FindPath("/wardrobe/mute")), "");
}

}  // namespace
}  // namespace toyroom::testing
