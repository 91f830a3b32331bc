// Fuzz target: a whole set of content files read and checked as `toyroom check` does, from
// memory. The input is app.json, the scene "a.json", the controller "anim/c.json" and the
// particle preset "fx/p.json", split at NUL bytes, so that each file and what the others say
// of it are mutated together. Every fault must come out as a fault line, never as a crash.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/script_catalog.h"
#include "memory_files.h"
#include "runtime/content/content.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const toyroom::scene::ScriptRegistry registry = toyroom::GameScripts();
  const std::vector<std::string> parts = SplitAtNul(data, size, 4);
  const auto files = std::make_shared<MemoryFiles>(std::map<std::string, std::string, std::less<>>{
      {"app.json", parts[0]},
      {"a.json", parts[1]},
      {"anim/c.json", parts[2]},
      {"fx/p.json", parts[3]},
  });
  toyroom::runtime::Content content = toyroom::runtime::Content::Load(files);
  content.CheckScenes(registry);
  content.CheckFiles();
  return 0;
}
