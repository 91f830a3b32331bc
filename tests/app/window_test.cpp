#include "app/window.h"

#include <gtest/gtest.h>

namespace toyroom::app {
namespace {

// What real drivers call themselves. A GPU's driver may be built with LLVM too, and says so:
// only the rasterisers that run on the CPU give way to the software renderer.
TEST(WindowTest, OnlyAGlThatRastersOnTheCpuGivesWayToTheSoftwareRenderer) {
  struct Case {
    const char* name;
    bool cpu;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa swrast", true},
      {"AMD Radeon RX 6600 (navy_flounder, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"SVGA3D; build: RELEASE;  LLVM;", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"Mali-G78", false},
      {"Adreno (TM) 650", false},
      {"WebKit WebGL", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RastersOnTheCpu(c.name), c.cpu) << c.name;
}

}  // namespace
}  // namespace toyroom::app
