/*
 * Compares two ways of rasterising an SVG: in one go through DecodePicture, and in horizontal
 * bands through SvgInBands, which is started, called until it reports the end, and then gives up
 * its surface once. The two results may differ only in a few edge pixels. A second test lists
 * drawings that Start must refuse, so that a caller can fall back on the whole raster.
 */
#include "app/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace toyroom::app {
namespace {

constexpr int kMaxSide = 4096;

// Reads a picture from the content folder fixed at build time. A file that cannot be opened gives
// an empty string.
std::string Art(const std::string& relative) {
  std::ifstream in(std::string(TOYROOM_CONTENT_DIR) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// How many pixels differ by more than a shade (16 of 255) in any premultiplied channel: the
// colour of a pixel nothing covers is no part of the picture. -1 when the sizes differ.
int Differing(SDL_Surface& a, SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return -1;
  int differing = 0;
  for (int y = 0; y < a.h; ++y) {
    // Rows are found by pitch, since a surface may pad them beyond 4 * w bytes.
    const auto* rowA =
        static_cast<const Uint8*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch;
    const auto* rowB =
        static_cast<const Uint8*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch;
    for (int x = 0; x < a.w; ++x) {
      // Four bytes a pixel with alpha last, as ARGB8888 lies in memory on a little-endian machine.
      // Both surfaces have to be in that format.
      const Uint8* pixelA = rowA + 4 * x;
      const Uint8* pixelB = rowB + 4 * x;
      int most = std::abs(pixelA[3] - pixelB[3]);
      for (int c = 0; c < 3; ++c) {
        // Colour times alpha reaches 255 * 255, and dividing by 255 brings it back to 0 to 255.
        // Colours 200 and 180 differ by 20 when opaque, which counts, but at alpha 128 by 20 * 128
        // / 255 = 10, which does not.
        most = std::max(most, std::abs(pixelA[c] * pixelA[3] - pixelB[c] * pixelB[3]) / 255);
      }
      if (most > 16) ++differing;
    }
  }
  return differing;
}

TEST(PictureTest, AnSvgRasterisedInBandsHasThePixelsOfTheWholeRaster) {
  struct Case {
    const char* name;
    std::string bytes;
    int width;
    int height;
    std::size_t bandPixels;
  };
  // The viewBox starts at (10, 20) and is shown at half its size, so a band that ignored the
  // offset or the scale would draw in the wrong place.
  const std::string shifted =
      "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50' viewBox='10 20 200 100'>"
      "<circle cx='110' cy='70' r='45' fill='#3366cc' stroke='#000' stroke-width='3'/>"
      "<rect x='10' y='20' width='60' height='30' fill='#ff0000' opacity='0.5'/></svg>";
  // The last number is the pixels asked for per band: 65536 at a width of 1024 is 64 rows, so 576
  // rows take 9 bands. A budget of 1 is less than a row and still has to yield one.
  const std::vector<Case> cases = {
      {"the loading panel, full screen on a small tablet", Art("art/common/loading-panel.svg"),
       1024, 576, std::size_t{1} << 16},
      {"the loading panel, full screen on a phone", Art("art/common/loading-panel.svg"), 1928, 1080,
       std::size_t{1} << 16},
      {"the ring, a row a band", Art("art/common/loading-ring.svg"), 104, 104, 1},
      {"the teddy, bands of odd height", Art("art/common/loading-teddy.svg"), 248, 248, 7 * 248},
      {"a drawing whose viewBox is moved and scaled", shifted, 333, 167, 10 * 333},
      {"a size of another shape than the drawing's", shifted, 300, 60, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedPicture whole = DecodePicture(c.bytes, true, c.width, c.height, kMaxSide);
    ASSERT_TRUE(whole.surface) << whole.problem;
    std::optional<SvgInBands> bands = SvgInBands::Start(c.bytes, c.width, c.height, kMaxSide);
    ASSERT_TRUE(bands);
    int calls = 1;
    // Next returns true once the picture is complete. The check inside ends the test on a failure,
    // which would otherwise keep the loop turning.
    while (!bands->Next(c.bandPixels)) {
      ASSERT_FALSE(bands->failed());
      ++calls;
    }
    EXPECT_GT(calls, 1) << "more than one band";
    const SurfacePtr banded = bands->Take();
    ASSERT_TRUE(banded);
    // The bytes are compared directly, so the whole raster is first brought into the format of the
    // banded one.
    const SurfacePtr wholeArgb(
        SDL_ConvertSurfaceFormat(whole.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    EXPECT_FALSE(bands->Take()) << "taken once";
    // A curve is cut into lines where its points fall, which a band's own origin moves by a
    // hair: an edge pixel here and there comes out a few shades apart. A band off by a row,
    // or scaled wrong, puts thousands of pixels apart.
    const int differing = Differing(*wholeArgb, *banded);
    // This has to stand beside the next check, which a result of -1 would pass.
    EXPECT_GE(differing, 0) << "the same size";
    // At most one pixel in ten thousand: 58 of the 589824 in a 1024 x 576 picture, 1 in the ring's
    // 10816.
    EXPECT_LE(differing * 10000, banded->w * banded->h) << differing << " pixels differ";
  }
}

TEST(PictureTest, ADrawingThatCannotBeCutIntoBandsIsLeftToBeRasterisedWhole) {
  // In order: no viewBox, no width and height, a viewBox of another shape than the size, an
  // explicit preserveAspectRatio, a dashed stroke, and a drawing 9000 wide, past kMaxSide although
  // only 64 x 64 is asked for.
  const std::vector<std::string> refused = {
      "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='5' "
      "height='5'/></svg>",
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='5' "
      "height='5'/></svg>",
      "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20' viewBox='0 0 10 10'/>",
      "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10' "
      "preserveAspectRatio='xMinYMin'/>",
      "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
      "<path d='M0 0 L10 10' stroke='#000' stroke-dasharray='1 1'/></svg>",
      "<svg xmlns='http://www.w3.org/2000/svg' width='9000' height='10' viewBox='0 0 9000 10'/>",
  };
  for (const std::string& bytes : refused) {
    SCOPED_TRACE(bytes);
    EXPECT_FALSE(SvgInBands::Start(bytes, 64, 64, kMaxSide));
  }
}

}  // namespace
}  // namespace toyroom::app
