#pragma once

#include "scene/ref.h"
#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom {

// The loading screen: keeps the banner hidden while `loadingPanel` covers the scene, lifts the
// panel 5 seconds after it starts and then shows the banner, in the same frame.
class loading final : public scene::ScriptOf<loading> {  // NOLINT(readability-identifier-naming)
 public:
  static const scene::ScriptType& Type();

  void Start() override;

  scene::Ref<scene::Object> loadingPanel;
};

}  // namespace toyroom
