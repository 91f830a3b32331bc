/*
 * Checks each click binding of the scene's objects whose handler goes by the pressed name, and
 * adds a fault when the script type's table of tested names lacks the object's name.
 */
#include "runtime/content/pressed_names.h"

#include <algorithm>

#include "runtime/content/content_error.h"

namespace toyroom::runtime {

namespace {

// Only kPressed rows count, and the text must match exactly; a type with no such row fails for any
// name.
bool Tests(const scene::ScriptType& type, const std::string& name) {
  const auto tested = type.tested();
  return std::any_of(tested.begin(), tested.end(), [&](const scene::TestedName& row) {
    return row.kind == scene::NameTest::kPressed && row.text == name;
  });
}

}  // namespace

void CheckPressedNames(const Scene& scene, const std::string& file,
                       std::vector<std::string>& problems) {
  for (const scene::Object* object : scene.DrawOrder()) {
    for (const Scene::Binding& binding : scene.BindingsOf(*object)) {
      const scene::ScriptType& type = binding.script->type();
      if (!binding.handler->byPressedName || Tests(type, object->name())) continue;
      // The error is built for its text and not thrown, so the walk goes on and one object can add
      // a line for each failing binding.
      problems.push_back(ContentError(file, object->Path(), "button.onClick",
                                      "no row of " + type.name() + "." + binding.handler->name +
                                          " tests the name \"" + object->name() +
                                          "\", so pressing it does nothing")
                             .what());
    }
  }
}

}  // namespace toyroom::runtime
