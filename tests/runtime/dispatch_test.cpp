// Checked access, delayed calls, timed sequences and the scene manager on the real runtime.

#include <gtest/gtest.h>

#include <stdexcept>

#include "probe_script.h"
#include "scene/sequence.h"
#include "support/test_world.h"

namespace toyroom::testing {
namespace {

// Drives a probe script through a test world and checks what its handlers leave behind in the
// objects, the event log, the counter and the trace. Tests that need a probe get this set of
// pointers from MakeProbe, break or schedule something through it, then click the button or step
// the clock and read the same fields back. The scene tests instead define scenes by name, ask for
// a load and look at what is running after a frame. Each test, and each pass of a case loop,
// builds its own world or game, so no state carries over.
struct Probed {
  scene::Object* a;
  scene::Object* b;
  scene::Object* c;
  Probe* probe;
  scene::Object* button;
};

Probed MakeProbe(TestWorld& world) {
  // The values follow the order of the fields. The last two start null because the button needs
  // the script, and the script needs an object of its own.
  Probed p{&world.Add("a"), &world.Add("b"), &world.Add("c"), nullptr, nullptr};
  p.probe = &world.Attach<Probe>(world.Add("probe"));
  p.probe->first = p.a;
  p.probe->second = p.b;
  // With one entry, index 0 is the only valid one, which is why the tests use index 1 as just past
  // the end.
  p.probe->list = std::vector<scene::Object*>{p.c};
  p.button = &world.Control("touch", *p.probe, "Touch");
  return p;
}

TEST(CheckedAccessTest, AnEmptyReferenceEndsTheHandlerAtThatStepAndTheNextEventRuns) {
  TestWorld world;
  Probed p = MakeProbe(world);
  p.probe->second = nullptr;

  world.Click(*p.button);
  EXPECT_FALSE(p.a->activeSelf()) << "the step before stays done";
  EXPECT_FALSE(p.c->activeSelf());
  EXPECT_EQ(p.probe->count, 0) << "the rest is dropped";

  // The stopped press left a hidden. Unless it is shown again, the check after the second press
  // would pass even if that press did nothing.
  p.a->SetActive(true);
  p.probe->second = p.b;
  world.Click(*p.button);
  EXPECT_FALSE(p.a->activeSelf());
  EXPECT_FALSE(p.b->activeSelf());
  EXPECT_EQ(p.probe->count, 1) << "the next press is handled normally";
}

TEST(CheckedAccessTest, AnIndexPastTheEndOrAnEmptyEntryEndsTheHandler) {
  for (const bool emptyEntry : {false, true}) {
    TestWorld world;
    Probed p = MakeProbe(world);
    if (emptyEntry) {
      p.probe->list = std::vector<scene::Object*>{nullptr};
    } else {
      p.probe->index = 1;
    }
    world.Click(*p.button);
    EXPECT_FALSE(p.a->activeSelf());
    // A full press hides b, so b still showing proves that the handler ended before that step.
    EXPECT_TRUE(p.b->activeSelf()) << (emptyEntry ? "empty entry" : "index past the end");
    EXPECT_EQ(p.probe->count, 0);
  }
}

// What ends a handler is said in one trace line naming the script, its object and what was
// missing (the field by its content name), so a content or script mistake shows in a replay.
TEST(CheckedAccessTest, AStoppedHandlerSaysWhatItMet) {
  // breakIt damages a fresh probe before the press, and line is the whole trace line expected, not
  // a part of it.
  struct Case {
    const char* what;
    std::function<void(Probed&)> breakIt;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"empty reference", [](Probed& p) { p.probe->second = nullptr; },
       "stopped /probe Probe: the reference \"second\" is empty"},
      {"index past the end", [](Probed& p) { p.probe->index = 1; },
       "stopped /probe Probe: \"list\" has no entry 1 (it has 1)"},
      {"empty entry", [](Probed& p) { p.probe->list = std::vector<scene::Object*>{nullptr}; },
       "stopped /probe Probe: entry 0 of \"list\" is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld world;
    Probed p = MakeProbe(world);
    c.breakIt(p);
    // Taking the trace also empties it, so what is read after the click comes from the click
    // alone.
    world.TakeTrace();
    world.Click(*p.button);
    const std::vector<std::string> lines = world.TakeTrace();
    // back() on an empty vector is undefined, so the test has to end here if nothing was traced.
    ASSERT_FALSE(lines.empty());
    // Only the last line is compared, because steps done before the stop may trace lines of their
    // own.
    EXPECT_EQ(lines.back(), c.line);
  }
}

TEST(DelayedCallTest, ACallToAHandlerTheScriptDoesNotHaveStopsTheHandlerAndSaysSo) {
  TestWorld world;
  Probed p = MakeProbe(world);
  world.TakeTrace();
  // Run executes the lambda as a handler of the probe, so the stop ends there and control comes
  // back to the test.
  world.scene().Run(*p.probe, [&] { p.probe->Misspelt(); });
  EXPECT_EQ(world.TakeTrace(),
            std::vector<std::string>{"stopped /probe Probe: no handler \"Latre\" to call"});
  // The empty check comes first to keep back() valid. Either way, the handler must not have got
  // past the bad call.
  EXPECT_TRUE(p.probe->events.empty() || p.probe->events.back() != "after the call");
  world.Step(1.5);
  EXPECT_EQ(world.TakeTrace(), std::vector<std::string>{}) << "and no call comes later";
}

TEST(DelayedCallTest, RunsOncePerRequestEvenWhenHiddenAndNeverMerged) {
  TestWorld world;
  Probed p = MakeProbe(world);
  // The first request is made at 0 s and is due at 1 s, the second at 0.5 s and due at 1.5 s. The
  // steps then reach 0.99 s (nothing yet), 1.01 s (the first) and 1.51 s (the second).
  p.probe->Schedule();
  world.Step(0.5);
  p.probe->Schedule();
  p.probe->object().SetActive(false);
  world.Step(0.49);
  EXPECT_TRUE(p.probe->events.empty());
  world.Step(0.02);
  EXPECT_EQ(p.probe->events, std::vector<std::string>{"later"}) << "due at 1 s, hidden or not";
  world.Step(0.5);
  EXPECT_EQ(p.probe->events.size(), 2U) << "the second request has its own call";
  EXPECT_EQ(world.trace.Count("call /probe Probe.Later"), 2U);
}

TEST(DelayedCallTest, CallsOfALeftSceneNeverRun) {
  TestWorld world;
  world.Define("next", nullptr);
  Probed p = MakeProbe(world);
  p.probe->Schedule();
  world.game.LoadScene("next");
  world.Step(0.1);
  // If the scene had not changed, the count of zero below would say nothing about calls of a left
  // scene.
  ASSERT_EQ(world.scene().name(), "next");
  world.Step(3.0);
  EXPECT_EQ(world.trace.Count("call /probe Probe.Later"), 0U);
}

TEST(SequenceTest, EndsWhenItsObjectIsHiddenAndShowingDoesNotResumeIt) {
  TestWorld world;
  Probed p = MakeProbe(world);
  std::vector<std::string> steps;
  world.scene().Run(*p.probe, [&] {
    world.game.StartSequence(
        *p.probe, scene::Sequence("s").Then([&] { steps.push_back("first"); }).Wait(1.0).Then([&] {
          steps.push_back("second");
        }));
  });
  EXPECT_EQ(steps, std::vector<std::string>{"first"}) << "steps up to the first wait run at once";
  world.Step(0.5);
  // Both changes happen at 0.5 s, halfway through the wait, with no frame between them, so even a
  // hide that is undone at once ends the sequence.
  p.probe->object().SetActive(false);
  p.probe->object().SetActive(true);
  world.Step(2.0);
  EXPECT_EQ(steps, std::vector<std::string>{"first"});
  // The sequence is gone from the scheduler, not paused in it.
  EXPECT_EQ(world.scene().scheduler().runningSequences(), 0U);
}

TEST(SequenceTest, DueWorkRunsInDueOrderWithTiesInRequestOrder) {
  TestWorld world;
  Probed p = MakeProbe(world);
  std::vector<int> order;
  // tag is captured by copy because the step runs after this lambda has returned; order outlives
  // the steps and is captured by reference.
  auto sequence = [&](int tag, double wait) {
    world.game.StartSequence(
        *p.probe, scene::Sequence("s").Wait(wait).Then([&order, tag] { order.push_back(tag); }));
  };
  sequence(1, 0.30);
  sequence(2, 0.10);
  sequence(3, 0.30);
  sequence(4, 0.20);
  world.Step(0.5);  // one long frame: all four fall due together
  world.game.Step(0.5);
  // The waits 0.10, 0.20, 0.30 and 0.30 belong to tags 2, 4, 1 and 3; 1 comes before 3 because it
  // was requested first.
  EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
}

TEST(SceneManagerTest, AReloadRestartsScriptsWithFreshCountersFromContent) {
  TestWorld world;
  world.Define("room", [](runtime::Scene& scene) {
    auto& probe = scene.AddScript<Probe>(scene.Create("probe"));
    probe.count = 5;  // the start value that content gives
  });
  world.Load("room");
  // Looked up anew on each call, since the reload replaces the script and a kept pointer would
  // dangle. The cast relies on Probe being the object's first script.
  auto probe = [&] {
    return static_cast<Probe*>(world.scene().FindNamed("probe")->scripts()[0].get());
  };
  EXPECT_EQ(probe()->events, (std::vector<std::string>{"start", "shown"}));
  // A value other than the content's 5 is needed to tell a fresh script from one that was kept.
  probe()->count = 9;
  world.game.LoadScene("room");
  EXPECT_EQ(probe()->count, 9) << "the load takes effect at the end of the frame";
  world.Step(1.0 / 60);
  EXPECT_EQ(probe()->count, 5);
  // A script that had lived through the reload would still hold its earlier events ahead of these.
  EXPECT_EQ(probe()->events, (std::vector<std::string>{"start", "shown"}));
}

TEST(SceneManagerTest, AMissingSceneLeavesTheCurrentOneRunning) {
  TestWorld world;
  world.game.LoadScene("nowhere");
  world.Step(0.1);
  EXPECT_EQ(world.scene().name(), "test");
  EXPECT_EQ(world.trace.Count("scene missing \"nowhere\""), 1U);
}

// A game whose first scene could not be built has none: asking for it is a mistake said in a
// sentence a test reports, never a read through a null scene.
TEST(SceneManagerTest, AskingForTheSceneBeforeAnyIsOpenSaysSo) {
  // Built by hand because a TestWorld already has a scene open. The trace comes first, as the
  // objects below are constructed with it.
  runtime::Trace trace;
  runtime::RecordingAds ads(trace);
  runtime::RecordingDevice device(trace);
  // The builder returns false for every name, so Start cannot open a scene.
  runtime::Game game([](std::string_view, runtime::Scene&) { return false; }, {ads, device, {}, {}},
                     trace);
  EXPECT_FALSE(game.Start("nowhere"));
  EXPECT_FALSE(game.hasScene());
  EXPECT_THROW(game.scene(), std::logic_error);
}

TEST(BecameShownTest, DeliveredAfterTheHandlerOnceForEachShowing) {
  TestWorld world;
  Probed p = MakeProbe(world);
  scene::Object& parent = world.Add("parent");
  // Hidden before inner is added, so inner is out of view from its first moment though its own
  // flag is untouched.
  parent.SetActive(false);
  auto& inner = world.Attach<Probe>(world.Add("inner", parent));
  world.Start(inner);
  EXPECT_EQ(inner.events, std::vector<std::string>{"start"}) << "hidden at start: not shown";

  world.scene().Run(*p.probe, [&] {
    parent.SetActive(true);
    EXPECT_EQ(inner.events.size(), 1U) << "not inside the handler that showed it";
    // The parent is already active here, so this second call must not add another "shown".
    parent.SetActive(true);
  });
  EXPECT_EQ(inner.events, (std::vector<std::string>{"start", "shown"}));
}

}  // namespace
}  // namespace toyroom::testing
