#pragma once

#include <string>
#include <vector>

#include "runtime/content/content.h"
#include "scene/script_registry.h"

namespace toyroom::runtime {

// Which of the names that the scripts' rows test can happen in the content: a pressed name
// when a control of that name is bound to an instance of the script, an other-object name or
// tag when an object with a collider carries it in a scene that holds an instance. Also the
// buttons that would answer a press with silence.
struct Coverage {
  struct Script {
    std::string type;
    int instances = 0;
    std::vector<scene::TestedName> reached;
    std::vector<scene::TestedName> missed;
  };
  std::vector<Script> scripts;  // in registry order
  // "FILE: PATH" of every button that no press sound answers when its handlers play none
  // (no sound of its own, of its scene or of the game), in scene and drawing order.
  std::vector<std::string> silentPresses;

  int reachedCount() const;
  int testedCount() const;
  // Percent of tested names reached, 100 when nothing is tested.
  double percent() const;
};

Coverage MeasureCoverage(const Content& content, const scene::ScriptRegistry& registry);

}  // namespace toyroom::runtime
