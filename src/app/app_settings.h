#pragma once

#include "runtime/core/app_settings.h"

namespace toyroom::app {

// The settings live with the content (app.json) and are read by the runtime; the front end
// uses them under its own names.
using runtime::AdsSettings;
using runtime::DeviceSettings;
using runtime::NetworkMode;

}  // namespace toyroom::app
