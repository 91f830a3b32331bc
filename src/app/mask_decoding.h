#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "runtime/content/content_files.h"
#include "runtime/core/picture_masks.h"

namespace toyroom::app {

// Decodes content pictures into alpha masks through SDL2_image, as the window decodes them to
// draw; the files come through the content's own reader. An SVG is rasterised with its longer side
// kCells cells (a quarter of the drawn size or finer for any picture up to 512 pixels); a PNG is
// decoded at its own size and averaged down to the same bound. Nothing here depends on a window or
// a renderer.
class PictureMaskSource final : public runtime::MaskSource {
 public:
  static constexpr int kCells = 128;

  explicit PictureMaskSource(std::shared_ptr<const runtime::ContentFiles> files)
      : files_(std::move(files)) {}
  std::optional<runtime::AlphaMask> Decode(const std::string& source) override;

 private:
  std::shared_ptr<const runtime::ContentFiles> files_;
};

// Hands `masks` the mask of `source` made from `pixels`, the picture as the front end drew it
// (`opaque` when no pixel shows through), in the same cells as a decoded mask: picking by it
// takes what the child sees, with no second decode of the file. Nothing is made when what is
// kept is as fine.
void OfferDrawnMask(runtime::PictureMasks& masks, const std::string& source, SDL_Surface& pixels,
                    bool opaque);

}  // namespace toyroom::app
