#pragma once

#include <cstdint>

namespace toyroom {

// Adds `delta` to a prop counter and returns the value it held before. Counters that only rise
// (popcorn, reveals) are never reset and a scene may start them anywhere, so the sum wraps
// around the 32-bit range instead of overflowing.
inline std::int32_t Bump(std::int32_t& counter, std::int32_t delta = 1) {
  const std::int32_t before = counter;
  counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) +
                                      static_cast<std::uint32_t>(delta));
  return before;
}

}  // namespace toyroom
