#include "app/visible_part.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace toyroom::app {

namespace {

// One side of the picture in its own frame (-side/2 to side/2 pixels about its centre), cut to
// [low, high] and then widened to whole texels, so that the texels drawn land where they would
// land uncut. Counting from the centre keeps a huge side's numbers precise.
struct Span {
  double low;
  double high;
  int firstTexel;
  int endTexel;
};

std::optional<Span> Cut(double side, int texels, bool flipped, double low, double high,
                        double reach) {
  low = std::max(low, -side / 2);
  high = std::min(high, side / 2);
  if (!(low < high)) return std::nullopt;
  const double perPixel = texels / side;
  const double middle = texels / 2.0;
  // Texels count from the other end of a flipped side.
  const double direction = flipped ? -1.0 : 1.0;
  const double from = middle + direction * (flipped ? high : low) * perPixel;
  const double to = middle + direction * (flipped ? low : high) * perPixel;
  Span span{low, high, std::clamp(static_cast<int>(std::floor(from)), 0, texels - 1),
            std::clamp(static_cast<int>(std::ceil(to)), 1, texels)};
  const double first = direction * (span.firstTexel - middle) / perPixel;
  const double end = direction * (span.endTexel - middle) / perPixel;
  // Whole texels stretch the cut by up to two texels; when a texel is wider than half the
  // screen that would bring the size back, so then the few texels are stretched over what
  // shows, a shift of less than a texel.
  if (1.0 / perPixel <= reach / 2) {
    span.low = std::min(first, end);
    span.high = std::max(first, end);
  }
  return span;
}

}  // namespace

std::optional<VisiblePart> VisibleOf(SDL_FPoint centre, float width, float height, double degrees,
                                     SDL_RendererFlip flip, int textureWidth, int textureHeight,
                                     const ScreenRect& shown) {
  if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(width) ||
      !std::isfinite(height) || !std::isfinite(degrees) || !(width > 0.0F) || !(height > 0.0F) ||
      textureWidth <= 0 || textureHeight <= 0) {
    return std::nullopt;
  }
  const double reach = std::hypot(shown.w, shown.h);
  if (width <= reach && height <= reach) {
    return VisiblePart{{0, 0, textureWidth, textureHeight},
                       {centre.x - width / 2, centre.y - height / 2, width, height}};
  }
  // The screen's corners in the picture's own frame: unturned, origin at its centre.
  const double turn = degrees * std::numbers::pi / 180.0;
  const double cos = std::cos(turn);
  const double sin = std::sin(turn);
  double left = INFINITY;
  double right = -INFINITY;
  double top = INFINITY;
  double bottom = -INFINITY;
  for (const double x : {shown.x, shown.x + shown.w}) {
    for (const double y : {shown.y, shown.y + shown.h}) {
      const double dx = x - centre.x;
      const double dy = y - centre.y;
      const double u = dx * cos + dy * sin;
      const double v = -dx * sin + dy * cos;
      left = std::min(left, u);
      right = std::max(right, u);
      top = std::min(top, v);
      bottom = std::max(bottom, v);
    }
  }
  const double w = width;
  const double h = height;
  const std::optional<Span> across =
      Cut(w, textureWidth, (flip & SDL_FLIP_HORIZONTAL) != 0, left, right, reach);
  const std::optional<Span> down =
      Cut(h, textureHeight, (flip & SDL_FLIP_VERTICAL) != 0, top, bottom, reach);
  if (!across || !down) return std::nullopt;
  // The cut piece is placed by its own centre, turned with the picture, so no far-away turning
  // point costs the renderer its float precision.
  const double u = (across->low + across->high) / 2;
  const double v = (down->low + down->high) / 2;
  const double pieceWidth = across->high - across->low;
  const double pieceHeight = down->high - down->low;
  const double x = centre.x + u * cos - v * sin;
  const double y = centre.y + u * sin + v * cos;
  return VisiblePart{
      {across->firstTexel, down->firstTexel, across->endTexel - across->firstTexel,
       down->endTexel - down->firstTexel},
      {static_cast<float>(x - pieceWidth / 2), static_cast<float>(y - pieceHeight / 2),
       static_cast<float>(pieceWidth), static_cast<float>(pieceHeight)}};
}

bool MeetsScreen(SDL_FPoint centre, float width, float height, double degrees,
                 const ScreenRect& shown) {
  const double turn = degrees * std::numbers::pi / 180.0;
  const double cos = std::abs(std::cos(turn));
  const double sin = std::abs(std::sin(turn));
  const double halfWidth = (width * cos + height * sin) / 2;
  const double halfHeight = (width * sin + height * cos) / 2;
  // Written so that a number that is not finite meets nothing.
  return centre.x + halfWidth > shown.x && centre.x - halfWidth < shown.x + shown.w &&
         centre.y + halfHeight > shown.y && centre.y - halfHeight < shown.y + shown.h;
}

}  // namespace toyroom::app
