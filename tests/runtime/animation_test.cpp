// Animators on the real runtime: states, loops, next states, holding and resuming, the
// controller format and what the content checker says about it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/content/asset_check.h"
#include "runtime/content/content.h"
#include "runtime/content/scene_json.h"
#include "runtime/simulation/scene_simulation.h"
#include "scene/script_type.h"
#include "support/memory_files.h"
#include "support/test_world.h"

namespace toyroom::testing {
namespace {

using scene::Object;
using scene::Vec3;

// Plays controllers on a real game world whose content is held in memory, then checks the
// controller parser and the content checker on text alone. A playing test builds a world, lets a
// state run while Step moves time on, and compares the pose, the state's name, the trace or the
// time to the next change. TakeTrace empties the trace as it returns it, so a test sees only what
// happened since the last call. The controller below serves both halves: idle turns from 0 to 10
// in a looping second, wave lasts 0.5 s and hands over to idle, and blink holds its end.
constexpr const char* kClock = R"({"defaultState": "idle", "states": {
  "idle": {"loop": true, "tracks": [
    {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}]},
  "wave": {"next": "idle", "tracks": [
    {"target": "arm", "property": "position",
     "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [1, 2, 0]}]}]},
  "blink": {"length": 1, "tracks": [
    {"target": "arm/hand", "property": "shown", "keys": [
      {"time": 0, "value": true}, {"time": 0.25, "value": false}, {"time": 0.75, "value": true}]},
    {"target": "arm/hand", "property": "color",
     "keys": [{"time": 0, "value": [1, 1, 1, 1]}, {"time": 1, "value": [1, 0, 0, 0]}]},
    {"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [2, 2, 1]}]}]}
}})";

// A clock with an arm holding a hand; the clock's animator uses `controller`.
struct Clock {
  // The files replace the default set as a whole, so a test's own controller must again be called
  // anim/clock.json, the one path the animator asks for. An empty map stands for a content folder
  // without the file.
  explicit Clock(std::map<std::string, std::string> files = {{"anim/clock.json", kClock}},
                 bool enabled = true) {
    // The factory goes in before the room is loaded, so that the room's systems read their
    // controllers from these files.
    world.game.SetSystemsFactory(runtime::SceneSystemsFactory(
        std::make_shared<runtime::AssetLibrary>(testing::MemoryFiles(std::move(files)))));
    // The builder runs at Load, not here; it takes its own copy of enabled and so does not lean on
    // the constructor's parameter.
    world.Define("room", [enabled](runtime::Scene& scene) {
      Object& clock = scene.Create("clock");
      scene::Animator& animator = clock.AddAnimator();
      animator.controller = "anim/clock.json";
      animator.SetEnabled(enabled);
      // The names arm and hand are part of the test data: the tracks find their objects by the
      // paths "arm" and "arm/hand" below the clock. The hand needs its image for blink's color
      // track.
      Object& arm = scene.Create("arm", &clock);
      scene.Create("hand", &arm).AddImage();
    });
    world.Load("room");
    // Drops what the load itself traced, so that each test compares only its own lines.
    world.TakeTrace();
    // These are borrowed pointers into the loaded scene, which the world owns. They are looked up
    // after Load because the objects do not exist before it.
    clock = world.scene().FindPath("/clock");
    arm = world.scene().FindPath("/clock/arm");
    hand = world.scene().FindPath("/clock/arm/hand");
  }
  scene::Animator& animator() { return *clock->findAnimator(); }
  // Seconds into the current state, or empty when the controller has no state of that name.
  std::optional<double> time() {
    return runtime::SimulationOf(world.game)->animation().StateTime(*clock);
  }

  // Owns the scene that the three pointers below point into, so they are of no use once it is
  // gone.
  TestWorld world;
  Object* clock;
  Object* arm;
  Object* hand;
};

// Compares axis by axis with a small tolerance, since interpolated floats seldom land exactly on
// the decimal written in a test.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4F);
  EXPECT_NEAR(actual.y, expected.y, 1e-4F);
  EXPECT_NEAR(actual.z, expected.z, 1e-4F);
}

TEST(AnimatorTest, TheDefaultStatePlaysFromTheStartLoopsAndStaysOutOfTheTrace) {
  Clock c;
  EXPECT_EQ(c.animator().state(), "idle");
  // 1.25 s of a 1 s loop leaves 0.25 s, a quarter of the way from 0 to 10, hence 2.5.
  c.world.Step(1.25);
  EXPECT_NEAR(c.clock->localRotation(), 2.5F, 1e-3F) << "a quarter into its second loop";
  EXPECT_EQ(c.world.TakeTrace(), std::vector<std::string>{}) << "poses a frame are not traced";
}

TEST(AnimatorTest, PlayStartsAStateFromItsBeginningAndItsNextStateFollowsIt) {
  Clock c;
  c.animator().Play("wave");
  EXPECT_EQ(c.world.TakeTrace(), std::vector<std::string>{"play /clock \"wave\""});
  c.world.Step(0.25);
  // 0.25 s is half of wave's 0.5 s, so the arm is halfway to (1, 2, 0).
  ExpectNear(c.arm->localPosition(), {0.5F, 1.0F, 0.0F});

  // The first 0.25 s of this step finishes wave and the other 0.25 s goes to idle, which turns to
  // 2.5. The arm stays at wave's last key because idle has no track for it.
  c.world.Step(0.5);
  EXPECT_EQ(c.animator().state(), "idle") << "wave ended at 0.5 s";
  ExpectNear(c.arm->localPosition(), {1.0F, 2.0F, 0.0F});
  EXPECT_NEAR(c.clock->localRotation(), 2.5F, 1e-3F) << "idle took the time left over";

  // Idle is playing by now. Wave must begin at 0 rather than where it ended: 0.1 s of 0.5 s is a
  // fifth of the way, (0.2, 0.4, 0).
  c.animator().Play("wave");
  c.world.Step(0.1);
  ExpectNear(c.arm->localPosition(), {0.2F, 0.4F, 0.0F});  // from its beginning again
}

// A state played again finds its tracks' objects again once the tree has changed: an arm taken
// off the clock is no longer the clock's arm, and a new one is.
TEST(AnimatorTest, AStatePlayedAgainAnimatesTheObjectsItNamesNow) {
  Clock c;
  c.animator().Play("wave");
  c.world.Step(0.25);
  ExpectNear(c.arm->localPosition(), {0.5F, 1.0F, 0.0F});

  // From here the path "arm" no longer leads from the clock to this object. A target remembered
  // from the first wave would go on moving it, which the last check below would show.
  c.arm->SetParent(c.world.scene().root(), false);
  Object& other = c.world.Add("arm", *c.clock);
  // Wave is still the current state, at 0.25 s. Playing it again both restarts it and renews the
  // lookup, so the new arm gets the halfway pose after another 0.25 s.
  c.animator().Play("wave");
  c.world.Step(0.25);
  ExpectNear(other.localPosition(), {0.5F, 1.0F, 0.0F});
  ExpectNear(c.arm->localPosition(), {0.5F, 1.0F, 0.0F});  // where the first wave left it
}

// Both ways of pausing must stop the state's clock, not just the writing of poses, and must let it
// go on from the same time afterwards.
TEST(AnimatorTest, ADisabledOrHiddenAnimatorHoldsItsPoseAndResumes) {
  const std::pair<const char*, std::function<void(Object&, bool)>> pauses[] = {
      {"disabled", [](Object& clock, bool on) { clock.animator().SetEnabled(on); }},
      {"hidden", [](Object& clock, bool on) { clock.SetActive(on); }},
  };
  for (const auto& [name, set] : pauses) {
    SCOPED_TRACE(name);
    // Each way of pausing gets a new world, so the second does not begin with what the first left
    // behind.
    Clock c;
    c.animator().Play("wave");
    c.world.Step(0.2);
    set(*c.clock, false);
    // The pause is longer than the 0.3 s wave has left. Had time run on unseen, wave would be over
    // and idle playing, and the time read below would no longer be 0.2.
    c.world.Step(1.0);
    ExpectNear(c.arm->localPosition(), {0.4F, 0.8F, 0.0F});
    EXPECT_NEAR(*c.time(), 0.2, 1e-9);

    set(*c.clock, true);
    // 0.2 s before the pause and 0.1 s after it make 0.3 s, three fifths of wave: (0.6, 1.2, 0).
    c.world.Step(0.1);
    ExpectNear(c.arm->localPosition(), {0.6F, 1.2F, 0.0F});
  }
}

TEST(AnimatorTest, AControllerThatRestartsWhenShownPlaysItsDefaultStateAfreshEachTime) {
  // A ride down a slide: 1 s from the top to the foot, then it stays there.
  constexpr const char* kRide = R"({"defaultState": "ride", "restartWhenShown": true,
    "states": {"ride": {"tracks": [{"target": "arm", "property": "position",
      "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [2, -2, 0]}]}]},
      "wave": {"length": 1, "tracks": []}}})";
  Clock c(std::map<std::string, std::string>{{"anim/clock.json", kRide}});
  // The step runs 0.5 s past the last key. With neither a loop nor a next state, ride holds its
  // end at (2, -2, 0).
  c.world.Step(1.5);
  ExpectNear(c.arm->localPosition(), {2.0F, -2.0F, 0.0F});
  // Hidden at the foot, the next showing rides from the top again, even after another state.
  c.clock->SetActive(false);
  // Played while hidden, this state would be the one to go on in an ordinary controller. With
  // restartWhenShown, becoming visible overrides it and the default state begins at 0.
  c.animator().Play("wave");
  c.world.Step(0.5);
  c.clock->SetActive(true);
  // A quarter of the 1 s ride gives (0.5, -0.5, 0). Time spent hidden does not count, or the arm
  // would be further down.
  c.world.Step(0.25);
  ExpectNear(c.arm->localPosition(), {0.5F, -0.5F, 0.0F});
  EXPECT_EQ(c.animator().state(), "ride");
  // Shown all along, it goes on as any animator does.
  c.world.Step(0.25);
  ExpectNear(c.arm->localPosition(), {1.0F, -1.0F, 0.0F});
}

TEST(AnimatorTest, AStatePlayedWhileDisabledStartsWhenEnabled) {
  // The animator is disabled from the moment the room is built, so even the default state does not
  // move.
  Clock c({{"anim/clock.json", kClock}}, false);
  c.world.Step(0.5);
  // An enabled clock would have turned to 5 by now.
  EXPECT_EQ(c.clock->localRotation(), 0.0F);
  c.animator().Play("wave");
  c.world.Step(0.5);
  ExpectNear(c.arm->localPosition(), {0.0F, 0.0F, 0.0F});
  c.animator().SetEnabled(true);
  // The 0.5 s stepped while disabled is as long as the whole of wave. If it counted, the arm would
  // be at (1, 2, 0) instead of halfway there.
  c.world.Step(0.25);
  ExpectNear(c.arm->localPosition(), {0.5F, 1.0F, 0.0F});
}

TEST(AnimatorTest, AnUnknownStateHoldsThePose) {
  Clock c;
  c.world.Step(0.5);
  // Idle has reached 5 here. Another 0.5 s of it would bring the loop back to its start, so an
  // unchanged rotation shows that idle has stopped too.
  const float rotation = c.clock->localRotation();
  c.animator().Play("nope");
  c.world.Step(0.5);
  EXPECT_EQ(c.clock->localRotation(), rotation);
  // The animator keeps the name it was asked for although no such state exists. Only the empty
  // state time tells that nothing is playing.
  EXPECT_EQ(c.animator().state(), "nope");
  EXPECT_FALSE(c.time().has_value());
  c.animator().Play("wave");
  c.world.Step(0.25);
  ExpectNear(c.arm->localPosition(), {0.5F, 1.0F, 0.0F});  // a known state plays again
}

TEST(AnimatorTest, ShownStepsColourAndScaleInterpolateAndTheEndHolds) {
  Clock c;
  c.animator().Play("blink");
  // Removes the line that Play has just traced, leaving only the show and hide lines for the
  // comparison further down.
  c.world.TakeTrace();
  c.world.Step(0.5);
  // Shown does not interpolate: each key holds until the next, so 0.5 s lies in the hidden stretch
  // from 0.25 to 0.75 s. Color and scale are halfway between their keys at the same moment.
  EXPECT_FALSE(c.hand->activeSelf());
  const scene::Color color = c.hand->findImage()->color();
  EXPECT_NEAR(color.g, 0.5F, 1e-3F);
  EXPECT_NEAR(color.a, 0.5F, 1e-3F);
  ExpectNear(c.clock->localScale(), {1.5F, 1.5F, 1.0F});

  // At 1.5 s blink is past its length of 1 s. It has no next state, so it remains at its last
  // keys: hand shown, scale 2.
  c.world.Step(1.0);
  EXPECT_TRUE(c.hand->activeSelf());
  ExpectNear(c.clock->localScale(), {2.0F, 2.0F, 1.0F});
  // Shown goes through the scene like a script's show, once a step of the track.
  EXPECT_EQ(c.world.TakeTrace(),
            (std::vector<std::string>{"show /clock/arm/hand", "hide /clock/arm/hand",
                                      "show /clock/arm/hand"}));

  // A scale set from outside must survive the next step. If the ended state went on writing its
  // last key, the clock would be back at scale 2.
  c.clock->SetLocalScale(1.0F);
  c.world.Step(0.5);
  EXPECT_EQ(c.clock->localScale(), (Vec3{1.0F, 1.0F, 1.0F})) << "an ended state writes nothing";
}

// A controller that cannot be read leaves its animator idle rather than stopping the game: Play
// and Step still work and each pose stays as built.
TEST(AnimatorTest, AMissingOrBrokenControllerAnimatesNothing) {
  // The last controller is well-formed JSON with an unknown property in its only track.
  const std::pair<const char*, std::map<std::string, std::string>> cases[] = {
      {"missing file", {}},
      {"malformed JSON", {{"anim/clock.json", "{\"states\": "}}},
      {"a faulty track",
       {{"anim/clock.json", R"({"defaultState": "idle", "states": {"idle": {"loop": true,
          "tracks": [{"property": "spin", "keys": [{"time": 0, "value": 1}]}]}}})"}}},
  };
  for (const auto& [name, files] : cases) {
    SCOPED_TRACE(name);
    Clock c(files);
    c.animator().Play("wave");
    c.world.Step(1.0);
    EXPECT_EQ(c.clock->localRotation(), 0.0F);
    EXPECT_EQ(c.arm->localPosition(), (Vec3{}));
  }
}

// Records contacts, to see the physics world follow an animation's quiet writes.
class Touches : public scene::Script {
 public:
  // The type is built once, on the first call, and lives until the program ends, so the reference
  // handed out here and by type() stays valid.
  static const scene::ScriptType& Type() {
    static const scene::ScriptType type = scene::ScriptType::Of<Touches>("Touches", false, {}, {});
    return type;
  }
  const scene::ScriptType& type() const override { return Type(); }
  // Keeps one name for each call, in the order of the calls, so a contact reported twice would
  // show up as two entries.
  void OnContact(Object& other) override { contacts.push_back(other.name()); }
  std::vector<std::string> contacts;
};

// How long the host may rest without missing a pose: a moving track needs every frame, a hold
// or a stepped tick only its end, a state with a rate its next whole step.
TEST(AnimatorTest, TheNextChangeIsWhenAPlayingTrackNextTakesAnotherValue) {
  // Two keys at the same time make a jump: tick holds -7 for a second, then 7 for a second. Where
  // a state has a rate of 4, its poses fall on multiples of 0.25 s.
  constexpr const char* kTicks = R"({"defaultState": "tick", "states": {
    "tick": {"loop": true, "tracks": [
      {"property": "rotation", "keys": [{"time": 0, "value": -7}, {"time": 1, "value": -7},
        {"time": 1, "value": 7}, {"time": 2, "value": 7}]}]},
    "sway": {"loop": true, "rate": 4, "tracks": [
      {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 8}]}]},
    "settle": {"loop": true, "rate": 4, "tracks": [
      {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.6, "value": 5},
        {"time": 3, "value": 5}]}]},
    "late": {"rate": 4, "tracks": [
      {"property": "rotation", "keys": [{"time": 0.6, "value": 0}, {"time": 0.7, "value": 5}]}]},
    "swing": {"next": "tick", "tracks": [
      {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 9}]}]},
    "rest": {"length": 3}
  }})";
  // A next of 0 and an empty one are opposites: 0 asks for a pose at every frame, while empty
  // means that no change is coming at all.
  struct Case {
    const char* state;
    double after;                // seconds played
    std::optional<double> next;  // seconds until the next change
  };
  const Case cases[] = {
      {"tick", 0.25, 0.75},   // holds -7 until it steps at 1 s
      {"tick", 1.5, 0.5},     // holds 7 until the loop starts over
      {"sway", 0.3, 0.2},     // moves, but poses are taken at quarters of a second
      {"late", 0.3, 0.45},    // nothing moves before 0.6 s; the step after that is at 0.75
      {"settle", 0.7, 0.05},  // at rest since 0.6 s, but the pose drawn is 0.5 s's until 0.75
      {"swing", 0.5, 0.0},    // moves at every frame
      {"rest", 1.0, 2.0},     // writes nothing, then holds for good
      {"rest", 3.5, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " after " + std::to_string(c.after));
    // A new clock for each case, because the answer depends on the time played since the state
    // began.
    Clock clock({{"anim/clock.json", kTicks}}, true);
    clock.animator().Play(c.state);
    clock.world.Step(c.after);
    const std::optional<double> next =
        runtime::SimulationOf(clock.world.game)->animation().NextChange();
    // Stops the test on a mismatch, since the comparison below reads both values and may do so
    // only when both exist.
    ASSERT_EQ(next.has_value(), c.next.has_value());
    if (next) {
      EXPECT_NEAR(*next, *c.next, 1e-6);
    }
  }
  Clock off({{"anim/clock.json", kTicks}}, false);
  EXPECT_EQ(runtime::SimulationOf(off.world.game)->animation().NextChange(), std::nullopt)
      << "a disabled animator waits for nothing";
}

TEST(AnimatorTest, PhysicsFollowsAnAnimatedBody) {
  TestWorld world;
  world.game.SetSystemsFactory(
      runtime::SceneSystemsFactory(std::make_shared<runtime::AssetLibrary>(testing::MemoryFiles(
          {{"anim/drop.json", R"({"defaultState": "drop", "states": {"drop": {"tracks": [
        {"property": "position",
         "keys": [{"time": 0, "value": [4, 3, 0]}, {"time": 0.5, "value": [0, 0.5, 0]}]}]}}})"}}))));
  // Filled in when Load runs the builder, and so null until then. The script it points to belongs
  // to the scene.
  Touches* touches = nullptr;
  // Capturing by reference works because Load runs the builder within this test, while touches
  // still exists.
  world.Define("room", [&](runtime::Scene& scene) {
    Object& lift = scene.Create("lift");
    // The same place as the track's first key, so the lift does not jump when the animation
    // begins.
    lift.SetLocalPosition({4.0F, 3.0F, 0.0F});
    lift.AddAnimator().controller = "anim/drop.json";
    // Without gravity, the animation is the only thing here that carries the lift down to the
    // floor.
    lift.AddBody().SetGravityScale(0.0F);
    scene::BoxCollider& collider = lift.AddCollider();
    // With boxes centred on their objects, the lift ends with its underside at 0.5 - 0.5 = 0 while
    // the floor's top is at 0.1, so they overlap. At x = 4 the lift begins well clear of the
    // floor, which reaches only to x = 1.
    collider.width = collider.height = 1.0F;
    touches = &scene.AddScript<Touches>(lift);
    Object& floor = scene.Create("floor");
    scene::BoxCollider& ground = floor.AddCollider();
    ground.width = 2.0F;
    ground.height = 0.2F;
  });
  world.Load("room");
  // The drop takes 0.5 s, so the lift rests on the floor for the second half of this step. The
  // list must still hold a single contact, not one for each moment of touching.
  world.Step(1.0);
  EXPECT_EQ(touches->contacts, std::vector<std::string>{"floor"});
  // Asks the physics world for its own idea of where the body is. The object's position would be
  // right even if the animation's writes never got through to physics.
  const auto body =
      runtime::SimulationOf(world.game)->physics().Inspect(*world.scene().FindPath("/lift"));
  EXPECT_NEAR(body->x, 0.0F, 0.01F) << "carried to where the animation ended";
}

struct FormatCase {
  const char* text;
  std::vector<std::string> problems;
};

TEST(AnimatorFormatTest, EachFaultOfAControllerIsOneLine) {
  // Wraps tracks in a controller with one state, s. The columns expected below depend on this
  // exact text: a member passed in more begins at column 19, and without one the first track opens
  // at column 30, its first key at 31.
  const auto state = [](const std::string& tracks, const std::string& more = "") {
    return R"({"states": {"s": {)" + more + R"("tracks": [)" + tracks + "]}}}";
  };
  // Leaves out the opening brace, which the cases add themselves.
  const std::string positionKeys = R"("property": "position", "keys": [)";
  // Each text is paired by its index with the entry in expected, so a case has to be added to or
  // removed from both lists at the same place.
  const std::string texts[] = {
      "{\"states\": ",
      "[]",
      R"({"states": []})",
      R"({"states": {}, "defaultstate": "s"})",
      R"({"defaultState": "x", "states": {"s": {"speed": 2}}})",
      state(R"({"property": "size", "keys": [{"time": 0, "value": 1}]})"),
      state("{" + positionKeys +
            R"({"time": 1, "value": [0, 0, 0]}, {"time": 0.5, "value": [1, 1, 1]}]})"),
      state("{" + positionKeys + R"({"time": -1, "value": [0, 0]}]})"),
      state(R"({"target": "/arm", "property": "shown", "keys": [{"time": 0, "value": 1}]})"),
      state(R"({"property": "rotation", "keys": []})"),
      state("", R"("loop": true, "next": "s", )"),
      state("", R"("next": "gone", )"),
  };
  // A line reads file, line, column, object, member and message, with a dash where there is no
  // object or member to name. Malformed JSON is placed where reading stopped: the first text is 11
  // characters long, so its end is column 12. Two faults in one text are listed in the order they
  // are written.
  const std::vector<std::string> expected[] = {
      {"anim/a.json:1:12: -: -: malformed JSON: unexpected end of input; expected '[', '{', or a "
       "literal"},
      {"anim/a.json:1:1: -: -: expected an object"},
      {"anim/a.json:1:2: -: states: expected an object of states by name"},
      {"anim/a.json:1:16: -: defaultstate: unknown key (did you mean \"defaultState\"?)"},
      {"anim/a.json:1:2: -: defaultState: no state named \"x\"",
       "anim/a.json:1:40: -: states.s.speed: unknown key"},
      {"anim/a.json:1:31: -: states.s.tracks[0].property: expected position, rotation, scale, "
       "color "
       "or shown"},
      {"anim/a.json:1:98: -: states.s.tracks[0].keys[1].time: keys must be in time order"},
      {"anim/a.json:1:65: -: states.s.tracks[0].keys[0].time: expected a number from 0 to 3600",
       "anim/a.json:1:77: -: states.s.tracks[0].keys[0].value: expected an array of 3 numbers"},
      {"anim/a.json:1:31: -: states.s.tracks[0].target: expected names of descendants joined by /, "
       "such as \"arm/hand\"",
       "anim/a.json:1:91: -: states.s.tracks[0].keys[0].value: expected true or false"},
      {"anim/a.json:1:55: -: states.s.tracks[0].keys: expected an array of at least one key"},
      {"anim/a.json:1:33: -: states.s.next: a looping state never ends, so it has no next state"},
      {"anim/a.json:1:19: -: states.s.next: no state named \"gone\""},
  };
  static_assert(std::size(texts) == std::size(expected));
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    SCOPED_TRACE(texts[i]);
    std::vector<std::string> problems;
    // One fault is enough to refuse the whole controller, whatever else in it could be read.
    EXPECT_FALSE(runtime::ParseController(texts[i], "anim/a.json", problems).has_value());
    EXPECT_EQ(problems, expected[i]);
  }
  std::vector<std::string> problems;
  const auto clock = runtime::ParseController(kClock, "anim/clock.json", problems);
  ASSERT_TRUE(clock.has_value());
  EXPECT_EQ(problems, std::vector<std::string>{});
  // Wave gives no length, so it takes the time of its last key, while blink states its length
  // itself.
  EXPECT_EQ(clock->Find("wave")->length, 0.5F) << "the last key's time";
  EXPECT_EQ(clock->Find("blink")->length, 1.0F);
}

TEST(AnimatorFormatTest, TheCheckerNamesTheObjectThatUsesAController) {
  runtime::AssetLibrary assets(testing::MemoryFiles({
      {"anim/clock.json", kClock},
      {"anim/broken.json", R"({"states": {"s": {"loop": 3}}})"},
  }));
  // One object for each outcome: a names an absent file, b names none, c and d share a faulty one,
  // e lacks the hand that blink animates, and f has all that the clock needs.
  const runtime::SceneDef def = runtime::ParseScene(R"({"objects": [
    {"name": "a", "animator": {"controller": "anim/none.json"}},
    {"name": "b", "animator": {}},
    {"name": "c", "animator": {"controller": "anim/broken.json"}},
    {"name": "d", "animator": {"controller": "anim/broken.json"}},
    {"name": "e", "animator": {"controller": "anim/clock.json"}, "children": [{"name": "arm"}]},
    {"name": "f", "animator": {"controller": "anim/clock.json"},
     "children": [{"name": "arm", "children": [{"name": "hand", "image": {}}]}]}
  ]})",
                                                    "scenes/room.json", "room");
  // The same checker serves both calls, since it has to remember which controller files it has
  // already reported.
  runtime::AssetCheck check(assets);
  std::vector<std::string> problems;
  check.Check(def, problems);
  check.Check(def, problems);  // a second scene with the same objects
  // The faulty file gives one line though both c and d use it, and that line names the file, not
  // an object. For e there are two equal lines because blink has two tracks on "arm/hand", one for
  // shown and one for color.
  const std::vector<std::string> once = {
      "scenes/room.json:2:32: /a: animator.controller: no file \"anim/none.json\" in the content "
      "folder",
      "scenes/room.json:3:19: /b: animator.controller: the controller is missing",
      "anim/broken.json:1:19: -: states.s.loop: expected true or false",
      "scenes/room.json:6:32: /e: animator.controller: state \"blink\" animates \"arm/hand\", "
      "which "
      "is not under this object",
      "scenes/room.json:6:32: /e: animator.controller: state \"blink\" animates \"arm/hand\", "
      "which "
      "is not under this object",
  };
  // The second pass repeats each line about an object but leaves out once[2], the fault inside
  // broken.json.
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), {once[0], once[1], once[3], once[4]});
  EXPECT_EQ(problems, twice) << "file faults once, uses in each scene";
}

TEST(AnimatorFormatTest, TheCheckerWarnsOfAPositionTrackWrittenForAnotherPlace) {
  // Bobbing around (0, 0) and (0, 14): fine where the scene places the object near there.
  runtime::AssetLibrary assets(
      testing::MemoryFiles({{"anim/bob.json", R"({"states": {"bob": {"tracks": [
      {"property": "position", "keys": [
        {"time": 0, "value": [0, 0, 0]}, {"time": 0.3, "value": [0, 14, 0]}]}]}}})"},
                            {"anim/drive.json", R"({"states": {"go": {"tracks": [
      {"target": "car", "property": "position", "keys": [
        {"time": 0, "value": [-300, 0, 0]}, {"time": 5, "value": [400, 0, 0]}]}]}}})"},
                            {"anim/ride.json", R"({"restartWhenShown": true,
      "states": {"down": {"tracks": [{"property": "position", "keys": [
        {"time": 0, "value": [0, 0, 0]}, {"time": 0.3, "value": [0, 14, 0]}]}]}}})"}}));
  // The ui scale is 1/72, so at 72 px a unit, positions below it count in pixels. "far" is
  // sqrt(260² + 206²), about 332 px, from (0, 0) and further from (0, 14), so the nearer key is
  // named. "near" is about 42 px away and passes, while "world", 1 unit or 72 px away, does not.
  // The car's 100 lies on the way from -300 to 400, so its distance is 0.
  const runtime::SceneDef def = runtime::ParseScene(R"({"objects": [
    {"name": "ui", "scale": [0.0138889, 0.0138889, 1], "children": [
      {"name": "near", "position": [30, -30, 0], "animator": {"controller": "anim/bob.json"}},
      {"name": "far", "position": [-260, -206, 0], "animator": {"controller": "anim/bob.json"}},
      {"name": "road", "animator": {"controller": "anim/drive.json"},
       "children": [{"name": "car", "position": [100, 0, 0]}]},
      {"name": "rider", "active": false, "position": [-260, -206, 0],
       "animator": {"controller": "anim/ride.json"}},
      {"name": "shown rider", "position": [-260, -206, 0],
       "animator": {"controller": "anim/ride.json"}}]},
    {"name": "world", "position": [1, 0, 0], "animator": {"controller": "anim/bob.json"}}
  ]})",
                                                    "scenes/room.json", "room");
  runtime::AssetCheck check(assets);
  std::vector<std::string> problems;
  check.Check(def, problems);
  // A misplaced track is a warning, kept apart from the problems.
  EXPECT_EQ(problems, std::vector<std::string>{});
  // Positions in world units count 72 px each; a drive that passes its placement is fine, and
  // so is a rider hidden until shown, when its state puts it where it rides, but not one seen
  // at its placement from the start.
  EXPECT_EQ(
      check.warnings(),
      (std::vector<std::string>{
          "scenes/room.json:4:65: /ui/far: animator.controller: state \"bob\" moves this object "
          "no nearer than (0, 0), 332 px from where the scene places it",
          "scenes/room.json:10:21: /ui/shown rider: animator.controller: state \"down\" moves "
          "this object no nearer than (0, 0), 332 px from where the scene places it",
          "scenes/room.json:11:59: /world: animator.controller: state \"bob\" moves this object "
          "no nearer than (0, 0), 72 px from where the scene places it"}));
}

TEST(AnimatorFormatTest, TheDocumentedExampleReads) {
  const auto text = runtime::ReadFile(std::filesystem::path(TOYROOM_CONTENT_DIR) / ".." / "docs" /
                                      "animation-format.md")
                        .bytes;
  ASSERT_TRUE(text.has_value());
  // Only the first JSON block of the document is read. The opening fence with its line break is 8
  // characters long, which is where the 8s below come from.
  const std::size_t begin = text->find("```json\n");
  ASSERT_NE(begin, std::string::npos);
  // The search starts behind the opening fence, or it would find that fence again.
  const std::size_t end = text->find("```", begin + 8);
  std::vector<std::string> problems;
  EXPECT_TRUE(runtime::ParseController(text->substr(begin + 8, end - begin - 8),
                                       "animation-format.md", problems));
  EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace toyroom::testing
