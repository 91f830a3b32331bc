/*
 * Decodes small pictures written to a temporary folder into alpha masks and checks their size and
 * opacity. An SVG is drawn so that its longer side has kCells cells, while a PNG is averaged down
 * in whole blocks to stay within that bound. Masks are read at fractions of their width and
 * height, so the checks do not depend on the cell count.
 */
#include "app/mask_decoding.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "app/screenshot.h"
#include "temp_content.h"

namespace toyroom::app {
namespace {

using testing::TempContent;

TEST(MaskDecodingTest, AMaskIsThePictureAsDrawnStretchedOverItsRectangle) {
  TempContent content;
  // A wide drawing whose left half is solid, with a faint glow on the right's top half.
  content.Write("half.svg",
                "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='200'>"
                "<rect width='200' height='200' fill='#ff0000'/>"
                "<rect x='200' width='200' height='100' fill='#ffff00' opacity='0.1'/></svg>");
  content.Write("broken.svg", "not a drawing at all");
  PictureMaskSource source(std::make_shared<runtime::FolderFiles>(content.folder()));

  const std::optional<runtime::AlphaMask> mask = source.Decode("half.svg");
  ASSERT_TRUE(mask.has_value());
  EXPECT_EQ(mask->width, PictureMaskSource::kCells) << "the longer side";
  EXPECT_EQ(mask->height, PictureMaskSource::kCells / 2) << "the drawing's proportions";
  EXPECT_EQ(mask->At(0.25F, 0.5F), 255);
  // An opacity of 0.1 gives an alpha of about 26 out of 255, present but under the threshold.
  EXPECT_LT(mask->At(0.75F, 0.25F), runtime::PictureMasks::kOpaque) << "a faint glow is clear";
  EXPECT_EQ(mask->At(0.75F, 0.75F), 0);

  // A picture that cannot be decoded gives an empty result, not an empty mask.
  EXPECT_FALSE(source.Decode("broken.svg").has_value());
  EXPECT_FALSE(source.Decode("missing.svg").has_value());
  EXPECT_FALSE(source.Decode("../outside.svg").has_value());
}

TEST(MaskDecodingTest, APngIsAveragedDownToTheSameBound) {
  TempContent content;
  // 300 x 100: the left third opaque, the rest clear.
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 300, 100, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_TRUE(picture);
  // Clears the whole surface first, so that only the left third ends up opaque.
  SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 0, 0, 0, 0));
  SDL_Rect left{0, 0, 100, 100};
  SDL_FillRect(picture.get(), &left, SDL_MapRGBA(picture->format, 200, 40, 40, 255));
  ASSERT_EQ(IMG_SavePNG(picture.get(), (content.folder() / "third.png").string().c_str()), 0);

  const std::optional<runtime::AlphaMask> mask =
      PictureMaskSource(std::make_shared<runtime::FolderFiles>(content.folder()))
          .Decode("third.png");
  ASSERT_TRUE(mask.has_value());
  EXPECT_EQ(mask->width, 100) << "blocks of 3 x 3 pixels keep the longer side within the bound";
  // 100 / 3 is 33.3, rounded up so that the last, partial row of blocks still has a cell.
  EXPECT_EQ(mask->height, 34);
  EXPECT_EQ(mask->At(0.1F, 0.5F), 255);
  EXPECT_EQ(mask->At(0.6F, 0.5F), 0);
}

}  // namespace
}  // namespace toyroom::app
