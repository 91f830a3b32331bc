#include "props/tap_to_play.h"

namespace toyroom {

const scene::ScriptType& TapToPlay::Type() {
  using scene::Field;
  static const scene::ScriptType type = scene::ScriptType::Of<TapToPlay>(
      "TapToPlay", false,
      {Field("animator", &TapToPlay::animator), Field("sound", &TapToPlay::sound)},
      {scene::PressedStateHandler("OnBtnClick", &TapToPlay::OnBtnClick, "animator")});
  return type;
}

void TapToPlay::OnBtnClick() {
  // An empty field ends the press before anything plays, so a half-wired prop stays still.
  scene::Animator& played = animator->animator();
  scene::Sound& sounded = *sound;
  played.Play(Pressed().name());
  sounded.Play();
}

}  // namespace toyroom
