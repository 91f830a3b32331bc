#pragma once

namespace toyroom::app {

// How the process's heap hands memory back to the system, which a phone has little of.
//
// Pictures come and go in blocks of a hundred kilobytes to a few megabytes (decoded pixels,
// and the render driver's copy of each texture), a scene's worth at each switch. glibc's
// allocator raises its threshold for mapping a block on its own each time such a block is
// freed, so after the first switch every later picture is carved from the heap, and the
// holes the pictures of the places left behind stay resident. With the threshold fixed, each
// large block is mapped apart and unmapped the moment it is freed. Call once, before the
// window opens.
void KeepLargeBlocksApart();

// Gives the heap's free pages back to the system. For a scene switch's first frame: by then
// the old scene is gone and what that frame puts out of the picture cache is gone with it.
void ReturnFreePages();

}  // namespace toyroom::app
