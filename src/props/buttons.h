#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/object.h"
#include "scene/parts.h"
#include "scene/ref.h"
#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom {

struct ButtonRow;
enum class ButtonStep : std::uint8_t;

// The small props of every place: one press handler for a group of buttons, told apart by the
// pressed control's name. Every row with the pressed name acts, in row order, so a name that
// stands twice acts twice. All counter rows of an instance share `count`: one prop's press can turn
// off what another turned on, and the rising counters (popcorn, reveals, toy swap) can push it past
// the point where the two-press toggles reach either action again.
class Buttons final : public scene::ScriptOf<Buttons> {
 public:
  static const scene::ScriptType& Type();

  void OnBtnClick();

  scene::Ref<scene::Object> close;
  scene::Ref<scene::Object> open;
  scene::Ref<scene::Object> Animate;  // NOLINT(readability-identifier-naming)
  scene::Ref<scene::Object> swing;
  scene::Ref<scene::Object> boat;
  scene::Ref<scene::Object> popcorn;
  scene::Ref<scene::Object> btn1;
  scene::Ref<scene::Object> btn2;
  scene::Ref<scene::Object> dark;
  scene::RefArray<scene::Object> items;
  scene::RefArray<scene::Object> toy1;
  scene::RefArray<scene::Object> toy2;
  scene::Ref<scene::Sound> sound1;
  scene::Ref<scene::ParticleEffect> musical;
  scene::Ref<scene::ParticleEffect> musical1;
  std::int32_t count = 0;

 private:
  // The rows a control's name selects, in row order. Names never change and a place's presses
  // repeat the same few controls, so each name is matched against the whole table only once.
  struct Selected {
    std::string name;
    std::vector<const ButtonRow*> rows;
  };
  const std::vector<const ButtonRow*>& RowsOf(const scene::Object& pressed);

  void Perform(const ButtonRow& row);
  void Do(ButtonStep step, const ButtonRow& row);

  // One portion a press, with the machine's own button off until the portion lands.
  void PopcornPress();
  void PopcornReady(std::int32_t portion);

  // The old toy goes after 1 second and the new one comes after 4; both look at `count` when
  // they run, so quick presses land on the same pair.
  void ToySwap();
  void toygetfalse();  // NOLINT(readability-identifier-naming)
  void toygettrue();   // NOLINT(readability-identifier-naming)

  std::vector<Selected> selected_;
};

}  // namespace toyroom
