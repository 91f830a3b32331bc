#pragma once

namespace toyroom::app {

// A rectangle in pixels, y down; x and y are its top-left corner.
struct ScreenRect {
  float x = 0.0F;
  float y = 0.0F;
  float w = 0.0F;
  float h = 0.0F;

  constexpr bool Contains(float px, float py) const {
    return px >= x && px < x + w && py >= y && py < y + h;
  }
  constexpr float centerX() const { return x + w / 2; }
  constexpr float centerY() const { return y + h / 2; }
};

}  // namespace toyroom::app
