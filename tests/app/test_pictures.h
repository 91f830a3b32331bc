#pragma once

#include <SDL.h>

#include <array>
#include <string>
#include <string_view>

#include "app/surface.h"

namespace toyroom::testing {

// A picture of `width` x `height` pixels, every one `color`, in the format the picture stores
// and the texture cache keep.
inline app::SurfacePtr Filled(int width, int height, SDL_Color color) {
  app::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(surface.get(), nullptr,
               SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
  return surface;
}

// A pixel's red, green, blue and alpha, as a value that compares and prints.
inline std::array<int, 4> Rgba(SDL_Color color) {
  return {color.r, color.g, color.b, color.a};
}

// A 2 x 1 SVG of one plain colour, `fill` spelt as SVG spells it ("#ff0000"): what is drawn
// from it tells at a glance which picture it was.
inline std::string PlainSvg(std::string_view fill) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='2' height='1'>"
         "<rect width='2' height='1' fill='" +
         std::string(fill) + "'/></svg>";
}

}  // namespace toyroom::testing
