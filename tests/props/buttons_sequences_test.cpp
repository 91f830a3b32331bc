// The Buttons rows that run over many presses: the popcorn machine with its delayed portions,
// the toy swap, the counter reveals and the flavour choice.

#include <gtest/gtest.h>

#include "buttons_fixture.h"

namespace toyroom::testing {
namespace {

// Drives Buttons over many presses and stepped time, comparing the ordered trace with expected
// lines. The popcorn tests use a second instance from Machine(), wired to the same prop parts as
// the fixture's `buttons` but with a counter of its own. Machine() must run before PressMachine(),
// which clicks the object it stored. Popping() and Ready() are the two halves of a portion: the
// press itself and the delayed call that lands 3 s later. The other tests press the fixture's own
// instance by control name.
class ButtonsSequenceTest : public ButtonsTest {
 protected:
  // A popcorn machine: the instance sits on the button named like its row, as in a scene.
  Buttons& Machine(bool withButton = true) {
    // The row is matched on the clicked object's name. Without a button the instance therefore
    // sits on "machine", and a separate control carries the row's name.
    scene::Object& own = world.Add(withButton ? "popcrnmachine" : "machine");
    Buttons& popper = Wire(own);
    if (withButton) {
      world.Bind(own, popper, "OnBtnClick");
      machine_ = &own;
    } else {
      machine_ = &world.Control("popcrnmachine", popper, "OnBtnClick");
    }
    return popper;
  }
  Lines PressMachine() {
    // Dropping older lines first means the result holds this click alone; a click on a disabled
    // button gives an empty list.
    world.TakeTrace();
    world.Click(*machine_);
    return Effects();
  }

  static Lines Popping() {
    return {"show /prop/popcorn", "button /popcrnmachine off", "show /prop/close",
            "hide /prop/open"};
  }
  // Portions count from 1 and items from 0, so portion 3 expects the call "Popcorn3true" and shows
  // items2.
  static Lines Ready(int portion) {
    return {"call /popcrnmachine Buttons.Popcorn" + std::to_string(portion) + "true",
            "hide /prop/popcorn",
            "button /popcrnmachine on",
            "hide /prop/close",
            "show /prop/open",
            "show /prop/items" + std::to_string(portion - 1)};
  }

 private:
  // The object to click: the instance's own or the separate control. Null until Machine() has run.
  scene::Object* machine_ = nullptr;
};

TEST_F(ButtonsSequenceTest, PopcornPopsSevenPortionsWithTheOwnButtonOffDuringEachWait) {
  Buttons& popper = Machine();
  for (int portion = 1; portion <= 7; ++portion) {
    SCOPED_TRACE("portion " + std::to_string(portion));
    EXPECT_EQ(PressMachine(), Popping());
    // The waits add up to 1.5 + 1.45 + 0.1 = 3.05 s, so the two checks bracket the landing between
    // 2.95 s and 3.05 s.
    world.Step(1.5);
    EXPECT_EQ(PressMachine(), Lines{}) << "the disabled button takes no press";
    // Each portion rests for 3 s: just before they are up it is still popping.
    world.Step(1.45);
    EXPECT_EQ(Effects(), Lines{}) << "ready before its 3 s are up";
    world.Step(0.1);
    EXPECT_EQ(Effects(), Ready(portion));
    // Also proves that the press made during the wait was not counted.
    EXPECT_EQ(popper.count, portion);
  }
  // The seventh portion switched the button back on, so this press does reach the script: the
  // counter goes to 8 although nothing pops.
  EXPECT_EQ(PressMachine(), Lines{}) << "the eighth press changes nothing";
  world.Step(3.5);
  EXPECT_EQ(Effects(), Lines{}) << "and schedules nothing";
  EXPECT_EQ(popper.count, 8);
}

TEST_F(ButtonsSequenceTest, PopcornStepFollowsTheSharedCounterNotThePresses) {
  struct Case {
    std::int32_t count;
    int portion;  // 0: nothing pops
  };
  // One machine for all cases: it is idle again once each portion has landed.
  Buttons& popper = Machine();
  // The press adds 1 first and the new count picks the portion: 0 gives portion 1 and 6 gives
  // portion 7, while 7 becomes 8 and -1 becomes 0, which match no portion.
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{6, 7}, Case{7, 0}, Case{-1, 0}}) {
    SCOPED_TRACE("count " + std::to_string(c.count));
    popper.count = c.count;
    EXPECT_EQ(PressMachine(), c.portion == 0 ? Lines{} : Popping());
    world.Step(3.1);
    EXPECT_EQ(Effects(), c.portion == 0 ? Lines{} : Ready(c.portion));
  }
}

TEST_F(ButtonsSequenceTest, APortionPastTheEndOfItemsLeavesTheMachineUsable) {
  Buttons& popper = Machine();
  popper.items = std::vector<scene::Object*>{items[0], items[1], items[2]};
  // The press raises 5 to 6, and portion 6 needs items[5], past the three entries set above.
  popper.count = 5;
  EXPECT_EQ(PressMachine(), Popping());
  world.Step(3.1);
  // Showing the item is the last step of the delayed call, so the button is already on again when
  // the call stops.
  EXPECT_EQ(Effects(),
            (Lines{"call /popcrnmachine Buttons.Popcorn6true", "hide /prop/popcorn",
                   "button /popcrnmachine on", "hide /prop/close", "show /prop/open",
                   "stopped /popcrnmachine Buttons: \"items\" has no entry 5 (it has 3)"}));
  EXPECT_EQ(PressMachine(), Popping()) << "the seventh press still pops";
}

TEST_F(ButtonsSequenceTest, WithoutItsOwnButtonPartThePopcornStepStopsBeforeScheduling) {
  Buttons& popper = Machine(false);
  // The popcorn is shown before the missing button is noticed. The press ends there with the count
  // already at 1, close and open untouched and no delayed call pending.
  EXPECT_EQ(PressMachine(),
            (Lines{"show /prop/popcorn", "stopped /machine Buttons: /machine has no button"}));
  world.Step(3.5);
  EXPECT_EQ(Effects(), Lines{});
  EXPECT_EQ(popper.count, 1);
}

TEST_F(ButtonsSequenceTest, ToySwapPressedTwiceWithinFourSecondsLandsOnTheSecondPair) {
  // The second set starts hidden, so a toy that is active later must have been shown by a swap.
  for (scene::Object* toy : toy2)
    toy->SetActive(false);
  EXPECT_EQ(Press("tick-button"), Lines{"play /prop/Animate \"up2\""}) << "no sound, no count";
  EXPECT_EQ(buttons->count, 0);
  world.Step(0.5);
  EXPECT_EQ(Press("tick-button"), Lines{"play /prop/Animate \"up2\""});
  // Each press starts two delayed calls, one after about 1 s and one after about 4 s. The first
  // hides toy1[count] and then adds 1, so at 1.1 s only the first press has hidden its toy.
  world.Step(0.6);  // 1.1 s
  EXPECT_FALSE(toy1[0]->activeSelf());
  EXPECT_TRUE(toy1[1]->activeSelf());
  EXPECT_EQ(buttons->count, 1);
  world.Step(0.5);  // 1.6 s
  EXPECT_FALSE(toy1[1]->activeSelf());
  EXPECT_EQ(buttons->count, 2);
  world.Step(2.3);  // 3.9 s
  for (const scene::Object* toy : toy2)
    EXPECT_FALSE(toy->activeSelf()) << "not before 4 s";
  world.Step(0.7);  // 4.6 s
  // The "true" calls read the counter when they run, not when they were pressed. Both find 2 and
  // show toy2[2 - 1], so toy2_1 is shown twice and toy2_0 is skipped.
  EXPECT_EQ(Effects(), (Lines{"call /prop Buttons.toygetfalse", "hide /prop/toy1_0",
                              "call /prop Buttons.toygetfalse", "hide /prop/toy1_1",
                              "call /prop Buttons.toygettrue", "show /prop/toy2_1",
                              "call /prop Buttons.toygettrue", "show /prop/toy2_1"}))
      << "both later calls see count 2";
  EXPECT_FALSE(toy2[0]->activeSelf());
  EXPECT_EQ(buttons->count, 2);
}

TEST_F(ButtonsSequenceTest, SpacedToySwapsGoThroughTheFivePairsThenOnlyAnimate) {
  for (scene::Object* toy : toy2)
    toy->SetActive(false);
  world.TakeTrace();
  for (int press = 1; press <= 6; ++press) {
    SCOPED_TRACE("press " + std::to_string(press));
    Press("tick-button");
    // Waiting 4.5 s lets both delayed calls finish before the next press, so each swap shows the
    // partner of the toy it hid.
    world.Step(4.5);
    Lines expected{"call /prop Buttons.toygetfalse"};
    // The sixth press still runs both calls and raises the counter to 6, but there is no sixth
    // pair to change.
    if (press <= 5) expected.push_back("hide /prop/toy1_" + std::to_string(press - 1));
    expected.push_back("call /prop Buttons.toygettrue");
    if (press <= 5) expected.push_back("show /prop/toy2_" + std::to_string(press - 1));
    EXPECT_EQ(Effects(), expected);
  }
  EXPECT_EQ(buttons->count, 6);
}

TEST_F(ButtonsSequenceTest, CounterRevealsShowTenObjectsThenStop) {
  for (const bool pizza : {true, false}) {
    const std::string name = pizza ? "Pizaa" : "tissue";
    // Neither row resets the counter, so the second name would start at 11 and reveal nothing
    // without this.
    buttons->count = 0;
    for (int press = 1; press <= 11; ++press) {
      SCOPED_TRACE(name + " press " + std::to_string(press));
      Lines expected;
      // The animator step does not depend on the counter: the eleventh press of "Pizaa" still
      // gives this line, while that of "tissue" gives none.
      if (pizza) expected.push_back("animator /prop/Animate on");
      if (press <= 10) {
        expected.push_back("show /prop/items" + std::to_string(press - 1));
        expected.push_back("sound /prop/sound1 play");
      }
      EXPECT_EQ(Press(name), expected);
    }
    EXPECT_EQ(buttons->count, 11) << name << " never resets the counter";
  }
}

TEST_F(ButtonsSequenceTest, AFlavourCountsOnlyWhileCloseHoldsExactlyOneChild) {
  struct Case {
    int children;
    std::string pressed;
    Lines effects;
  };
  // The flavour's number less 1 is the item shown, and the other three of the first four are
  // hidden; flavour3 shows items2. With no child or two, the press has no effect at all.
  const std::vector<Case> cases = {
      {1,
       "flavour3",
       {"hide /prop/items0", "hide /prop/items1", "show /prop/items2", "hide /prop/items3",
        "particles /prop/musical play", "sound /prop/sound1 play"}},
      {1,
       "flavour1",
       {"show /prop/items0", "hide /prop/items1", "hide /prop/items2", "hide /prop/items3",
        "particles /prop/musical play", "sound /prop/sound1 play"}},
      {2, "flavour2", {}},
      {0, "flavour4", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pressed + " with " + std::to_string(c.children) + " children");
    // Cases run on one scene, so children carry over. Moving a child away shortens the list, which
    // is why index 0 is taken each time.
    while (close->childCount() > c.children)
      close->child(0).SetParent(*prop);
    while (close->childCount() < c.children)
      world.Add("cup", *close);
    EXPECT_EQ(Press(c.pressed), c.effects);
    // An accepted flavour does not touch the shared counter either.
    EXPECT_EQ(buttons->count, 0);
  }
}

}  // namespace
}  // namespace toyroom::testing
