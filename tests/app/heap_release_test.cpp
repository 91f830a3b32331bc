#include "app/heap_release.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace toyroom::app {
namespace {

TEST(HeapReleaseTest, APictureSizedBlockIsMappedApartEvenAfterALargerOneWasFreed) {
#if !defined(__GLIBC__) || defined(TOYROOM_SANITIZED)
  // The sanitizer's allocator serves every block there, and glibc's figures say nothing.
  GTEST_SKIP() << "only glibc's own allocator keeps these figures";
#else
  // Kept where the compiler cannot see through it, so that no block is optimised away.
  static void* volatile sink = nullptr;
  const auto allocate = [](std::size_t bytes) {
    sink = std::malloc(bytes);
    return sink;
  };
  KeepLargeBlocksApart();
  // A full-screen picture's pixels, freed: left to itself, glibc would from now on carve every
  // block up to this size from the heap.
  std::free(allocate(std::size_t{1280} * 720 * 4));
  const std::size_t mappedBefore = mallinfo2().hblkhd;
  constexpr std::size_t kToy = std::size_t{256} * 1024;
  void* toy = allocate(kToy);
  const std::size_t mapped = mallinfo2().hblkhd - mappedBefore;
  std::free(toy);
  EXPECT_GE(mapped, kToy) << "a toy's pixels come from a mapping of their own";
#endif
}

}  // namespace
}  // namespace toyroom::app
