// A long session in one process: a thousand scene loads cycling through every shipped scene.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "game/script_catalog.h"
#include "runtime/content/content.h"
#include "runtime/core/game.h"
#include "runtime/core/recording_ads.h"
#include "runtime/core/recording_device.h"
#include "runtime/simulation/scene_simulation.h"

namespace toyroom {
namespace {

// Resident memory in bytes, from the kernel's own count.
long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

TEST(SoakTest, AThousandSceneLoadsKeepMemoryFlat) {
  const scene::ScriptRegistry registry = GameScripts();
  const runtime::Content content = runtime::Content::Load(TOYROOM_CONTENT_DIR);
  ASSERT_EQ(content.problems(), std::vector<std::string>{});
  runtime::Trace trace;
  trace.SetKeep(false);
  runtime::RecordingAds ads(trace);
  runtime::RecordingDevice device(trace);
  runtime::Game game(content.Factory(registry), {ads, device, content.settings().store}, trace);
  game.SetSystemsFactory(runtime::SceneSystemsFactory(content.folder()));

  std::vector<std::string> names;
  for (const auto& [name, scene] : content.scenes())
    names.push_back(name);
  constexpr int kLoads = 1000;
  long afterFirstCycle = 0;
  for (int load = 0; load < kLoads; ++load) {
    game.LoadScene(names[static_cast<std::size_t>(load) % names.size()]);
    for (int frame = 0; frame < 3; ++frame)
      game.Step(1.0 / 60);
    ASSERT_EQ(game.scene().name(), names[static_cast<std::size_t>(load) % names.size()]);
    if (load + 1 == static_cast<int>(names.size())) afterFirstCycle = ResidentBytes();
  }
  const long growth = ResidentBytes() - afterFirstCycle;
  std::printf("resident memory grew by %ld KiB over %d loads after the first cycle\n",
              growth / 1024, kLoads - static_cast<int>(names.size()));
#if defined(TOYROOM_SANITIZED)
  // The sanitizer's quarantine holds freed memory on purpose; it checks for leaks at exit.
  GTEST_SKIP() << "memory growth is measured in the normal build";
#else
  EXPECT_LE(growth, 2L * 1024 * 1024);
#endif
}

}  // namespace
}  // namespace toyroom
