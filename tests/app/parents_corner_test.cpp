/*
 * Taps the corner's buttons at their centres and checks three things: the action each tap returns,
 * whether the corner stays open, and what reaches the settings file and the connected music
 * switch. Later corners are built on the same file to stand for the next run. The last test reads
 * and writes the settings directly, with files that are missing, odd or impossible to write.
 */
#include "app/parents_corner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "app/temp_content.h"

namespace toyroom::app {
namespace {

using Action = ParentsCorner::Action;

// Keeps every call in order, so a test can check how often the switch was set as well as its last
// state.
struct RecordingMusic final : MusicSwitch {
  void SetMusicEnabled(bool enabled) override { calls.push_back(enabled); }
  std::vector<bool> calls;
};

ScreenRect RectOf(Action action) {
  for (const ParentsCorner::Button& button : ParentsCorner::kButtons) {
    if (button.action == action) return button.rect;
  }
  // An action without a button gives an empty rectangle, and TapOn would then tap at its centre,
  // the origin.
  return {};
}

Action TapOn(ParentsCorner& corner, Action action) {
  const ScreenRect rect = RectOf(action);
  return corner.PointerDown(rect.centerX(), rect.centerY());
}

TEST(ParentsCornerTest, TheMusicChoiceIsKeptOnTheDeviceAndHandedToTheMusic) {
  const testing::TempContent folder;
  const std::filesystem::path file = folder.folder() / ParentSettings::kFileName;
  RecordingMusic music;
  {
    ParentsCorner corner(file);
    EXPECT_TRUE(corner.musicOn()) << "music is on until a grown-up turns it off";
    // Connecting passes on the current choice at once. That is the first `true` in the calls; the
    // tap below adds the `false`.
    corner.Connect(&music);
    corner.Open();
    EXPECT_EQ(TapOn(corner, Action::kMusic), Action::kMusic);
    EXPECT_FALSE(corner.musicOn());
    EXPECT_TRUE(corner.open()) << "the corner stays for the next choice";
  }
  EXPECT_EQ(music.calls, (std::vector<bool>{true, false}));
  // The next run starts with the choice kept.
  ParentsCorner again(file);
  EXPECT_FALSE(again.musicOn());
  again.Connect(&music);
  EXPECT_EQ(music.calls.back(), false);
  again.Open();
  TapOn(again, Action::kMusic);
  // `again` is still alive here, so the choice must have been written by the tap itself and not
  // when the corner is destroyed.
  EXPECT_TRUE(ParentsCorner(file).musicOn());
}

TEST(ParentsCornerTest, ALinkOrATapOutsideClosesTheCornerAndEveryTapIsItsOwn) {
  ParentsCorner corner;
  EXPECT_EQ(corner.PointerDown(640, 360), Action::kNone) << "closed, it takes no tap";
  for (const Action action : {Action::kAppPage, Action::kDeveloperPage, Action::kClose}) {
    corner.Open();
    EXPECT_EQ(TapOn(corner, action), action);
    EXPECT_FALSE(corner.open());
  }
  corner.Open();
  EXPECT_EQ(corner.PointerDown(ParentsCorner::kPanel.x + 5, ParentsCorner::kPanel.y + 5),
            Action::kNone);
  EXPECT_TRUE(corner.open()) << "the panel between its buttons";
  EXPECT_EQ(corner.PointerDown(40, 680), Action::kClose) << "outside the panel";
  EXPECT_FALSE(corner.open());
}

TEST(ParentSettingsTest, AMissingStrangeOrUnwritableFileLeavesTheDefaults) {
  const testing::TempContent folder;
  EXPECT_TRUE(ParentSettings::Load(folder.folder() / "none.txt").music);
  // An unknown name, a known name with an unknown value, and bytes that are not valid UTF-8: none
  // of them may change the default.
  folder.Write("odd.txt", "volume 11\nmusic maybe\n\xff\xfe");
  EXPECT_TRUE(ParentSettings::Load(folder.folder() / "odd.txt").music);
  folder.Write("later.txt", "colour blue\nmusic off\n");
  EXPECT_FALSE(ParentSettings::Load(folder.folder() / "later.txt").music)
      << "a line it does not know is passed over";
  ParentSettings off;
  off.music = false;
  // Saving does not create the missing folder. It returns false, as it does for an empty path, and
  // the same settings can then be saved elsewhere.
  EXPECT_FALSE(off.Save(folder.folder() / "no-such-folder" / "settings.txt"));
  EXPECT_FALSE(off.Save({}));
  EXPECT_TRUE(off.Save(folder.folder() / "settings.txt"));
  EXPECT_FALSE(ParentSettings::Load(folder.folder() / "settings.txt").music);
}

}  // namespace
}  // namespace toyroom::app
