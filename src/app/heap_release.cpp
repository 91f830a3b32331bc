#include "app/heap_release.h"

// Any C library header says which C library this is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace toyroom::app {

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
  // glibc's own starting threshold: a small picture (a button, a toy) still comes from the
  // heap, where mapping it apart would cost two system calls for little.
  constexpr int kLargeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void ReturnFreePages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace toyroom::app
