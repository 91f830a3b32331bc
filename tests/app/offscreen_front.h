#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#if defined(TOYROOM_SANITIZED)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/temp_content.h"
#include "game/script_catalog.h"
#include "runtime/content/content.h"
#include "scene/script_registry.h"

namespace toyroom::testing {

// A fixture for the whole front end on SDL's offscreen driver, with the shipped content loaded
// and the settings file and kept pictures in a folder of the test's own (`data`). The audio
// driver is the test's to choose: "dummy" plays into nothing, a name that no driver has stands
// for a machine without sound.
class OffscreenFront : public ::testing::Test {
 protected:
  explicit OffscreenFront(const char* audioDriver = "dummy") : audioDriver_(audioDriver) {}

  void SetUp() override {
#if defined(TOYROOM_SANITIZED)
    // SDL loads its video and audio drivers as modules and unloads them with allocations of
    // their own still held; those are not the game's to free.
    __lsan_disable();
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", audioDriver_, 1);
    setenv("XDG_DATA_HOME", data.folder().c_str(), 1);
    content = runtime::Content::Load(TOYROOM_CONTENT_DIR);
    ASSERT_EQ(content.problems(), std::vector<std::string>{});
  }
  void TearDown() override {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("XDG_DATA_HOME");
#if defined(TOYROOM_SANITIZED)
    __lsan_enable();
#endif
  }

  const TempContent data;
  const scene::ScriptRegistry registry = GameScripts();
  runtime::Content content;

 private:
  const char* audioDriver_;
};

}  // namespace toyroom::testing
