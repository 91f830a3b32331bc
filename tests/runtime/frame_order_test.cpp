// One frame in which every stage of the loop has work, so the order of the stages shows in
// what the scripts saw: input, physics with its contacts handed out after the step, delayed calls
// and sequence steps, animators, then the scene load.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/simulation/scene_simulation.h"
#include "scene/script_type.h"
#include "scene/sequence.h"
#include "support/test_world.h"

namespace toyroom::testing {
namespace {

using scene::Object;

// What the scripts saw; it outlives the scene that the frame's load drops.
struct Seen {
  std::vector<std::string> log;
  std::optional<float> contactY;
};

// Writes what it is handed, in order, to a log the test reads. Every piece of work also reads
// how far the animated object has turned, which only the animator stage changes.
class StageLog : public scene::Script {
 public:
  static const scene::ScriptType& Type() {
    static const scene::ScriptType type = scene::ScriptType::Of<StageLog>(
        "StageLog", false, {scene::Field("spinner", &StageLog::spinner)},
        {scene::Handler("Tap", &StageLog::Tap), scene::Handler("Later", &StageLog::Later)});
    return type;
  }
  const scene::ScriptType& type() const override { return Type(); }

  void Start() override {
    // Due within the first frame, the call asked for before the sequence.
    Invoke("Later", 0.01);
    StartSequence(scene::Sequence("steps").Wait(0.01).Then([this] { Log("sequence"); }));
  }
  void Tap() { Log("input"); }
  void Later() {
    Log("delayed");
    context().LoadScene("next");
  }
  void OnContact(Object& other) override {
    Log("contact");
    seen->contactY = other.position().y;
  }

  void Log(const std::string& stage) {
    seen->log.push_back(stage + (spinner->localRotation() == 0.0F ? "" : " after animators"));
  }

  scene::Ref<Object> spinner;
  Seen* seen = nullptr;
};

constexpr const char* kSpin = R"({"defaultState": "spin", "states": {
  "spin": {"loop": true, "tracks": [
    {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}]}
}})";

TEST(FrameOrderTest, TheStagesOfOneFrameRunInTheirOrder) {
  TestWorld world;
  world.game.SetSystemsFactory(runtime::SceneSystemsFactory(
      std::make_shared<runtime::AssetLibrary>([](const std::string& path) {
        return path == "anim/spin.json" ? std::optional<std::string>(kSpin) : std::nullopt;
      })));
  Seen seen;
  world.Define("room", [&seen](runtime::Scene& scene) {
    Object& spinner = scene.Create("spinner");
    spinner.AddAnimator().controller = "anim/spin.json";

    // A button the pointer goes down on; the faller overlaps it, so the first step begins a
    // contact between them.
    Object& logger = scene.Create("logger");
    scene::Image& picture = logger.AddImage();
    picture.width = 1.0F;
    picture.height = 1.0F;
    scene::BoxCollider& own = logger.AddCollider();
    own.width = 1.0F;
    own.height = 1.0F;
    StageLog& stages = scene.AddScript<StageLog>(logger);
    stages.spinner = &spinner;
    stages.seen = &seen;
    scene.Bind(logger.AddButton().object(), stages, "Tap");

    Object& faller = scene.Create("faller");
    faller.SetLocalPosition({0.0F, 0.6F, 0.0F});
    scene::BoxCollider& falling = faller.AddCollider();
    falling.width = 1.0F;
    falling.height = 1.0F;
    faller.AddBody();
  });
  world.Define("next", [](runtime::Scene& scene) {
    scene.Create("spinner").AddAnimator().controller = "anim/spin.json";
  });
  world.Load("room");
  const float startY = world.scene().FindPath("/faller")->position().y;
  world.game.PointerDown(0, 640, 360);
  // One fixed physics step in this frame.
  world.game.Step(0.02);

  const std::vector<std::string> expected{"input", "contact", "delayed", "sequence"};
  EXPECT_EQ(seen.log, expected) << "no stage may see the animators' work of its own frame";
  EXPECT_EQ(world.scene().name(), "next") << "the load is the last stage";
  // The animators advanced the room before the load replaced it: the new scene starts at the
  // beginning of its clip.
  const Object* next = world.scene().FindPath("/spinner");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->localRotation(), 0.0F) << "the animators ran after the load, on the new scene";
  // The contact was handed out after the step: the faller had already moved.
  ASSERT_TRUE(seen.contactY.has_value());
  EXPECT_NE(*seen.contactY, startY);
}

}  // namespace
}  // namespace toyroom::testing
