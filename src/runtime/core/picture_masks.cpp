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

// A mask that does not fill its own size is no mask: the rectangle stands for it.
bool Whole(const AlphaMask& mask) {
  return mask.width > 0 && mask.height > 0 &&
         mask.alpha.size() ==
             static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height);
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
    if (mask && !Whole(*mask)) mask.reset();
    ++decoded_;
    at = masks_.emplace(source, Kept{std::move(mask), 0}).first;
  }
  return at->second.mask ? &*at->second.mask : nullptr;
}

bool PictureMasks::Wants(const std::string& source, std::size_t pixels) const {
  const auto at = masks_.find(source);
  // A picture that did not decode as a file but drew is taken by what it drew.
  return at == masks_.end() || !at->second.mask || at->second.pixels < pixels;
}

void PictureMasks::Offer(const std::string& source, AlphaMask mask, std::size_t pixels) {
  if (!Whole(mask) || !Wants(source, pixels)) return;
  ++offered_;
  masks_.insert_or_assign(source, Kept{std::move(mask), pixels});
}

}  // namespace toyroom::runtime
