/*
 * Looks a key up in a small fixed table and decides where going back leads, keeping no state
 * between calls.
 */
#include "app/keys.h"

#include <array>

namespace toyroom::app {

namespace {

struct KeyRow {
  SDL_Scancode key;
  KeyAction action;
};

// A phone's back button arrives as AC_BACK.
constexpr std::array<KeyRow, 3> kKeys{{
    {SDL_SCANCODE_F11, KeyAction::kToggleFullScreen},
    {SDL_SCANCODE_ESCAPE, KeyAction::kLeaveFullScreen},
    {SDL_SCANCODE_AC_BACK, KeyAction::kGoHome},
}};

}  // namespace

KeyAction ActionOf(SDL_Scancode key) {
  for (const KeyRow& row : kKeys) {
    if (row.key == key) return row.action;
  }
  return KeyAction::kNone;
}

// A non-empty result is a view of the caller's `home` text and lives no longer than it.
std::string_view BackTarget(std::string_view current, std::string_view first,
                            std::string_view home) {
  if (current == home || current == first) return {};
  return home;
}

}  // namespace toyroom::app
