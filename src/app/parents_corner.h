#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "app/music_switch.h"
#include "app/parent_settings.h"
#include "app/screen_rect.h"

namespace toyroom::app {

// The grown-ups' page, behind the parental gate: the two store links and music on or off.
//
// The picture menu shows a small padlock in its top-left corner (kEntry) that asks the gate
// for it. Every tap while it is open is its own: on a button the button acts, anywhere else
// the corner closes. The music choice is kept on the device and handed to the music switch.
class ParentsCorner {
 public:
  enum class Action : std::uint8_t { kNone, kAppPage, kDeveloperPage, kMusic, kClose };

  struct Button {
    ScreenRect rect;
    Action action;
  };

  // In the top-left corner: clear of the banner at the top centre and of the bottom edge,
  // where small children rest their wrists.
  static constexpr ScreenRect kEntry{16.0F, 16.0F, 76.0F, 76.0F};
  static constexpr ScreenRect kPanel{340.0F, 110.0F, 600.0F, 500.0F};
  static constexpr std::array<Button, 4> kButtons{{
      {{390.0F, 210.0F, 500.0F, 80.0F}, Action::kAppPage},
      {{390.0F, 310.0F, 500.0F, 80.0F}, Action::kDeveloperPage},
      {{390.0F, 410.0F, 500.0F, 80.0F}, Action::kMusic},
      {{540.0F, 515.0F, 200.0F, 70.0F}, Action::kClose},
  }};

  // The choice is read from and saved to `settingsFile` (empty: kept for this run only).
  explicit ParentsCorner(std::filesystem::path settingsFile = {});

  void Open() { open_ = true; }
  bool open() const { return open_; }

  // What a tap at the point did; the music button has already switched the music.
  Action PointerDown(float x, float y);

  bool musicOn() const { return settings_.music; }
  // From now on `music` follows the choice, starting with the one kept; null disconnects.
  void Connect(MusicSwitch* music);

  static std::string_view Label(Action action, bool musicOn);

 private:
  std::filesystem::path file_;
  ParentSettings settings_;
  MusicSwitch* music_ = nullptr;
  bool open_ = false;
};

}  // namespace toyroom::app
