// Fuzz target: a scene file and the prefab "prefabs/part.json" in one input, split at the first
// NUL byte (which no JSON text holds), so the fuzzer mutates both sides of an instance at once.

#include <cstddef>
#include <cstdint>
#include <string>

#include "build_scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  if (split == std::string::npos) {
    BuildFuzzedScene(input, "");
  } else {
    BuildFuzzedScene(input.substr(0, split), input.substr(split + 1));
  }
  return 0;
}
