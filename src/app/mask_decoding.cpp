#include "app/mask_decoding.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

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
// `alpha` reads one pixel's alpha from its row.
template <class Alpha>
runtime::AlphaMask Averaged(const SDL_Surface& pixels, int step, Alpha alpha) {
  runtime::AlphaMask mask;
  mask.width = (pixels.w + step - 1) / step;
  mask.height = (pixels.h + step - 1) / step;
  mask.alpha.resize(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
  std::vector<int> sums(static_cast<std::size_t>(mask.width));
  for (int row = 0; row < mask.height; ++row) {
    std::fill(sums.begin(), sums.end(), 0);
    const int top = row * step;
    const int bottom = std::min(pixels.h, top + step);
    // Row by row, so a large picture is read in the order it lies in memory.
    for (int y = top; y < bottom; ++y) {
      const Uint8* line =
          static_cast<const Uint8*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
      for (int x = 0; x < pixels.w; ++x)
        sums[static_cast<std::size_t>(x / step)] += alpha(line, x);
    }
    for (int column = 0; column < mask.width; ++column) {
      const int count = (bottom - top) * (std::min(pixels.w, (column + 1) * step) - column * step);
      mask.alpha[static_cast<std::size_t>(row * mask.width + column)] =
          static_cast<std::uint8_t>(sums[static_cast<std::size_t>(column)] / std::max(count, 1));
    }
  }
  return mask;
}

// Blocks that keep the longer side within kCells.
int StepFor(int width, int height) {
  const int longer = std::max(width, height);
  return std::max(1, (longer + PictureMaskSource::kCells - 1) / PictureMaskSource::kCells);
}

// The mask of a surface of 32-bit pixels with alpha, or nothing for another format.
std::optional<runtime::AlphaMask> MaskOf32(const SDL_Surface& pixels) {
  const SDL_PixelFormat& format = *pixels.format;
  if (format.BytesPerPixel != 4 || format.Amask == 0) return std::nullopt;
  const Uint32 amask = format.Amask;
  const Uint8 shift = format.Ashift;
  return Averaged(pixels, StepFor(pixels.w, pixels.h), [amask, shift](const Uint8* line, int x) {
    Uint32 pixel = 0;
    std::memcpy(&pixel, line + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
    return static_cast<int>((pixel & amask) >> shift);
  });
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
  std::optional<runtime::AlphaMask> mask = MaskOf32(*rgba);
  SDL_UnlockSurface(rgba.get());
  return mask;
}

void OfferDrawnMask(runtime::PictureMasks& masks, const std::string& source, SDL_Surface& pixels,
                    bool opaque) {
  if (opaque) {
    // Opaque everywhere: one cell says so at any size, and no drawing says it truer.
    constexpr std::size_t kTruest = std::numeric_limits<std::size_t>::max();
    if (masks.Wants(source, kTruest)) masks.Offer(source, runtime::AlphaMask{1, 1, {255}}, kTruest);
    return;
  }
  const std::size_t drawn = static_cast<std::size_t>(std::max(pixels.w, 0)) *
                            static_cast<std::size_t>(std::max(pixels.h, 0));
  if (!masks.Wants(source, drawn)) return;
  if (SDL_MUSTLOCK(&pixels) && SDL_LockSurface(&pixels) != 0) return;
  std::optional<runtime::AlphaMask> mask = MaskOf32(pixels);
  if (SDL_MUSTLOCK(&pixels)) SDL_UnlockSurface(&pixels);
  if (!mask) {
    Surface rgba(SDL_ConvertSurfaceFormat(&pixels, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) return;
    mask = MaskOf32(*rgba);
    SDL_UnlockSurface(rgba.get());
  }
  if (mask) masks.Offer(source, std::move(*mask), drawn);
}

}  // namespace toyroom::app
