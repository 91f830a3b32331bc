// The prop dispatcher: rows matched by exact name in table order, each action kind, the
// two-press toggles on the one shared counter, and presses that stop part-way.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "buttons_fixture.h"

namespace toyroom::testing {
namespace {

// Presses controls by name on the fixture's Buttons and compares the complete trace, so a missing,
// extra or reordered step fails. The cases of a table run one after another on the same instance
// and inherit its counter and scene state; the counter checks after the presses keep one case from
// shifting the next. Later tests cover what follows from the single counter, and what a press
// leaves behind when a reference is missing.
const std::string kSoundPlay = "sound /prop/sound1 play";
const std::string kSoundStop = "sound /prop/sound1 stop";

// One control name and the full ordered trace of its press; an empty list means that no row
// matches the name.
struct SinglePressCase {
  std::string pressed;
  Lines effects;
};

TEST_F(ButtonsTest, EachSinglePressKindDoesItsStepsInOrderWithItsSound) {
  // Some near twins differ in one step: "button2" also sets the rotation of close to 0 (the
  // fixture starts it at 30), "button4" does not. A number in a name is no index: "curtain1" shows
  // items1, but "curtain3" shows items0 and "picture-2" shows items2.
  const std::vector<SinglePressCase> cases = {
      {"button1", {"animator /prop/close on", "hide /prop/btn1", "show /prop/btn2", kSoundPlay}},
      {"button2",
       {"animator /prop/close off", "hide /prop/btn2", "show /prop/btn1", "rotation /prop/close 0",
        kSoundStop}},
      {"button4", {"animator /prop/close off", "hide /prop/btn2", "show /prop/btn1", kSoundStop}},
      {"close", {"hide /prop/close", "show /prop/open", kSoundPlay}},
      {"open", {"show /prop/close", "hide /prop/open", kSoundPlay}},
      {"on", {"hide /prop/close", "show /prop/open", "show /prop/dark", kSoundPlay}},
      {"off", {"show /prop/close", "hide /prop/open", "hide /prop/dark", kSoundPlay}},
      {"clock", {"play /prop/Animate \"clock\"", kSoundPlay}},
      {"volcano 2", {"animator /prop/Animate on", kSoundPlay}},
      {"btn2", {"animator /prop/Animate off", kSoundPlay}},
      {"stop", {"animator /prop/Animate off", kSoundPlay}},
      {"frame-up1", {"animator /prop/close on"}},
      {"bag", {"animator /prop/close on"}},
      {"printer", {"show /prop/Animate", kSoundPlay}},
      {"curtain1", {"hide /prop/items0", "show /prop/items1", "hide /prop/items2"}},
      {"curtain3", {"show /prop/items0", "hide /prop/items1", "hide /prop/items2"}},
      {"picture-2", {"hide /prop/items0", "hide /prop/items1", "show /prop/items2"}},
      {"plant", {"particles /prop/musical play", kSoundPlay}},
      {"gun", {"particles /prop/musical play", kSoundPlay}},
  };
  for (const SinglePressCase& c : cases) {
    SCOPED_TRACE("pressed \"" + c.pressed + "\"");
    EXPECT_EQ(Press(c.pressed), c.effects);
    // Checked after every case because a stray increment would make a later toggle start on its
    // second half.
    EXPECT_EQ(buttons->count, 0) << "single-press rows leave the counter alone";
  }
}

TEST_F(ButtonsTest, NamesMatchExactlyAndRowsThatStandTwiceActTwice) {
  // Spaces and case count: "2--frame " matches only with its trailing space, and "Clock" matches
  // nothing. The control name and the state it plays are separate strings, so "frame-muic-2" plays
  // "frame-music-2" while a control named "frame-music-2" does nothing. "4--frame" stands in two
  // rows and gives its two lines twice.
  const std::vector<SinglePressCase> cases = {
      {"2--frame ", {"play /prop/Animate \"2--frame\"", kSoundPlay}},
      {"2--frame", {}},
      {"frame-muic-2", {"play /prop/Animate \"frame-music-2\"", kSoundPlay}},
      {"frame-music-2", {}},
      {"4--frame",
       {"play /prop/Animate \"4--frame\"", kSoundPlay, "play /prop/Animate \"4--frame\"",
        kSoundPlay}},
      {"Clock", {}},
      {"clock ", {}},
      {"frame", {"play /prop/Animate \"frame\"", kSoundPlay}},
      {"Frame2", {"play /prop/Animate \"Frame2\"", kSoundPlay}},
  };
  // The second round presses names the script has met before, among many others.
  for (const int round : {1, 2}) {
    for (const SinglePressCase& c : cases) {
      SCOPED_TRACE("round " + std::to_string(round) + ", pressed \"" + c.pressed + "\"");
      EXPECT_EQ(Press(c.pressed), c.effects);
    }
  }
}

// The traces of two presses in a row: the first raises the counter from 0 to 1, the second brings
// it to 2, acts, and resets it to 0.
struct TogglePressCase {
  std::string pressed;
  Lines first;
  Lines second;
};

TEST_F(ButtonsTest, EachToggleKindTurnsOnThenOffAndResetsTheCounter) {
  // The second half is not always a plain off. "train-btn" and "front" play another state and the
  // sound again, "dustbin" plays another state but stops the sound, and "on-off" swaps the two
  // objects back with the sound playing. For "2up" the second press both plays and stops the
  // sound, because two rows act on it.
  const std::vector<TogglePressCase> cases = {
      {"horse down",
       {"animator /prop/close on", kSoundPlay},
       {"animator /prop/close off", kSoundStop}},
      {"Frame",
       {"animator /prop/Animate on", kSoundPlay},
       {"animator /prop/Animate off", kSoundStop}},
      {"franch-horn",
       {"particles /prop/musical play", kSoundPlay},
       {"particles /prop/musical stop", kSoundStop}},
      {"radio",
       {"animator /prop/Animate on", "particles /prop/musical play", kSoundPlay},
       {"animator /prop/Animate off", "particles /prop/musical stop", kSoundStop}},
      {"train-btn",
       {"play /prop/Animate \"train-btn-\"", kSoundPlay},
       {"play /prop/Animate \"train-\"", kSoundPlay}},
      {"front",
       {"play /prop/Animate \"water-front\"", kSoundPlay},
       {"play /prop/Animate \"front-part\"", kSoundPlay}},
      {"dustbin",
       {"play /prop/Animate \"dustbin\"", kSoundPlay},
       {"play /prop/Animate \"dustbin 2\"", kSoundStop}},
      // The play state row comes first and acts on both presses; the silent toggle follows.
      {"2up",
       {"play /prop/Animate \"2up\"", kSoundPlay, "animator /prop/Animate on"},
       {"play /prop/Animate \"2up\"", kSoundPlay, "animator /prop/Animate off", kSoundStop}},
      {"water",
       {"play /prop/Animate \"front-part\"", "particles /prop/musical play",
        "particles /prop/musical1 play", kSoundPlay},
       {"play /prop/Animate \"water-front\"", "particles /prop/musical stop",
        "particles /prop/musical1 stop", kSoundStop}},
      {"water1",
       {"particles /prop/musical play", "particles /prop/musical1 play", kSoundPlay},
       {"particles /prop/musical stop", "particles /prop/musical1 stop", kSoundStop}},
      {"on-off",
       {"hide /prop/close", "show /prop/open", kSoundPlay},
       {"show /prop/close", "hide /prop/open", kSoundPlay}},
  };
  for (const TogglePressCase& c : cases) {
    SCOPED_TRACE("pressed \"" + c.pressed + "\"");
    EXPECT_EQ(Press(c.pressed), c.first);
    EXPECT_EQ(buttons->count, 1);
    EXPECT_EQ(Press(c.pressed), c.second);
    // Back at 0, so the next case starts on its first half.
    EXPECT_EQ(buttons->count, 0);
  }
}

TEST_F(ButtonsTest, TogglesOfDifferentPropsShareOneCounter) {
  // Leaves the counter at 1, so whichever toggle is pressed next runs its second half.
  EXPECT_EQ(Press("radio"),
            (Lines{"animator /prop/Animate on", "particles /prop/musical play", kSoundPlay}));
  // The piano's press is the radio's second: it turns off, and leaves the radio's animator on.
  EXPECT_EQ(Press("piano"), (Lines{"particles /prop/musical stop", kSoundStop}));
  // Only the steps in the piano's own row were undone. The particles went off because both props
  // use the same `musical`.
  EXPECT_TRUE(Animate->findAnimator()->enabled());
  EXPECT_FALSE(musical->emitting());
  EXPECT_EQ(buttons->count, 0);
  // The reset to 0 makes this a first press again, although the radio's animator never went off.
  EXPECT_EQ(Press("radio"),
            (Lines{"animator /prop/Animate on", "particles /prop/musical play", kSoundPlay}));
  EXPECT_EQ(buttons->count, 1);
}

TEST_F(ButtonsTest, OnceThePopcornMachineRaisedTheCounterTogglesReachNeitherAction) {
  scene::Object& machine = world.Add("popcrnmachine");
  // This instance has a counter separate from the fixture's `buttons`; the horn below is bound to
  // it too, so its presses continue from the machine's count.
  Buttons& popper = Wire(machine);
  world.Bind(machine, popper, "OnBtnClick");
  // The toggle lives on the same instance as the machine.
  scene::Object& horn = world.Control("franch-horn", popper, "OnBtnClick");
  for (int portion = 0; portion < 3; ++portion) {
    world.Click(machine);
    // Longer than the 3 s wait, so the machine's button is on again and takes the next click.
    world.Step(3.1);
  }
  ASSERT_EQ(popper.count, 3);
  world.TakeTrace();
  // A toggle acts at counts 1 and 2 and resets only at 2. Starting from 3, the presses give 4, 5
  // and 6, so neither half is reached and nothing brings the counter back.
  for (const std::int32_t after : {4, 5, 6}) {
    world.Click(horn);
    EXPECT_EQ(Effects(), Lines{}) << "count " << after;
    EXPECT_EQ(popper.count, after) << "each press only adds 1";
  }
}

TEST_F(ButtonsTest, AMissingReferenceOrShortItemsStopsThePressAtThatStep) {
  struct Case {
    std::string label;
    // Damages one field of `buttons` just before the press; the fixture's own members stay whole
    // for the repair afterwards.
    std::function<void()> breakIt;
    std::string pressed;
    Lines effects;
  };
  // Steps done before the stop are kept, not rolled back. With two items, "curtain2" hides entries
  // 0 and 1 and stops at entry 2, while a null entry 1 stops "curtain3" after entry 0. The last
  // case has a filled reference whose object lacks the animator, so the message names that object
  // instead of the field.
  const std::vector<Case> cases = {
      {"switch on without btn2",
       [this] { buttons->btn2 = nullptr; },
       "button1",
       {"animator /prop/close on", "hide /prop/btn1",
        "stopped /prop Buttons: the reference \"btn2\" is empty"}},
      // The first of the two rows stops, so the second never runs.
      {"no sound for a row that stands twice",
       [this] { buttons->sound1 = nullptr; },
       "4--frame",
       {"play /prop/Animate \"4--frame\"",
        "stopped /prop Buttons: the reference \"sound1\" is empty"}},
      {"three-way with two items",
       [this] {
         buttons->items = std::vector<scene::Object*>{items[0], items[1]};
       },
       "curtain2",
       {"hide /prop/items0", "hide /prop/items1",
        "stopped /prop Buttons: \"items\" has no entry 2 (it has 2)"}},
      {"three-way with an empty entry",
       [this] {
         buttons->items = std::vector<scene::Object*>{items[0], nullptr, items[2]};
       },
       "curtain3",
       {"show /prop/items0", "stopped /prop Buttons: entry 1 of \"items\" is empty"}},
      {"animator missing on Animate",
       [this] { buttons->Animate = btn1; },
       "clock",
       {"stopped /prop Buttons: /prop/btn1 has no animator"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    c.breakIt();
    EXPECT_EQ(Press(c.pressed), c.effects);
    // All four fields are restored whichever one was changed, so the table's cases do not depend
    // on each other.
    buttons->btn2 = btn2;
    buttons->sound1 = sound1;
    buttons->items = items;
    buttons->Animate = Animate;
    // "clock" needs both Animate and sound1, so it also shows that those two are back.
    EXPECT_EQ(Press("clock"), (Lines{"play /prop/Animate \"clock\"", kSoundPlay}))
        << "the next press is handled normally";
  }
}

TEST_F(ButtonsTest, AToggleThatStopsOnItsOnActionHasStillCounted) {
  buttons->musical = nullptr;
  // The counter goes up before the action runs. The missing particles end the press there, so the
  // sound is not played, yet the count stays at 1.
  EXPECT_EQ(Press("franch-horn"),
            Lines{"stopped /prop Buttons: the reference \"musical\" is empty"});
  EXPECT_EQ(buttons->count, 1);
  buttons->musical = musical;
  // The count reaches 2, so the off half runs although the on half never finished, and the reset
  // puts the toggle back in step.
  EXPECT_EQ(Press("franch-horn"), (Lines{"particles /prop/musical stop", kSoundStop}))
      << "the next press is the toggle's second";
  EXPECT_EQ(buttons->count, 0);
}

}  // namespace
}  // namespace toyroom::testing
