#pragma once

#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom {

// The scene menu. Its start sets the screen to 1280 x 720, full screen; its press handler
// loads the scene a control is named after, asks for an interstitial after four of the loads,
// and opens the two store pages.
class Next final : public scene::ScriptOf<Next> {
 public:
  static const scene::ScriptType& Type();

  void Start() override;
  void OnBtnCLick();
};

}  // namespace toyroom
