#pragma once

#include "scene/object.h"
#include "scene/parts.h"
#include "scene/ref.h"
#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom {

// A plant button that bursts `particle` with `sound`, and a choice marker that moves one look
// further (empty, tick, cross, zero, empty again) a press.
class Particles final : public scene::ScriptOf<Particles> {
 public:
  static const scene::ScriptType& Type();

  void OnBtnPlant();
  // Looks only at the pressed control's name, so where each look is the button of its own
  // name, pressing the look on show cycles the marker.
  void OnBtnCLick();  // NOLINT(readability-identifier-naming)

  scene::Ref<scene::ParticleEffect> particle;
  scene::Ref<scene::Sound> sound;
  scene::Ref<scene::Object> empty;
  scene::Ref<scene::Object> tick;
  scene::Ref<scene::Object> cross;
  scene::Ref<scene::Object> zero;
};

}  // namespace toyroom
