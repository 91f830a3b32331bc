// Fuzz target: a picture decoded as the window draws it and as the pointer's masks are made
// from it. The first byte says SVG (even) or PNG (odd) and the next two the size it is drawn
// at (up to 256 pixels a side); the rest is the file.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/mask_decoding.h"
#include "app/picture.h"
#include "memory_files.h"
#include "runtime/content/content_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const bool vector = data[0] % 2 == 0;
  const int width = 1 + data[1];
  const int height = 1 + data[2];
  const std::string bytes(reinterpret_cast<const char*>(data) + 3, size - 3);
  toyroom::app::DecodePicture(bytes, vector, width, height,
                              toyroom::runtime::ContentLimits{}.pictureSide);
  const std::string path = vector ? "p.svg" : "p.png";
  toyroom::app::PictureMaskSource masks(std::make_shared<MemoryFiles>(
      std::map<std::string, std::string, std::less<>>{{path, bytes}}));
  masks.Decode(path);
  return 0;
}
