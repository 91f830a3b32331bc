#include "shell/next.h"

#include <string>

#include "scene/menu.h"
#include "scene/store_links.h"

namespace toyroom {

const scene::ScriptType& Next::Type() {
  static const scene::ScriptType type = scene::ScriptType::Of<Next>(
      "Next", false, {}, {scene::MenuHandler("OnBtnCLick", &Next::OnBtnCLick)});
  return type;
}

void Next::Start() {
  context().device().SetResolution(1280, 720, true);
}

void Next::OnBtnCLick() {
  const std::string& pressed = Pressed().name();
  // Each name stands in one row at most; the load itself happens after the handler, so a row
  // that loads and asks for an interstitial requests the load first.
  for (const scene::MenuRow& row : context().menuRows()) {
    if (row.pressed != pressed) continue;
    if (!row.loads.empty()) context().LoadScene(row.loads);
    if (row.interstitial) context().ads().ShowInterstitial();
    if (row.link == scene::MenuLink::kAppDetails) {
      context().device().OpenUrl(AppDetailsUrl(context().storeSettings()));
    } else if (row.link == scene::MenuLink::kDeveloperPage) {
      context().device().OpenUrl(DeveloperPageUrl(context().storeSettings()));
    }
  }
}

}  // namespace toyroom
