#pragma once

#include "scene/services.h"

namespace toyroom::web {

// Internet reachability as the browser tells it (navigator.onLine): online counts as the
// local network, since a page cannot tell carrier data from it. No request is made.
scene::Reachability BrowserReachability();

}  // namespace toyroom::web
