// Fuzz target: an event script. Malformed scripts must come out as ReplayError, never as a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/tools/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    toyroom::runtime::ParseReplay(std::string_view(reinterpret_cast<const char*>(data), size),
                                  "fuzz.replay");
  } catch (const toyroom::runtime::ReplayError&) {
  }
  return 0;
}
