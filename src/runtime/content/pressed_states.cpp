/*
 * Follows each click binding whose handler names a field to play a state on: from the field to the
 * object it holds, to that object's animator, to its controller, which must have a state named
 * after the pressed object. The walk drops a binding at the first link it cannot follow, and only
 * a missing animator or a missing state adds a fault.
 */
#include "runtime/content/pressed_states.h"

#include <variant>

#include "runtime/content/content_error.h"
#include "scene/script_type.h"

namespace toyroom::runtime {

void CheckPressedStates(const Scene& scene, const std::string& file, AssetLibrary& assets,
                        std::vector<std::string>& problems) {
  for (const scene::Object* object : scene.DrawOrder()) {
    for (const Scene::Binding& binding : scene.BindingsOf(*object)) {
      const std::string& fieldName = binding.handler->playsPressedStateOf;
      if (fieldName.empty()) continue;
      const scene::ScriptType& type = binding.script->type();
      const scene::FieldInfo* field = type.FindField(fieldName);
      if (field == nullptr) continue;
      const scene::FieldValue value = field->get(*binding.script);
      // Null when the field holds some other kind of value, so both the pointer and the object it
      // points to are tested below.
      const auto* const* played = std::get_if<scene::Object*>(&value);
      // An empty reference was reported (or is meant) where the field is set.
      if (played == nullptr || *played == nullptr) continue;
      const std::string what = type.name() + "." + binding.handler->name + " plays the state " +
                               Quote(object->name()) + " on " + (*played)->Path();
      auto problem = [&](const std::string& why) {
        problems.push_back(ContentError(file, object->Path(), "button.onClick", what + why).what());
      };
      const scene::Animator* animator = (*played)->findAnimator();
      if (animator == nullptr) {
        problem(", which has no animator");
        continue;
      }
      const AnimatorController* controller = assets.Controller(animator->controller);
      // A controller the library does not give adds nothing here; only one that is there can lack
      // the state.
      if (controller != nullptr && controller->Find(object->name()) == nullptr) {
        problem(", whose controller " + animator->controller + " has no such state");
      }
    }
  }
}

}  // namespace toyroom::runtime
