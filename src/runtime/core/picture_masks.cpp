/*
 * Looks up how opaque a picture is at a point, decoding each picture once and remembering failures
 * too.
 */
#include "runtime/core/picture_masks.h"

#include <algorithm>
#include <cmath>

namespace toyroom::runtime {

namespace {

std::int32_t Cell(float at, std::int32_t cells) {
  // The far edge belongs to the last cell: with 8 cells, 1.0 gives 8 and is held to 7.
  const auto cell = static_cast<std::int32_t>(std::floor(at * static_cast<float>(cells)));
  return std::clamp(cell, 0, cells - 1);
}

}  // namespace

std::uint8_t AlphaMask::At(float u, float v) const {
  if (width <= 0 || height <= 0) return 0;
  // Row first, then column: in a 4 x 2 mask, (0.6, 0.75) is row 1, column 2, so alpha[6].
  return alpha[static_cast<std::size_t>(Cell(v, height)) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(Cell(u, width))];
}

const AlphaMask* PictureMasks::Find(const std::string& source) {
  auto at = masks_.find(source);
  if (at == masks_.end()) {
    std::optional<AlphaMask> mask = source_->Decode(source);
    // A mask that does not fill its own size is no mask: the rectangle stands for it.
    if (mask && (mask->width <= 0 || mask->height <= 0 ||
                 mask->alpha.size() != static_cast<std::size_t>(mask->width) *
                                           static_cast<std::size_t>(mask->height))) {
      mask.reset();
    }
    at = masks_.emplace(source, std::move(mask)).first;
  }
  // The pointer stays good as more masks are added, since an unordered_map does not move its
  // elements.
  return at->second ? &*at->second : nullptr;
}

}  // namespace toyroom::runtime
