#pragma once

#include <SDL.h>

namespace toyroom::testing {

// Destroys a renderer a test made, for std::unique_ptr: the window it draws into outlives it.
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

}  // namespace toyroom::testing
