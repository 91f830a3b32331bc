// Fuzz target: a scene file, with prefabs read from a small in-memory folder, parsed and built
// with every script of the game. Content faults must come out as ContentError, never as a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/script_catalog.h"
#include "runtime/content_error.h"
#include "runtime/inert_context.h"
#include "runtime/scene.h"
#include "runtime/scene_builder.h"
#include "runtime/scene_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const toyroom::scene::ScriptRegistry registry = toyroom::GameScripts();
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The input may instance itself as "prefabs/self.json", which makes cycles reachable.
  const toyroom::runtime::ContentReader reader =
      [&text](const std::string& path) -> std::optional<std::string> {
    if (path == "prefabs/self.json") return text;
    if (path == "prefabs/leaf.json") return std::string(R"({"name": "leaf"})");
    return std::nullopt;
  };
  try {
    const toyroom::runtime::SceneDef def =
        toyroom::runtime::ParseScene(text, "fuzz.json", "fuzz", reader);
    toyroom::runtime::InertContext context;
    toyroom::runtime::Scene scene("fuzz", context, context.trace());
    scene.SetBuilding(true);
    std::vector<std::string> problems;
    toyroom::runtime::BuildScene(def, registry, scene, problems);
  } catch (const toyroom::runtime::ContentError&) {
  }
  return 0;
}
