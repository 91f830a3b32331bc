#pragma once

#include "runtime/core/camera.h"

namespace toyroom::app {

// The front end places and hit-tests in the same logical-screen rectangles as the runtime.
using runtime::ScreenRect;

}  // namespace toyroom::app
