#pragma once

#include "scene/math.h"

namespace toyroom::runtime {

// The main camera: orthographic, centred on (0, 0), half-height 5 world units, at z = -10,
// over a logical screen of 1280 x 720 pixels (72 pixels a world unit, y down on screen).
struct Camera {
  static constexpr float kScreenWidth = 1280.0F;
  static constexpr float kScreenHeight = 720.0F;
  static constexpr float kPixelsPerUnit = 72.0F;
  static constexpr float kZ = -10.0F;

  static constexpr scene::Vec3 ScreenToWorld(scene::Vec3 screen) {
    return {(screen.x - kScreenWidth / 2) / kPixelsPerUnit,
            (kScreenHeight / 2 - screen.y) / kPixelsPerUnit, kZ + screen.z};
  }
  static constexpr scene::Vec3 WorldToScreen(scene::Vec3 world) {
    return {world.x * kPixelsPerUnit + kScreenWidth / 2,
            kScreenHeight / 2 - world.y * kPixelsPerUnit, world.z - kZ};
  }
};

// A rectangle of the logical screen in pixels, y down; x and y are its top-left corner.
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

}  // namespace toyroom::runtime
