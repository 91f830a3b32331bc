#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "app/surface.h"

namespace toyroom::app {

// Rasterised pictures kept between runs: rasterising an SVG costs hundreds of instructions a
// pixel, reading its pixels back a few, so a later start (and a first visit of a place in a
// later run) reads what an earlier run drew. Keys name a picture's bytes and size, so an
// edited picture is a new key and never finds stale pixels.
class PictureStore {
 public:
  struct Picture {
    SurfacePtr pixels;    // ARGB8888; null when nothing is kept under the key
    bool opaque = false;  // no pixel shows through
  };

  virtual ~PictureStore() = default;
  virtual Picture Find(const std::string& key) = 0;
  virtual void Keep(const std::string& key, SDL_Surface& pixels, bool opaque) = 0;
};

// A folder of raw pixel files, one a key, within a budget of bytes on disk: past it the files
// written longest ago go. A file that is short or damaged is ignored, and a store that cannot
// write only keeps nothing.
class FolderPictureStore final : public PictureStore {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{64} << 20;

  explicit FolderPictureStore(std::filesystem::path folder,
                              std::size_t budgetBytes = kDefaultBudget);

  Picture Find(const std::string& key) override;
  void Keep(const std::string& key, SDL_Surface& pixels, bool opaque) override;

 private:
  void Prune();

  std::filesystem::path folder_;
  std::size_t budget_;
};

// What names the picture with these bytes at any size: its key without the size.
std::string PictureName(const std::string& bytes);
// The key of the picture with these bytes rasterised at `width` x `height`.
std::string PictureKey(const std::string& bytes, int width, int height);

}  // namespace toyroom::app
