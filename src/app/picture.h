#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/surface.h"

namespace toyroom::app {

// A decoded picture, or why there is none.
struct DecodedPicture {
  SurfacePtr surface;
  std::string problem;
};

// Decodes a PNG at its own size, or rasterises an SVG at `width` x `height`. The file's header
// is read first: a picture declaring more than `maxSide` pixels on a side is refused before
// anything is allocated for it, and an SVG is refused when it holds what the rasteriser
// cannot bound (SvgProblem). The PNG reader reports into `problem` and prints nothing.
DecodedPicture DecodePicture(std::string_view bytes, bool vector, int width, int height,
                             int maxSide);

// The surface as PNG file bytes, or nothing when it cannot be encoded.
std::optional<std::string> EncodePng(SDL_Surface& surface);

}  // namespace toyroom::app
