#pragma once

#include <SDL.h>

#include <cstdint>
#include <string_view>

namespace toyroom::app {

// What the keys do. A small child pressing keys must never leave the game: Escape only
// leaves full screen, and quitting stays with the window's close button.
enum class KeyAction : std::uint8_t { kNone, kToggleFullScreen, kLeaveFullScreen, kGoHome };

// The action of a key press (auto-repeats included: the actions hold still under them).
KeyAction ActionOf(SDL_Scancode key);

// Where the back key leads from scene `current`: home (the picture menu) from a place, nowhere
// (empty) from the menu itself or the first scene, which are no place to go back from.
std::string_view BackTarget(std::string_view current, std::string_view first,
                            std::string_view home);

}  // namespace toyroom::app
