#pragma once

#include <cstdint>
#include <string>

namespace toyroom::scene {

// The store page a menu row opens, if any.
enum class MenuLink : std::uint8_t { kNone, kAppDetails, kDeveloperPage };

// One control the menu answers, as the app's content lists it. Pressing a control named
// `pressed` requests the load of scene `loads` (none when empty), then shows an interstitial
// when `interstitial` is set, then opens `link`. Names compare exactly.
struct MenuRow {
  std::string pressed;
  std::string loads;
  bool interstitial = false;
  MenuLink link = MenuLink::kNone;

  friend bool operator==(const MenuRow&, const MenuRow&) = default;
};

}  // namespace toyroom::scene
