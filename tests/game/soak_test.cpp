// A long session in one process: a thousand scene loads cycling through every shipped scene.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/script_catalog.h"
#include "runtime/content/content.h"
#include "runtime/core/game.h"
#include "runtime/tools/replay.h"
#include "support/shipped_game.h"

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

// The loads go through the event-script runner with the trace kept, as `toyroom replay`
// runs a long script: what grew there (5 KB a load, the trace log) would show here.
TEST(SoakTest, AThousandSceneLoadsKeepMemoryFlat) {
  const scene::ScriptRegistry registry = GameScripts();
  const runtime::Content content = runtime::Content::Load(TOYROOM_CONTENT_DIR);
  ASSERT_EQ(content.problems(), std::vector<std::string>{});
  testing::ShippedGame shipped(content, registry, /*keepTrace=*/true);
  runtime::Trace& trace = shipped.trace;
  runtime::Game& game = shipped.game;
  std::ostringstream out;
  runtime::ReplayRunner runner(game, shipped.ads, shipped.device, out);

  std::string script;
  for (const auto& [name, scene] : content.scenes())
    script += "scene \"" + name + "\"\nwait 0.05\n";
  // A check the script makes now and then keeps one kind of line in the trace.
  script += "expect no trace \"app background\"\n";
  const std::vector<runtime::ReplayLine> cycle = runtime::ParseReplay(script, "soak.replay");
  constexpr int kCycles = 112;
  constexpr int kSettled = 12;  // a hundred loads and more, after which nothing may grow
  long settled = 0;
  for (int i = 0; i < kCycles; ++i) {
    ASSERT_EQ(runner.Run(cycle, "soak.replay"), std::nullopt);
    if (i + 1 == kSettled) settled = ResidentBytes();
  }
  EXPECT_EQ(trace.lines().size(), 0U) << "a line no check looks for is not kept";
  const int loads = (kCycles - kSettled) * static_cast<int>(content.scenes().size());
  const long growth = ResidentBytes() - settled;
  std::printf("resident memory grew by %ld KiB over %d loads after the first %d\n", growth / 1024,
              loads, kSettled * static_cast<int>(content.scenes().size()));
#if defined(TOYROOM_SANITIZED)
  // The sanitizer's quarantine holds freed memory on purpose; it checks for leaks at exit.
  GTEST_SKIP() << "memory growth is measured in the normal build";
#else
  // A flat line: less than half a kilobyte a load, where the trace log alone took five.
  EXPECT_LE(growth, 512L * loads);
#endif
}

}  // namespace
}  // namespace toyroom
