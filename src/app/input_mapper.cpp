/*
 * Turns each SDL event into at most one pointer event. Map sorts events by type and sends presses
 * to Down, moves and releases to Follow. Both consult last_, which holds a pointer from its
 * accepted press until its release, so a move or release without such a press yields nothing. For
 * touches, fingers_ additionally ties SDL's pair of ids to the small number given out at the
 * press.
 */
#include "app/input_mapper.h"

#include "app/letterbox.h"

namespace toyroom::app {

namespace {

constexpr std::int32_t kMouse = 0;

}  // namespace

std::optional<InputMapper::Event> InputMapper::Map(const SDL_Event& event, int windowWidth,
                                                   int windowHeight) {
  const auto width = static_cast<float>(windowWidth);
  const auto height = static_cast<float>(windowHeight);
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      return Down(kMouse, static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                  windowWidth, windowHeight);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      return Follow(Kind::kMove, kMouse, static_cast<float>(event.motion.x),
                    static_cast<float>(event.motion.y), windowWidth, windowHeight);
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      return Follow(Kind::kUp, kMouse, static_cast<float>(event.button.x),
                    static_cast<float>(event.button.y), windowWidth, windowHeight);
    case SDL_FINGERDOWN: {
      const TouchKey key{event.tfinger.touchId, event.tfinger.fingerId};
      // A repeated down for a finger already held is dropped, so it keeps the number it has.
      if (fingers_.contains(key)) break;
      const std::int32_t number = FreeFingerNumber();
      // SDL gives touch positions as fractions of the window, while mouse positions are already in
      // window coordinates. At 0.5 across a window 1000 wide, the finger is at 500.
      std::optional<Event> down = Down(number, event.tfinger.x * width, event.tfinger.y * height,
                                       windowWidth, windowHeight);
      // Only an accepted press is remembered. A finger that lands in a bar gets no entry, so its
      // later motion and release end at the lookup below.
      if (down) fingers_.emplace(key, number);
      return down;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto at = fingers_.find({event.tfinger.touchId, event.tfinger.fingerId});
      if (at == fingers_.end()) break;
      const std::int32_t number = at->second;
      const bool up = event.type == SDL_FINGERUP;
      // The number was copied out first because erasing invalidates `at`.
      if (up) fingers_.erase(at);
      return Follow(up ? Kind::kUp : Kind::kMove, number, event.tfinger.x * width,
                    event.tfinger.y * height, windowWidth, windowHeight);
    }
    default:
      break;
  }
  return std::nullopt;
}

std::vector<InputMapper::Event> InputMapper::ReleaseAll() {
  std::vector<Event> ups;
  for (const auto& [pointer, point] : last_) {
    ups.push_back({Kind::kUp, pointer, point.first, point.second});
  }
  // With both maps empty, a release that still arrives later finds no pointer and is not reported
  // twice.
  last_.clear();
  fingers_.clear();
  return ups;
}

std::optional<InputMapper::Event> InputMapper::Down(std::int32_t pointer, float x, float y,
                                                    int width, int height) {
  const Letterbox box(static_cast<float>(width), static_cast<float>(height));
  // The second test keeps one down per pointer until its up.
  if (!box.OnScreen(x, y) || last_.contains(pointer)) return std::nullopt;
  const Letterbox::Point point = box.ToLogical(x, y);
  last_[pointer] = {point.x, point.y};
  return Event{Kind::kDown, pointer, point.x, point.y};
}

std::optional<InputMapper::Event> InputMapper::Follow(Kind kind, std::int32_t pointer, float x,
                                                      float y, int width, int height) {
  const auto at = last_.find(pointer);
  // A pointer that went down in a bar (or before the window had it) has nothing to follow.
  if (at == last_.end()) return std::nullopt;
  const Letterbox box(static_cast<float>(width), static_cast<float>(height));
  const Letterbox::Point point = box.ToLogicalClamped(x, y);
  // Removing the entry on release also frees the number for the next finger.
  if (kind == Kind::kUp) {
    last_.erase(at);
  } else {
    at->second = {point.x, point.y};
  }
  return Event{kind, pointer, point.x, point.y};
}

// The lowest number from 1 not in use; 0 belongs to the mouse. With fingers 1 and 2 down and 1
// lifted, the next finger is 1 again.
std::int32_t InputMapper::FreeFingerNumber() const {
  std::int32_t number = 1;
  while (last_.contains(number))
    ++number;
  return number;
}

}  // namespace toyroom::app
