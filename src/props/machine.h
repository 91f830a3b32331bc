#pragma once

#include <cstddef>
#include <cstdint>

#include "scene/object.h"
#include "scene/parts.h"
#include "scene/ref.h"
#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom {

// The food machine: "next" and "previous" leaf through five food kinds, "done" takes the kind
// on show one of its five steps further. Kind k owns the pairs food1[5k..5k+4] and
// food2[5k..5k+4] and keeps its own progress while other kinds are on show.
class Machine final : public scene::ScriptOf<Machine> {
 public:
  static const scene::ScriptType& Type();

  void OnBtnClick();

  scene::RefArray<scene::Object> item;
  scene::RefArray<scene::Object> food1;
  scene::RefArray<scene::Object> food2;
  // Carousel position: 0 shows no kind, p shows item[p - 1]. Not clamped; only the switching
  // of the two buttons at the ends keeps it within 0 to 5.
  std::int32_t count = 0;
  std::int32_t count1 = 0;
  std::int32_t count2 = 0;
  std::int32_t count3 = 0;
  std::int32_t count4 = 0;
  std::int32_t count5 = 0;
  scene::Ref<scene::Object> next;
  scene::Ref<scene::Object> previous;
  scene::Ref<scene::Sound> click;

 private:
  void StepNext();
  void StepPrevious();
  void Done();
  // Shows item[shown] alone (none for -1), setting all five in index order.
  void ShowKind(std::int32_t shown);
  std::int32_t& StepsOf(std::size_t kind);
};

}  // namespace toyroom
