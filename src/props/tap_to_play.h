#pragma once

#include "scene/object.h"
#include "scene/parts.h"
#include "scene/ref.h"
#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom {

// A tapped prop that needs no row of its own: a press plays, on `animator`'s animator, the
// state named exactly as the pressed control, then plays `sound`. One instance serves every
// control bound to it, each playing its own state, so a new kind of prop is content alone.
class TapToPlay final : public scene::ScriptOf<TapToPlay> {
 public:
  static const scene::ScriptType& Type();

  void OnBtnClick();

  scene::Ref<scene::Object> animator;
  scene::Ref<scene::Sound> sound;
};

}  // namespace toyroom
