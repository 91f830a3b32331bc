#pragma once

#include <string>
#include <vector>

#include "runtime/core/camera.h"
#include "runtime/core/scene.h"

namespace toyroom::runtime {

// Where the banner ad sits on the 1280 x 720 logical screen: centred on the top edge (small
// children rest their wrists on the bottom one).
inline constexpr ScreenRect kBannerBand{276.0F, 0.0F, 728.0F, 90.0F};

// Adds a problem (FILE: PATH: image: ...) for each pressable or draggable object shown at the
// scene's start whose picture lies mostly under the banner band, where a child cannot see or
// reach it. Call on a built scene.
void CheckBannerBand(const Scene& scene, const std::string& file,
                     std::vector<std::string>& problems);

}  // namespace toyroom::runtime
