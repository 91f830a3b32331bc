// Fuzz target: a scene file, parsed and built with every script of the game; its prefab
// "prefabs/part.json" holds a plain object.

#include <cstddef>
#include <cstdint>
#include <string>

#include "build_scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BuildFuzzedScene(std::string(reinterpret_cast<const char*>(data), size), R"({"name": "part"})");
  return 0;
}
