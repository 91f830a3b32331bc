#pragma once

#include <string>
#include <vector>

#include "runtime/content/asset_library.h"
#include "runtime/core/scene.h"

namespace toyroom::runtime {

// Adds a problem (FILE: PATH: button.onClick: ...) for each control of the built `scene` bound
// to a handler that plays the state named as the pressed control, when the animator it plays
// has no such state: the press would play nothing, without a word. A missing animator or
// controller is a problem of its own; a controller that cannot be read was reported where it is
// named.
void CheckPressedStates(const Scene& scene, const std::string& file, AssetLibrary& assets,
                        std::vector<std::string>& problems);

}  // namespace toyroom::runtime
