/*
 * Checks the menu script against the shipped menu rows by comparing the whole trace of a press
 * with the lines a hand-written table calls for. The table is used twice: against the rows loaded
 * from the content, and, joined with names that match no row, as the parameters of the press test.
 * Each fixture starts on a fresh "Menu" scene with an empty trace, and a load asked for by a press
 * happens only when the world is stepped. Further tests cover a handler run outside a click,
 * repeated scene starts, and the encoding of store links.
 */
#include "shell/next.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/content/content.h"
#include "scene/menu.h"
#include "scene/store_links.h"
#include "support/test_world.h"

namespace toyroom {
namespace {

using testing::TestWorld;

// TestWorld gives its game default store settings, so these two addresses follow from those
// defaults and not from the store settings in the content.
constexpr const char* kDetails =
    "https://store.example.com/store/apps/details?id=com.example.toyroom";
constexpr const char* kDeveloper = "https://store.example.com/store/apps/dev?id=Example%20Studio";

using scene::MenuLink;

struct MenuCase {
  const char* pressed;
  const char* loads;  // null: the scene stays
  bool interstitial;
  MenuLink link;
};

// The shipped menu as it stands: changing one of these rows in the content fails here.
const MenuCase kShipped[] = {
    {"button", "Selection_Scene 1", false, MenuLink::kNone},
    {"Selection_Scene 1", "Selection_Scene 1", true, MenuLink::kNone},
    {"rate", nullptr, false, MenuLink::kAppDetails},
    {"more", nullptr, false, MenuLink::kDeveloperPage},
    {"Cafe-scene", "Cafe-scene", false, MenuLink::kNone},
    {"Computer-scene", "Computer-scene", false, MenuLink::kNone},
    {"Cort-scene", "Cort-scene", true, MenuLink::kNone},
    {"Train-scene 1", "Train-scene 1", false, MenuLink::kNone},
    {"officenews-scene", "officenews-scene", true, MenuLink::kNone},
    {"park-scene", "park-scene", false, MenuLink::kNone},
    {"down-scene", "down-scene", true, MenuLink::kNone},
};

// Names match exactly: case, spaces and digits count, so these do nothing.
const MenuCase kUnmatched[] = {
    {"train-scene 1", nullptr, false, MenuLink::kNone},
    {"Train-scene1", nullptr, false, MenuLink::kNone},
    {"Train-scene 1 ", nullptr, false, MenuLink::kNone},
    {"Selection_Scene", nullptr, false, MenuLink::kNone},
    {"Button", nullptr, false, MenuLink::kNone},
    {"", nullptr, false, MenuLink::kNone},
};

// The table marks "no scene" with null, a menu row with an empty string: "rate" becomes {"rate",
// "", false, kAppDetails}. Without the test, a null pointer would be used to build a string.
scene::MenuRow RowOf(const MenuCase& row) {
  return {row.pressed, row.loads != nullptr ? row.loads : "", row.interstitial, row.link};
}

// The menu rows of the shipped app.json, read once.
const std::vector<scene::MenuRow>& ShippedMenu() {
  // The lambda runs at the first call only. It returns the rows by value, so they outlive the
  // local content, and it uses EXPECT because gtest's ASSERT macros need a function that returns
  // void.
  static const std::vector<scene::MenuRow> rows = [] {
    const runtime::Content content = runtime::Content::Load(TOYROOM_CONTENT_DIR, true);
    EXPECT_EQ(content.problems(), std::vector<std::string>{});
    return content.settings().menu;
  }();
  return rows;
}

// Every shipped row stays as it is; a new place's row may join them.
TEST(ShippedMenuTest, TheContentKeepsEveryRowOfTheShippedMenu) {
  for (const MenuCase& row : kShipped) {
    // Rows are looked up by name and then compared whole, so a changed target, interstitial flag
    // or link fails with the row's name. Rows found only in the content are not looked at.
    const auto found =
        std::find_if(ShippedMenu().begin(), ShippedMenu().end(),
                     [&](const scene::MenuRow& shipped) { return shipped.pressed == row.pressed; });
    ASSERT_NE(found, ShippedMenu().end()) << "no row " << row.pressed;
    EXPECT_EQ(*found, RowOf(row)) << "row " << row.pressed;
  }
}

// The order fixes the test numbers: the shipped rows take 0 to 10 and the unmatched names 11 to
// 16.
std::vector<MenuCase> AllCases() {
  std::vector<MenuCase> cases(std::begin(kShipped), std::end(kShipped));
  cases.insert(cases.end(), std::begin(kUnmatched), std::end(kUnmatched));
  return cases;
}

// The TEST_F cases share this set-up but run without a parameter, so they must not call GetParam.
class NextTest : public ::testing::TestWithParam<MenuCase> {
 protected:
  void SetUp() override {
    world.Define("Menu",
                 [](runtime::Scene& scene) { scene.AddScript<Next>(scene.Create("Menu")); });
    // Every scene a row loads, so each load can happen.
    for (const scene::MenuRow& row : ShippedMenu()) {
      // A null builder defines an empty scene. Rows that load nothing are skipped, and a target
      // listed twice, such as "Selection_Scene 1", just replaces its own definition.
      if (!row.loads.empty()) world.Define(row.loads, nullptr);
    }
    world.Load("Menu");
    // Starting the scene traces the script's screen set-up, which would otherwise come ahead of
    // the press in every expected trace.
    world.trace.Clear();
  }
  // Looked up anew at each call, because a load replaces the scene and its scripts. The cast holds
  // only while Next is the first script on the object named "Menu".
  Next& menu() { return static_cast<Next&>(*world.scene().FindNamed("Menu")->scripts().front()); }
  // Presses a control of this name bound to the menu and lets the frame finish.
  void Press(const std::string& name) { world.Click(world.Control(name, menu(), "OnBtnCLick")); }

  TestWorld world{ShippedMenu()};
};

TEST_P(NextTest, EachRowLoadsAsksAndOpensExactlyAsListed) {
  const MenuCase& row = GetParam();
  Press(row.pressed);
  const std::vector<std::string> trace = world.TakeTrace();

  // Built in the order the script must act. For "Cort-scene" that is the press, the load of
  // "Cort-scene", then the interstitial; for an unmatched name the press line stands alone, which
  // proves that nothing else happened.
  std::vector<std::string> expected{"press /" + std::string(row.pressed)};
  if (row.loads != nullptr) expected.push_back("load \"" + std::string(row.loads) + "\"");
  if (row.interstitial) expected.push_back("ads interstitial shown");
  if (row.link == MenuLink::kAppDetails) expected.push_back(std::string("device open ") + kDetails);
  if (row.link == MenuLink::kDeveloperPage) {
    expected.push_back(std::string("device open ") + kDeveloper);
  }
  EXPECT_EQ(trace, expected) << "the load is requested before the interstitial, in one run";
  EXPECT_EQ(world.scene().name(), "Menu") << "the load waits for the end of the frame";

  // One frame is enough to carry out the requested load; a row without one must still be on "Menu"
  // afterwards.
  world.Step(1.0 / 60);
  EXPECT_EQ(world.scene().name(), row.loads != nullptr ? row.loads : "Menu");
  EXPECT_FALSE(world.ads.interstitialShowing()) << "the menu never sets the flag";
}

INSTANTIATE_TEST_SUITE_P(Rows, NextTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<MenuCase>& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // "Train-scene 1" becomes 7_Train_scene_1. The index also gives the
                           // empty name a usable label, 16_.
                           std::string name = std::to_string(info.index) + "_";
                           for (const char c : std::string(info.param.pressed)) {
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
                           }
                           return name;
                         });

TEST_F(NextTest, NoPressedControlDoesNothingButSaySo) {
  world.trace.Clear();
  // Run as the platform runs a handler, but outside a click: there is no pressed control.
  world.scene().Run(menu(), [this] { menu().OnBtnCLick(); });
  // The match is on the whole trace, so the run must stop before any load, advert or link.
  EXPECT_EQ(world.TakeTrace(),
            std::vector<std::string>{"stopped /Menu Next: no control is pressed"});
}

TEST_F(NextTest, ScreenSetUpRepeatsAtEveryStartOfAMenuScene) {
  world.Load("Menu");
  world.Load("Menu");
  // The set-up from the fixture's own load was cleared from the trace, so the two lines come from
  // the two loads above.
  EXPECT_EQ(world.trace.Count("device resolution 1280x720 fullscreen"), 2U);
}

TEST_F(NextTest, ReloadingTheOpenSceneRestartsItsScripts) {
  Next* before = &menu();
  Press("Selection_Scene 1");
  // The press has only requested the load, so this definition still replaces the fixture's empty
  // scene before the step builds it. Without a "Menu" object in the new scene, menu() would find
  // nothing for the second press.
  world.Define("Selection_Scene 1",
               [](runtime::Scene& scene) { scene.AddScript<Next>(scene.Create("Menu")); });
  world.Step(1.0 / 60);
  Press("Selection_Scene 1");
  world.Step(1.0 / 60);
  EXPECT_EQ(world.scene().name(), "Selection_Scene 1");
  EXPECT_NE(&menu(), before);
  EXPECT_EQ(world.ads.interstitialRequests(), 2);
  EXPECT_EQ(world.trace.Count("device resolution 1280x720 fullscreen"), 2U);
}

TEST(StoreLinksTest, QueryValuesArePercentEncoded) {
  scene::StoreSettings settings;
  settings.host = "shop.example.org:8443";
  settings.appPackage = "org.example.a b";
  // Reserved characters are encoded so that they cannot split the query. The é is two bytes in
  // UTF-8 and gives %C3%A9, while the colon before the port in the host stays as it is.
  settings.developerId = "A&B=C/é?#";
  EXPECT_EQ(AppDetailsUrl(settings),
            "https://shop.example.org:8443/store/apps/details?id=org.example.a%20b");
  EXPECT_EQ(DeveloperPageUrl(settings),
            "https://shop.example.org:8443/store/apps/dev?id=A%26B%3DC%2F%C3%A9%3F%23");
  // Letters, digits and these four marks must pass through unchanged.
  EXPECT_EQ(PercentEncode("Az09-._~"), "Az09-._~");
}

}  // namespace
}  // namespace toyroom
