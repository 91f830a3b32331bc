#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/core/pointer_input.h"

namespace toyroom::app {

// Turns SDL mouse and touch events into pointer events on the logical screen.
//
// The mouse is pointer 0 (left button only); each finger on a touch screen is its own pointer,
// numbered from 1 while it is down, so two children can drag two things at once. Points go
// through the letterbox: a press in a bar is no press, while a pointer already down that
// slides into a bar stays on the screen's edge so its drag goes on. The mouse events that SDL
// makes up from touches are dropped, as the touches themselves arrive.
class InputMapper {
 public:
  using Event = runtime::PointerInput::Event;

  // `windowWidth` x `windowHeight`: the window in the coordinates of its mouse events.
  std::optional<Event> Map(const SDL_Event& event, int windowWidth, int windowHeight);
  // Ends every pointer that is down where it last was (the window lost focus, so its ups
  // would never come).
  std::vector<Event> ReleaseAll();
  bool anyDown() const { return !last_.empty(); }

 private:
  using Kind = runtime::PointerInput::Kind;
  using TouchKey = std::pair<SDL_TouchID, SDL_FingerID>;

  std::optional<Event> Down(std::int32_t pointer, float x, float y, int width, int height);
  std::optional<Event> Follow(Kind kind, std::int32_t pointer, float x, float y, int width,
                              int height);
  std::int32_t FreeFingerNumber() const;

  // Pointers that are down, by number, with their last logical point.
  std::map<std::int32_t, std::pair<float, float>> last_;
  std::map<TouchKey, std::int32_t> fingers_;
};

}  // namespace toyroom::app
