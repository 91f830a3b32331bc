/*
 * Asks the page's JavaScript for navigator.onLine and maps its 1 or 0 to one of two values, never
 * to carrier data.
 */
#include "web/browser_reachability.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(int, BrowserOnline, (), { return navigator.onLine ? 1 : 0; });
// clang-format on

}  // namespace

namespace toyroom::web {

scene::Reachability BrowserReachability() {
  return BrowserOnline() != 0 ? scene::Reachability::kViaLocalArea
                              : scene::Reachability::kNotReachable;
}

}  // namespace toyroom::web
