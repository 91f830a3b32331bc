// The family chooser: each group's first and second press, "back", the counters that one
// group's press resets for the others, the panel and "main" toggles, names that match nothing,
// and a drag move closing the open group with only the dragged member's counters reset.

#include <gtest/gtest.h>

#include "character_fixture.h"

namespace toyroom::testing {
namespace {

class CharacterChooserTest : public CharacterFixture {
 protected:
  CharacterChooserTest() : boy(AddMember("boy")) {}

  // Takes the group from 0 to 3 and returns a reference to count1 to count4, so the number is one
  // less than the field's. The counters of the panel button and of "main", count and count5, are
  // not reached through here.
  std::int32_t& Counter(Character& c, std::size_t group) {
    std::int32_t* counters[] = {&c.count1, &c.count2, &c.count3, &c.count4};
    return *counters[group];
  }

  Member boy;
};

// The position in this list is the group number used throughout: entry g goes with grid g, icon g
// + 1, item g + 1 and counter g + 1. Reordering one list alone would pair a control with another
// group's objects.
const char* const kGroupControls[] = {"boys", "girls", "baby boy", "baby girl"};
const char* const kGrids[] = {"/chooser/boygrid", "/chooser/girlgrid", "/chooser/baby1grid",
                              "/chooser/baby2grid"};

// The grid lines that begin both presses of a group. All four are listed even where nothing
// changes: the second press hides again the three grids that the first one hid.
Lines ShowOnly(std::size_t group) {
  Lines lines;
  for (std::size_t g = 0; g < 4; ++g) {
    lines.push_back((g == group ? "show " : "hide ") + std::string(kGrids[g]));
  }
  return lines;
}

std::string Icon(std::size_t group, bool on) {
  return "button /chooser/icon" + std::to_string(group + 1) + (on ? " on" : " off");
}

std::string Content(std::size_t group, bool shown) {
  return (shown ? "show /chooser/item" : "hide /chooser/item") + std::to_string(group + 1);
}

TEST_F(CharacterChooserTest, AGroupOpensOnItsFirstPressAndClosesOnItsSecond) {
  // All four groups run in the same scene with the same member. That works because the second
  // press brings the group's counter back to 0 before the next group starts.
  for (std::size_t group = 0; group < 4; ++group) {
    SCOPED_TRACE(kGroupControls[group]);
    Lines open = ShowOnly(group);
    open.push_back("play " + std::string(kGrids[group]) + " \"grid1\"");
    open.push_back("play /chooser/bg \"bg1\"");
    // Only the other groups' icons go off. For "girls" these are icon1, icon3 and icon4, while
    // icon2 stays on to take the closing press.
    for (std::size_t other = 0; other < 4; ++other) {
      if (other != group) open.push_back(Icon(other, false));
    }
    open.push_back("show /chooser/back");
    open.push_back(Content(group, true));
    EXPECT_EQ(Press(kGroupControls[group], *boy.script), open);
    EXPECT_EQ(Counter(*boy.script, group), 1);

    // Closing starts with the same grid pass as opening, so the group's own grid is shown once
    // more and then plays its closing state. No line hides "back" here, unlike a drag.
    Lines close = ShowOnly(group);
    close.push_back("play " + std::string(kGrids[group]) + " \"grid2\"");
    close.push_back("play /chooser/bg \"bg2\"");
    // The group numbers 1, 2, 3, 0 stand for icon2, icon3, icon4 and then icon1, whichever group
    // is closed.
    for (const std::size_t icon : {1, 2, 3, 0})
      close.push_back(Icon(icon, true));
    close.push_back(Content(group, false));
    EXPECT_EQ(Press(kGroupControls[group], *boy.script), close);
    EXPECT_EQ(Counter(*boy.script, group), 0);
    EXPECT_TRUE(world.scene().FindPath(kGrids[group])->activeSelf()) << "its grid stays shown";
  }
}

TEST_F(CharacterChooserTest, BackClosesTheAnimationsButLeavesTheContentShown) {
  Press("boys", *boy.script);
  // "back" does not look at which group is open: it plays the closing state on all four grids,
  // last to first, and turns every icon on. No item is hidden, which the checks below confirm.
  EXPECT_EQ(Press("back", *boy.script),
            (Lines{"hide /chooser/back", "play /chooser/baby2grid \"grid2\"",
                   "play /chooser/baby1grid \"grid2\"", "play /chooser/girlgrid \"grid2\"",
                   "play /chooser/boygrid \"grid2\"", "play /chooser/bg \"bg2\"",
                   "button /chooser/icon2 on", "button /chooser/icon3 on",
                   "button /chooser/icon4 on", "button /chooser/icon1 on"}));
  for (std::size_t group = 0; group < 4; ++group)
    EXPECT_EQ(Counter(*boy.script, group), 0);
  EXPECT_TRUE(items[0]->activeSelf());
  EXPECT_TRUE(boygrid->activeSelf());

  EXPECT_TRUE(Has(Press("boys", *boy.script), "play /chooser/boygrid \"grid1\""))
      << "the next press opens the group again";
}

TEST_F(CharacterChooserTest, AnotherGroupsPressResetsTheFirstGroupsCounter) {
  Press("boys", *boy.script);
  Press("girls", *boy.script);
  EXPECT_EQ(boy.script->count1, 0);
  EXPECT_EQ(boy.script->count2, 1);

  // count1 went from 1 to 0 when "girls" was pressed. Had it stayed at 1, this press would have
  // counted as the second one and closed the group.
  const Lines boys = Press("boys", *boy.script);
  EXPECT_TRUE(Has(boys, "play /chooser/boygrid \"grid1\"")) << "opens rather than closes";
  EXPECT_EQ(boy.script->count1, 1);
  EXPECT_EQ(boy.script->count2, 0);
}

TEST_F(CharacterChooserTest, MainAlternatesItsTwoStatesWhateverElseHappens) {
  const std::vector<std::string> states = {"main1", "main2", "main1", "main2"};
  for (std::size_t i = 0; i < states.size(); ++i) {
    SCOPED_TRACE("press " + std::to_string(i + 1));
    EXPECT_EQ(Press("main", *boy.script), Lines{"play /chooser/main \"" + states[i] + "\""});
  }
  // Four presses left count5 at 0, so this fifth one sets it to 1 and the next press has to give
  // "main2". A reset by "back" or by the drag would show as "main1" instead.
  Press("main", *boy.script);
  ASSERT_EQ(boy.script->count5, 1);
  Press("boys", *boy.script);
  Press("back", *boy.script);
  DragTo(boy, 0.0F, 0.0F);
  EXPECT_EQ(boy.script->count5, 1) << "neither back nor a drag touch it";
  EXPECT_EQ(Press("main", *boy.script), Lines{"play /chooser/main \"main2\""});
}

TEST_F(CharacterChooserTest, ButtonAlternatesThePanelAndADragClosesIt) {
  EXPECT_EQ(Press("Button", *boy.script), Lines{"show /chooser/grid"});
  EXPECT_EQ(Press("Button", *boy.script), Lines{"hide /chooser/grid"});
  EXPECT_EQ(Press("Button", *boy.script), Lines{"show /chooser/grid"});

  // The panel is open and count is 1 here. The drag must clear both, since hiding the panel alone
  // would make the next press hide it again rather than show it.
  DragTo(boy, 0.0F, 0.0F);
  EXPECT_FALSE(grid->activeSelf());
  EXPECT_EQ(boy.script->count, 0);
  EXPECT_EQ(Press("Button", *boy.script), Lines{"show /chooser/grid"}) << "opens again";
}

TEST_F(CharacterChooserTest, ControlsNamedOtherwiseDoNothing) {
  // Names must match in case and spacing. "grid" and "boygrid" are objects of the chooser, yet
  // they are no controls.
  for (const char* name : {"Boys", "boys ", "baby  boy", "babyboy", "Baby girl", "button", "Main",
                           "Back", "grid", "boygrid"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Press(name, *boy.script), Lines{});
  }
}

TEST_F(CharacterChooserTest, ADragMoveClosesTheOpenGroupOnScreen) {
  Press("boys", *boy.script);
  const Lines effects = DragTo(boy, 0.0F, 0.0F);
  // Unlike "back", a drag closes the grids first to last and also hides all four items, with item2
  // before item1.
  const Lines close = {
      "play /chooser/boygrid \"grid2\"",
      "play /chooser/girlgrid \"grid2\"",
      "play /chooser/baby1grid \"grid2\"",
      "play /chooser/baby2grid \"grid2\"",
      "play /chooser/bg \"bg2\"",
      "hide /chooser/back",
      "button /chooser/icon1 on",
      "button /chooser/icon2 on",
      "button /chooser/icon3 on",
      "button /chooser/icon4 on",
      "hide /chooser/item2",
      "hide /chooser/item1",
      "hide /chooser/item3",
      "hide /chooser/item4",
  };
  // The move's own lines come first, so only the tail is compared. With fewer lines than expected,
  // the iterator below would point before the start, hence the assertion.
  ASSERT_GE(effects.size(), close.size());
  EXPECT_EQ(Lines(effects.end() - static_cast<std::ptrdiff_t>(close.size()), effects.end()), close)
      << "closing is the last step of the move";
  EXPECT_EQ(boy.script->count1, 0);
  EXPECT_TRUE(Has(Press("boys", *boy.script), "play /chooser/boygrid \"grid1\""))
      << "the next press opens the group again";
}

TEST_F(CharacterChooserTest, ADragWithNoGroupOnScreenStillResetsTheCountersOnly) {
  // The group was opened, then its content hidden by something else.
  Press("baby girl", *boy.script);
  // Hides the content without going through the chooser, so count4 still says open. The drag then
  // closes nothing, which shows that it goes by the content on screen and not by the counter.
  items[3]->SetActive(false);
  ASSERT_EQ(boy.script->count4, 1);

  const Lines effects = DragTo(boy, 0.0F, 0.0F);
  EXPECT_EQ(boy.script->count4, 0);
  EXPECT_FALSE(Has(effects, "play /chooser/bg \"bg2\""));
  EXPECT_TRUE(back->activeSelf()) << "nothing on screen is closed";
}

TEST_F(CharacterChooserTest, ADragResetsOnlyTheDraggedMembersCounters) {
  Member girl = AddMember("girl");
  Press("Button", *boy.script);
  Press("girls", *boy.script);
  // Set by hand, because this member has pressed nothing: without these values the zeros after the
  // drag would prove nothing.
  girl.script->count = 1;
  girl.script->count3 = 1;

  DragTo(girl, 0.0F, 0.0F);
  EXPECT_EQ(girl.script->count, 0);
  EXPECT_EQ(girl.script->count3, 0);
  EXPECT_EQ(boy.script->count, 1) << "the boy's instance keeps its own counters";
  EXPECT_EQ(boy.script->count2, 1);
  EXPECT_FALSE(items[1]->activeSelf()) << "the group is closed on screen all the same";

  // The boy's instance still counts the group as open, so its next press closes it.
  EXPECT_TRUE(Has(Press("girls", *boy.script), "play /chooser/girlgrid \"grid2\""));
  // The boy's count is still 1 from his first press, so this one takes the hiding half.
  EXPECT_EQ(Press("Button", *boy.script), Lines{"hide /chooser/grid"});
}

}  // namespace
}  // namespace toyroom::testing
