/*
 * Turns presses of three named controls into a carousel over `item` and a one-way swap of `food1`
 * objects for their `food2` partners. OnBtnClick routes each press: StepNext and StepPrevious move
 * `count` and then redraw through ShowKind, while Done works on whichever item is active, not on
 * `count`. The two halves therefore meet only in the active state of the item objects.
 */
#include "props/machine.h"

#include <array>

#include "scene/counter.h"

namespace toyroom {

namespace {

constexpr std::size_t kItemKinds = 5;
constexpr std::int32_t kStepsPerKind = 5;

}  // namespace

const scene::ScriptType& Machine::Type() {
  using scene::Field;
  // The pressed names listed last are those OnBtnClick tests, so a new control needs both places
  // changed.
  static const scene::ScriptType type = scene::ScriptType::Of<Machine>(
      "Machine", false,
      {
          Field("item", &Machine::item, kItemKinds),
          Field("food1", &Machine::food1, kItemKinds * kStepsPerKind),
          Field("food2", &Machine::food2, kItemKinds * kStepsPerKind),
          Field("count", &Machine::count),
          Field("count1", &Machine::count1),
          Field("count2", &Machine::count2),
          Field("count3", &Machine::count3),
          Field("count4", &Machine::count4),
          Field("count5", &Machine::count5),
          Field("next", &Machine::next),
          Field("previous", &Machine::previous),
          Field("click", &Machine::click),
      },
      {scene::PressHandler("OnBtnClick", &Machine::OnBtnClick)},
      {{scene::NameTest::kPressed, "next"},
       {scene::NameTest::kPressed, "previous"},
       {scene::NameTest::kPressed, "done"}});
  return type;
}

void Machine::OnBtnClick() {
  if (PressedIs("next")) StepNext();
  if (PressedIs("previous")) StepPrevious();
  if (PressedIs("done")) Done();
}

void Machine::ShowKind(std::int32_t shown) {
  for (std::size_t k = 0; k < kItemKinds; ++k) {
    item[k].SetActive(static_cast<std::int32_t>(k) == shown);
  }
}

std::int32_t& Machine::StepsOf(std::size_t kind) {
  static constexpr std::array<std::int32_t Machine::*, kItemKinds> kCounters{
      &Machine::count1, &Machine::count2, &Machine::count3, &Machine::count4, &Machine::count5};
  return this->*kCounters[kind];
}

void Machine::StepNext() {
  // Only the step away from 0 turns "previous" back on, since StepPrevious turned it off on
  // reaching 0.
  if (scene::Counter(count).Bump() == 0) {
    ShowKind(0);
    previous->button().SetEnabled(true);
  }
  if (count >= 2 && count <= 4) ShowKind(count - 1);
  if (count == 5) {
    ShowKind(4);
    next->button().SetEnabled(false);
  }
}

void Machine::StepPrevious() {
  scene::Counter(count).Bump(-1);
  if (count == 0) {
    ShowKind(-1);
    previous->button().SetEnabled(false);
  }
  if (count >= 1 && count <= 3) ShowKind(count - 1);
  // Coming back from 5 to 4 undoes what StepNext did at the far end; without it "next" would stay
  // off.
  if (count == 4) {
    ShowKind(3);
    next->button().SetEnabled(true);
  }
}

void Machine::Done() {
  // Only the kind on show moves; the others keep their counters untouched.
  for (std::size_t k = 0; k < kItemKinds; ++k) {
    if (!item[k].activeInHierarchy()) continue;
    std::int32_t& steps = StepsOf(k);
    const std::int32_t before = scene::Counter(steps).Bump();
    for (std::int32_t s = 1; s <= kStepsPerKind; ++s) {
      // The first step tests the value before the bump, the others the value after it. With
      // `count3` going from 3 to 4, only s = 4 is due and the pair is 2 * 5 + 3 = 13. Past 5 the
      // counter still rises but no step is due.
      const bool due = s == 1 ? before == 0 : steps == s;
      if (!due) continue;
      const std::size_t pair = k * kStepsPerKind + static_cast<std::size_t>(s - 1);
      food1[pair].SetActive(false);
      food2[pair].SetActive(true);
    }
  }
}

}  // namespace toyroom
