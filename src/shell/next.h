#pragma once

#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom {

// The scene menu. Its start sets the screen to 1280 x 720, full screen; its press handler does
// what the app's menu row of the pressed control's name says: requests the load of a scene,
// then asks for an interstitial, then opens a store page. A control with no row does nothing.
class Next final : public scene::ScriptOf<Next> {
 public:
  static const scene::ScriptType& Type();

  void Start() override;
  void OnBtnCLick();
};

}  // namespace toyroom
