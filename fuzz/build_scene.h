#pragma once

// Reads and builds a scene as the fuzz targets see it: `scene` is the scene file, and the
// prefabs it may instance are "prefabs/self.json" (the scene itself, so cycles are reachable),
// "prefabs/leaf.json" (a plain object) and "prefabs/part.json" (`prefab`). Content faults must
// come out as ContentError, never as a crash.

#include <string>
#include <vector>

#include "game/script_catalog.h"
#include "runtime/content/content_error.h"
#include "runtime/content/inert_context.h"
#include "runtime/content/scene_builder.h"
#include "runtime/content/scene_json.h"
#include "runtime/core/scene.h"

inline void BuildFuzzedScene(const std::string& scene, const std::string& prefab) {
  static const toyroom::scene::ScriptRegistry registry = toyroom::GameScripts();
  const toyroom::runtime::ContentReader reader =
      [&](const std::string& path) -> std::optional<std::string> {
    if (path == "prefabs/self.json") return scene;
    if (path == "prefabs/part.json") return prefab;
    if (path == "prefabs/leaf.json") return std::string(R"({"name": "leaf"})");
    return std::nullopt;
  };
  try {
    const toyroom::runtime::SceneDef def =
        toyroom::runtime::ParseScene(scene, "fuzz.json", "fuzz", reader);
    toyroom::runtime::InertContext context;
    toyroom::runtime::Scene built("fuzz", context, context.trace());
    built.SetBuilding(true);
    std::vector<std::string> problems;
    toyroom::runtime::BuildScene(def, registry, built, problems);
  } catch (const toyroom::runtime::ContentError&) {
  }
}
