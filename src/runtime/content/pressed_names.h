#pragma once

#include <string>
#include <vector>

#include "runtime/core/scene.h"

namespace toyroom::runtime {

// Adds a problem (FILE: PATH: button.onClick: ...) for each control whose click goes to a
// script that tells its controls apart by the pressed control's name, when that name is none
// of the names the script's rows compare with: such a press does nothing at all, and nothing
// else would notice (a control renamed together with the reference that finds it, say). Call
// on a built scene.
void CheckPressedNames(const Scene& scene, const std::string& file,
                       std::vector<std::string>& problems);

}  // namespace toyroom::runtime
