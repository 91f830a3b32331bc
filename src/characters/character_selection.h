#pragma once

#include <cstdint>

#include "scene/object.h"
#include "scene/ref.h"
#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom {

struct WardrobeRow;

// The wardrobe: tab buttons show one tab of item buttons, item buttons dress the character.
// Every choice is exclusive within its kind, and a shirt is put on both the standing and the
// sitting figure, which the scene keeps as separate objects.
class CharacterSelection final : public scene::ScriptOf<CharacterSelection> {
 public:
  static const scene::ScriptType& Type();

  // The press handler of every tab and item button.
  void OnBtnCLick();  // NOLINT(readability-identifier-naming)

  scene::Ref<scene::Object> ExpressionIcon;  // NOLINT(readability-identifier-naming)
  scene::Ref<scene::Object> ShirtIcon;       // NOLINT(readability-identifier-naming)
  scene::Ref<scene::Object> PantIcon;        // NOLINT(readability-identifier-naming)
  scene::Ref<scene::Object> ShoesIcon;       // NOLINT(readability-identifier-naming)
  scene::Ref<scene::Object> GlassesIcon;     // NOLINT(readability-identifier-naming)
  scene::Ref<scene::Object> HatIcon;         // NOLINT(readability-identifier-naming)
  // Kept for the scenes that give it a value; nothing reads it.
  std::int32_t count = 0;
  scene::RefArray<scene::Object> shirt;  // shirt N at index N - 1
  // normal, smile, shock, angry, sad
  scene::RefArray<scene::Object> expression;
  scene::RefArray<scene::Object> glasses;
  scene::RefArray<scene::Object> hat;
  // index for index with `shirt`, on the sitting figure
  scene::RefArray<scene::Object> shirtsitting;

 private:
  void ShowTab(const WardrobeRow& row);
};

}  // namespace toyroom
