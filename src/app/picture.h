#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/surface.h"
#include "app/svg_header.h"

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

// An SVG rasterised a band of rows at a time, so that the frames between the bands go on: the
// same pixels as DecodePicture's at the same size, in as many calls as it takes.
class SvgInBands {
 public:
  // The SVG `bytes` at `width` x `height`, nothing rasterised yet; nothing when the drawing
  // cannot be cut into bands (its <svg> element has no full frame, or stretches its viewBox
  // unevenly) or DecodePicture would refuse it. The caller then rasterises it whole.
  static std::optional<SvgInBands> Start(std::string bytes, int width, int height, int maxSide);

  // Rasterises the next band, about `pixels` pixels of rows; true once the picture is whole.
  // False as well, with no pixels, when a band does not decode.
  bool Next(std::size_t pixels);
  // The whole picture (ARGB8888) once Next said so; null before, and after one was taken.
  SurfacePtr Take();
  // Whether a band did not decode: there is no picture to come.
  bool failed() const { return !surface_; }

 private:
  SvgInBands() = default;

  std::string bytes_;
  SvgFrame frame_{};
  float scale_ = 1.0F;  // output pixels per unit of the <svg> element's width and height
  int width_ = 0;
  SurfacePtr surface_;
  int done_ = 0;  // rows rasterised
};

// The surface as PNG file bytes, or nothing when it cannot be encoded.
std::optional<std::string> EncodePng(SDL_Surface& surface);

}  // namespace toyroom::app
