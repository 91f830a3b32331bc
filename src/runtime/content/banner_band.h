#pragma once

#include <string>
#include <vector>

#include "runtime/core/scene.h"

namespace toyroom::runtime {

// Where the banner ad sits on the 1280 x 720 logical screen, in pixels, y down: centred on
// the top edge (small children rest their wrists on the bottom one).
struct BannerBand {
  static constexpr float kLeft = 276.0F;
  static constexpr float kTop = 0.0F;
  static constexpr float kWidth = 728.0F;
  static constexpr float kHeight = 90.0F;

  static constexpr bool Contains(float x, float y) {
    return x >= kLeft && x < kLeft + kWidth && y >= kTop && y < kTop + kHeight;
  }
};

// Adds a problem (FILE: PATH: image: ...) for each pressable or draggable object shown at the
// scene's start whose picture lies mostly under the banner band, where a child cannot see or
// reach it. Call on a built scene.
void CheckBannerBand(const Scene& scene, const std::string& file,
                     std::vector<std::string>& problems);

}  // namespace toyroom::runtime
