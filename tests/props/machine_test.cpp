// The food machine: the carousel with its end buttons, and "done" progress kept per kind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "props/machine.h"
#include "support/test_world.h"

namespace toyroom::testing {
namespace {

// Works the food machine through its next, previous and done controls and checks both the scene
// and the counters. `count` is the carousel position: 0 shows nothing and n shows item n - 1. Done
// acts on the kind on show: kind k owns the food pairs 5k to 5k + 4, and its progress is kept in
// count1 to count5, numbered k + 1. ShowKind brings a kind up by real clicks, and Shown reads the
// result from the items, so position and display are checked separately.
class MachineTest : public ::testing::Test {
 protected:
  MachineTest() {
    carousel = &world.Add("carousel");
    machine = &world.Attach<Machine>(world.Add("machine"));
    for (int k = 0; k < 5; ++k) {
      // The items sit under the carousel so that a test can hide them all through the parent while
      // their own flags stay set.
      item.push_back(&world.Add("item" + std::to_string(k), *carousel));
      item.back()->SetActive(false);
    }
    // Five kinds with five steps each make 25 pairs; the first of a pair starts shown and the
    // second hidden.
    for (int i = 0; i < 25; ++i) {
      food1.push_back(&world.Add("food1_" + std::to_string(i)));
      food2.push_back(&world.Add("food2_" + std::to_string(i)));
      food2.back()->SetActive(false);
    }
    // The end buttons are the controls themselves, so a disabled one takes no press.
    next = &world.Control("next", *machine, "OnBtnClick");
    previous = &world.Control("previous", *machine, "OnBtnClick");
    done = &world.Control("done", *machine, "OnBtnClick");
    // Matches the starting position 0, which has nothing before it; the first click on next is
    // expected to switch it on.
    previous->findButton()->SetEnabled(false);
    machine->item = item;
    machine->food1 = food1;
    machine->food2 = food2;
    machine->next = next;
    machine->previous = previous;
    world.TakeTrace();
  }

  // The index of the one kind on show, -1 for none, -2 for more than one.
  int Shown() const {
    int shown = -1;
    for (int k = 0; k < 5; ++k) {
      if (!item[static_cast<std::size_t>(k)]->activeSelf()) continue;
      // Once two are found the value stays -2, whatever follows. The items' own flags are read, so
      // a hidden carousel does not change the answer.
      shown = shown == -1 ? k : -2;
    }
    return shown;
  }
  // Brings kind k on show through the carousel.
  void ShowKind(int k) {
    // Kind k stands at count k + 1: from count 4, ShowKind(1) clicks previous twice to reach 2.
    // The loops end only if the clicks move the count, so the needed end button must be enabled.
    while (machine->count > k + 1)
      world.Click(*previous);
    while (machine->count < k + 1)
      world.Click(*next);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(Shown(), k);
  }

  TestWorld world;
  scene::Object* carousel = nullptr;
  Machine* machine = nullptr;
  std::vector<scene::Object*> item;
  std::vector<scene::Object*> food1;
  std::vector<scene::Object*> food2;
  scene::Object* next = nullptr;
  scene::Object* previous = nullptr;
  scene::Object* done = nullptr;
};

TEST_F(MachineTest, TheCarouselRunsToItsEndsAndSwitchesTheEndButtons) {
  // One click and the state expected after it; `shown` follows Shown(), so it is count - 1 here,
  // with -1 for nothing.
  struct Step {
    std::string pressed;
    std::int32_t count;
    int shown;
    bool nextOn;
    bool previousOn;
  };
  // Next goes off on reaching 5 and comes back on when previous leads to 4; previous goes off on
  // reaching 0. The repeated last click at each end must leave everything as it was.
  const std::vector<Step> steps = {
      {"next", 1, 0, true, true},       {"next", 2, 1, true, true},
      {"next", 3, 2, true, true},       {"next", 4, 3, true, true},
      {"next", 5, 4, false, true},      {"next", 5, 4, false, true},  // disabled: no press
      {"previous", 4, 3, true, true},   {"previous", 3, 2, true, true},
      {"previous", 2, 1, true, true},   {"previous", 1, 0, true, true},
      {"previous", 0, -1, true, false}, {"previous", 0, -1, true, false},  // disabled: no press
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE("step " + std::to_string(i + 1));
    world.Click(s.pressed == "next" ? *next : *previous);
    EXPECT_EQ(machine->count, s.count);
    EXPECT_EQ(Shown(), s.shown);
    EXPECT_EQ(next->findButton()->enabled(), s.nextOn);
    EXPECT_EQ(previous->findButton()->enabled(), s.previousOn);
  }
}

TEST_F(MachineTest, ShowingOneKindSetsAllFiveInIndexOrder) {
  world.Click(*next);
  world.TakeTrace();
  world.Click(*next);
  // The trace records each call, not just changes, so items that were already hidden still give a
  // "hide" line.
  EXPECT_EQ(world.TakeTrace(),
            (std::vector<std::string>{"press /next", "hide /carousel/item0", "show /carousel/item1",
                                      "hide /carousel/item2", "hide /carousel/item3",
                                      "hide /carousel/item4"}));
}

TEST_F(MachineTest, ThePositionIsNotClamped) {
  previous->findButton()->SetEnabled(true);  // a scene that opens with it on
  // The disabled button is all that holds the lower end: with it on, the position goes from 0 to
  // -1. Two clicks on next are then needed before kind 0 shows.
  world.Click(*previous);
  EXPECT_EQ(machine->count, -1);
  world.Click(*next);
  EXPECT_EQ(machine->count, 0);
  EXPECT_EQ(Shown(), -1) << "neither row shows anything below 1";
  world.Click(*next);
  EXPECT_EQ(machine->count, 1);
  EXPECT_EQ(Shown(), 0);
}

TEST_F(MachineTest, DoneTakesTheKindOnShowThroughItsFiveSteps) {
  ShowKind(2);
  for (int press = 1; press <= 6; ++press) {
    SCOPED_TRACE("done press " + std::to_string(press));
    world.TakeTrace();
    world.Click(*done);
    std::vector<std::string> expected{"press /done"};
    if (press <= 5) {
      // Kind 2 starts at pair 2 * 5 = 10, so the five presses use pairs 10 to 14. The sixth
      // changes no food but still raises count3 to 6.
      const std::string pair = std::to_string(10 + press - 1);
      expected.push_back("hide /food1_" + pair);
      expected.push_back("show /food2_" + pair);
    }
    EXPECT_EQ(world.TakeTrace(), expected);
    EXPECT_EQ(machine->count3, press);
  }
  for (const std::int32_t other :
       {machine->count1, machine->count2, machine->count4, machine->count5}) {
    EXPECT_EQ(other, 0);
  }
}

TEST_F(MachineTest, EachKindKeepsItsProgressWhileOthersAreOnShow) {
  ShowKind(1);
  world.Click(*done);
  world.Click(*done);
  ShowKind(3);
  world.Click(*done);
  ShowKind(1);
  world.TakeTrace();
  world.Click(*done);
  // Kind 1 starts at pair 5 and has used 5 and 6, so its third step is pair 7, untouched by the
  // press made for kind 3.
  EXPECT_EQ(world.TakeTrace(),
            (std::vector<std::string>{"press /done", "hide /food1_7", "show /food2_7"}))
      << "the third step of kind 1";
  EXPECT_EQ(machine->count2, 3);
  EXPECT_EQ(machine->count4, 1);
}

TEST_F(MachineTest, DoneWithNoKindActiveInTheHierarchyMovesNothing) {
  world.Click(*done);
  EXPECT_EQ(world.TakeTrace(), std::vector<std::string>{"press /done"});
  ShowKind(0);
  // Done goes by activity in the whole hierarchy, so item0's own flag is not enough. The done
  // control is outside the carousel and still takes the press.
  carousel->SetActive(false);  // shown itself, but under a hidden parent
  world.TakeTrace();
  world.Click(*done);
  EXPECT_EQ(world.TakeTrace(), std::vector<std::string>{"press /done"});
  EXPECT_EQ(machine->count1, 0);
}

TEST_F(MachineTest, AShortArrayStopsThePressAtThatStep) {
  machine->item = std::vector<scene::Object*>{item[0], item[1], item[2]};
  // The count is raised first, then items 0 to 2 are set, and entry 3 is missing. Switching the
  // end buttons would come after that, so previous stays off.
  world.Click(*next);
  EXPECT_EQ(Shown(), 0) << "the entries before the end are set";
  EXPECT_FALSE(previous->findButton()->enabled()) << "the rest of the press is dropped";
  EXPECT_EQ(machine->count, 1);

  machine->item = item;
  // Five entries cover just kind 0, whose first pair still works; kind 1 would start at entry 5.
  machine->food1 = std::vector<scene::Object*>(food1.begin(), food1.begin() + 5);
  world.Click(*done);
  EXPECT_EQ(machine->count1, 1);
  EXPECT_FALSE(food1[0]->activeSelf());
  world.Click(*next);
  EXPECT_EQ(Shown(), 1) << "the next press is handled normally";
  world.TakeTrace();
  world.Click(*done);
  EXPECT_EQ(world.TakeTrace(),
            (std::vector<std::string>{
                "press /done", "stopped /machine Machine: \"food1\" has no entry 5 (it has 5)"}))
      << "kind 1's first pair lies past the end";
  // Progress is counted before the food is touched, so the stopped press has used up a step.
  EXPECT_EQ(machine->count2, 1);
}

}  // namespace
}  // namespace toyroom::testing
