#include "shell/next.h"

#include <array>
#include <string_view>

#include "scene/rows.h"
#include "scene/store_links.h"

namespace toyroom {

namespace {

enum class Link { kNone, kAppDetails, kDeveloperPage };

struct MenuRow {
  std::string_view pressed;
  std::string_view scene;  // empty: no load
  bool interstitial;
  Link link;
};

// One row a control, in the order the handler tests them. A row that loads and asks for an
// interstitial requests the load first; the load itself happens after the handler.
constexpr auto kMenuRows = std::to_array<MenuRow>({
    {"button", "Selection_Scene 1", false, Link::kNone},
    {"Selection_Scene 1", "Selection_Scene 1", true, Link::kNone},
    {"rate", "", false, Link::kAppDetails},
    {"more", "", false, Link::kDeveloperPage},
    {"Cafe-scene", "Cafe-scene", false, Link::kNone},
    {"Computer-scene", "Computer-scene", false, Link::kNone},
    {"Cort-scene", "Cort-scene", true, Link::kNone},
    {"Train-scene 1", "Train-scene 1", false, Link::kNone},
    {"officenews-scene", "officenews-scene", true, Link::kNone},
    {"park-scene", "park-scene", false, Link::kNone},
    {"down-scene", "down-scene", true, Link::kNone},
});
// One control a row; eight scenes (the selection scene has two controls), the rest no load,
// and two store links.
static_assert(scene::DistinctCount(kMenuRows, &MenuRow::pressed) == kMenuRows.size());
static_assert(scene::DistinctCount(kMenuRows, &MenuRow::scene) == 8 + 1 /* no load */);
static_assert(scene::CountIf(kMenuRows,
                             [](const MenuRow& row) { return row.link != Link::kNone; }) == 2);

}  // namespace

const scene::ScriptType& Next::Type() {
  static const scene::ScriptType type = scene::ScriptType::Of<Next>(
      "Next", false, {}, {scene::PressHandler("OnBtnCLick", &Next::OnBtnCLick)},
      scene::TestedNames(scene::NameTest::kPressed, kMenuRows, &MenuRow::pressed));
  return type;
}

void Next::Start() {
  context().device().SetResolution(1280, 720, true);
}

void Next::OnBtnCLick() {
  for (const MenuRow& row : kMenuRows) {
    if (!PressedIs(row.pressed)) continue;
    if (!row.scene.empty()) context().LoadScene(row.scene);
    if (row.interstitial) context().ads().ShowInterstitial();
    if (row.link == Link::kAppDetails) {
      context().device().OpenUrl(AppDetailsUrl(context().storeSettings()));
    } else if (row.link == Link::kDeveloperPage) {
      context().device().OpenUrl(DeveloperPageUrl(context().storeSettings()));
    }
  }
}

}  // namespace toyroom
