#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/surface.h"

namespace toyroom::app {

// The first frame's pictures as the build rasterised them for a 1280 x 720 screen, shipped
// with the game so that even its first run on a machine shows a picture at once. They are PNG
// files (a tenth of raw pixels or less for drawn art) named by the picture's key (PictureKey:
// its bytes and the size it was rasterised at); one without an alpha channel is opaque.
//
// A shipped raster is exact for the size it was made at, and at any other size a stand-in:
// the renderer scales it into place for the frames it takes to rasterise the exact size.
// The game reads the folder and never writes it.
class ShippedPictures {
 public:
  struct Found {
    SurfacePtr pixels;  // ARGB8888; null when nothing of the picture is shipped
    bool opaque = false;
    bool exact = false;  // rasterised at the size asked, not a stand-in
  };

  // Lists the folder once: it holds a few files.
  explicit ShippedPictures(const std::filesystem::path& folder);

  // The picture named `name` (PictureName) at `width` x `height` when that size was
  // shipped, else the largest size shipped, else nothing. A file that does not decode is
  // nothing too.
  Found Find(const std::string& name, int width, int height) const;
  bool empty() const { return files_.empty(); }

  // Writes `pixels` as the shipped raster under `key`: RGB when `opaque`, else RGBA. False
  // when the file could not be written whole.
  static bool Write(const std::filesystem::path& folder, const std::string& key,
                    SDL_Surface& pixels, bool opaque);

 private:
  struct File {
    int width;
    int height;
    std::filesystem::path path;
  };
  std::map<std::string, std::vector<File>> files_;
};

}  // namespace toyroom::app
