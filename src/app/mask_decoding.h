#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/picture_masks.h"

namespace toyroom::app {

// Decodes pictures of a content folder into alpha masks through SDL2_image, as the window
// decodes them to draw. An SVG is rasterised with its longer side kCells cells (a quarter of
// the drawn size or finer for any picture up to 512 pixels); a PNG is decoded at its own size
// and averaged down to the same bound. Nothing here depends on a window or a renderer.
class PictureMaskSource final : public runtime::MaskSource {
 public:
  static constexpr int kCells = 128;

  explicit PictureMaskSource(std::filesystem::path content) : content_(std::move(content)) {}
  std::optional<runtime::AlphaMask> Decode(const std::string& source) override;

 private:
  std::filesystem::path content_;
};

}  // namespace toyroom::app
