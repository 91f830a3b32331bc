#include "app/mask_decoding.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "app/picture.h"
#include "app/svg_header.h"
#include "runtime/content/content_limits.h"

namespace toyroom::app {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The surface's alpha averaged over blocks of `step` x `step` pixels (the last ones smaller).
runtime::AlphaMask Averaged(const SDL_Surface& rgba, int step) {
  runtime::AlphaMask mask;
  mask.width = (rgba.w + step - 1) / step;
  mask.height = (rgba.h + step - 1) / step;
  mask.alpha.resize(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
  const auto* pixels = static_cast<const Uint8*>(rgba.pixels);
  for (int row = 0; row < mask.height; ++row) {
    for (int column = 0; column < mask.width; ++column) {
      int sum = 0;
      int count = 0;
      for (int y = row * step; y < std::min(rgba.h, (row + 1) * step); ++y) {
        for (int x = column * step; x < std::min(rgba.w, (column + 1) * step); ++x) {
          // Byte 3 of SDL_PIXELFORMAT_RGBA32 is alpha whatever the machine's byte order.
          sum += pixels[y * rgba.pitch + x * 4 + 3];
          ++count;
        }
      }
      mask.alpha[static_cast<std::size_t>(row * mask.width + column)] =
          static_cast<std::uint8_t>(sum / std::max(count, 1));
    }
  }
  return mask;
}

}  // namespace

std::optional<runtime::AlphaMask> PictureMaskSource::Decode(const std::string& source) {
  const std::optional<std::string> bytes =
      files_->Read(source, runtime::ContentKind::kPicture).bytes;
  if (!bytes || bytes->empty()) return std::nullopt;
  // The SVG loader keeps the drawing's proportions inside the box, as it does for the window,
  // which stretches the result over the picture's rectangle; so does the mask. The window's
  // limits apply: what it refuses to draw has no mask.
  const DecodedPicture decoded = DecodePicture(*bytes, IsSvgPath(source), kCells, kCells,
                                               runtime::ContentLimits{}.pictureSide);
  if (!decoded.surface) return std::nullopt;
  Surface rgba(SDL_ConvertSurfaceFormat(decoded.surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || SDL_LockSurface(rgba.get()) != 0) return std::nullopt;
  const int longer = std::max(rgba->w, rgba->h);
  const runtime::AlphaMask mask = Averaged(*rgba, std::max(1, (longer + kCells - 1) / kCells));
  SDL_UnlockSurface(rgba.get());
  return mask;
}

}  // namespace toyroom::app
