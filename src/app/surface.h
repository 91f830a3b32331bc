/*
 * Gives an SDL surface a single owner that frees it with SDL_FreeSurface.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace toyroom::app {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace toyroom::app
