#include "shell/loading.h"

namespace toyroom {

const scene::ScriptType& loading::Type() {
  static const scene::ScriptType type = scene::ScriptType::Of<loading>(
      "loading", false, {scene::Field("loadingPanel", &loading::loadingPanel)}, {});
  return type;
}

void loading::Start() {
  // The sequence's first step only begins the wait, so the banner is hidden right after it.
  StartSequence(scene::Sequence("loadScene").Wait(5.0).Then([this] {
    loadingPanel->SetActive(false);
    context().ads().ShowBanner();
  }));
  context().ads().HideBanner();
}

}  // namespace toyroom
