/*
 * Checks that VisibleOf cuts a drawn picture down to a bounded target without shifting the texels
 * seen on the screen, and that it gives nothing for pictures that cannot be shown. The first test
 * maps sample screen points back to texels twice through TexelAt, once with the whole picture and
 * once with the returned cut, and compares the results. The second checks exact values for an
 * ordinary sprite and the refused inputs.
 */
#include "app/visible_part.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace toyroom::app {
namespace {

constexpr ScreenRect kScreen{0, 0, 1280, 720};

struct Drawn {
  SDL_FPoint centre;
  float width;
  float height;
  double degrees;
  SDL_RendererFlip flip;
  int texels;  // a side of the square texture
};

// The texture's x and y at screen point (px, py) when `rect` (turned about its own centre)
// shows the `source` texels, as the renderer maps them.
std::pair<double, double> TexelAt(const SDL_Rect& source, SDL_FPoint centre, double width,
                                  double height, const Drawn& d, double px, double py) {
  const double turn = d.degrees * std::numbers::pi / 180.0;
  const double dx = px - centre.x;
  const double dy = py - centre.y;
  // Turns the offset back by the drawn angle into the picture's own axes, then scales it so that 0
  // to 1 spans the picture. The centre itself gives 0.5, the middle of the source.
  double fx = (dx * std::cos(turn) + dy * std::sin(turn)) / width + 0.5;
  double fy = (-dx * std::sin(turn) + dy * std::cos(turn)) / height + 0.5;
  // Flips act in the picture's own axes, so they come after the turn has been undone.
  if ((d.flip & SDL_FLIP_HORIZONTAL) != 0) fx = 1 - fx;
  if ((d.flip & SDL_FLIP_VERTICAL) != 0) fy = 1 - fy;
  return {source.x + fx * source.w, source.y + fy * source.h};
}

TEST(VisiblePartTest, AHugePictureIsCutToTheScreenAndEveryShownPixelKeepsItsTexel) {
  const Drawn cases[] = {
      {{640, 360}, 100000, 100000, 0, SDL_FLIP_NONE, 4096},
      {{900, -2000}, 30000, 8000, 30, SDL_FLIP_HORIZONTAL, 4096},
      {{300, 400}, 1e6F, 2000, -75, SDL_FLIP_VERTICAL, 512},
      {{640, 360},
       3e4F,
       3e4F,
       180,
       static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL),
       1},
      {{640, 360}, 1e30F, 1e30F, 45, SDL_FLIP_NONE, 4096},
  };
  for (const Drawn& d : cases) {
    SCOPED_TRACE(std::to_string(d.width) + " px at " + std::to_string(d.degrees));
    const std::optional<VisiblePart> part =
        VisibleOf(d.centre, d.width, d.height, d.degrees, d.flip, d.texels, d.texels, kScreen);
    ASSERT_TRUE(part);
    // The screen's diagonal, about 1469, bounds the cut at any angle: the target may be at most
    // about 2938 wide or high, even for the 1e30 picture.
    const double reach = std::hypot(1280.0, 720.0);
    EXPECT_LE(part->target.w, 2 * reach + 1);
    EXPECT_LE(part->target.h, 2 * reach + 1);
    // A texel wider than half the screen may be stretched by less than itself.
    const double tolerance = d.width / d.texels > reach / 2 ? 1.0 : 1e-3;
    const SDL_Rect whole{0, 0, d.texels, d.texels};
    // The cut turns about its own centre, which is generally not the picture's, while the angle
    // and the flips stay the same.
    const SDL_FPoint cutCentre{part->target.x + part->target.w / 2,
                               part->target.y + part->target.h / 2};
    for (const auto& [px, py] :
         {std::pair{0.0, 0.0}, {1279.0, 719.0}, {640.0, 1.0}, {3.0, 700.0}, {1000.0, 360.0}}) {
      const auto [wholeX, wholeY] = TexelAt(whole, d.centre, d.width, d.height, d, px, py);
      // A point beside the picture shows none of it, so there is no texel to compare.
      if (wholeX < 0 || wholeX > d.texels || wholeY < 0 || wholeY > d.texels) continue;
      const auto [cutX, cutY] =
          TexelAt(part->source, cutCentre, part->target.w, part->target.h, d, px, py);
      EXPECT_NEAR(cutX, wholeX, tolerance) << px << ", " << py;
      EXPECT_NEAR(cutY, wholeY, tolerance) << px << ", " << py;
    }
  }
}

TEST(VisiblePartTest, OrdinaryPicturesAreWholeAndUnshowablePicturesAreNotDrawn) {
  const std::optional<VisiblePart> sprite =
      VisibleOf({100, 200}, 64, 32, 10, SDL_FLIP_NONE, 128, 64, kScreen);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->source.w, 128);
  EXPECT_EQ(sprite->source.h, 64);
  // The left edge is 100 - 64 / 2 = 68 and the top edge 200 - 32 / 2 = 184, both taken before the
  // turn.
  EXPECT_FLOAT_EQ(sprite->target.x, 68);
  EXPECT_FLOAT_EQ(sprite->target.y, 184);
  // Far off the screen, or not a size at all.
  EXPECT_FALSE(VisibleOf({-60000, 360}, 100000, 100, 0, SDL_FLIP_NONE, 4096, 16, kScreen));
  // NaN compares false with every number, so a plain range check could let it through.
  EXPECT_FALSE(VisibleOf({NAN, 360}, 10, 10, 0, SDL_FLIP_NONE, 16, 16, kScreen));
  EXPECT_FALSE(VisibleOf({640, 360}, INFINITY, 10, 0, SDL_FLIP_NONE, 16, 16, kScreen));
  EXPECT_FALSE(VisibleOf({640, 360}, 10, 10, NAN, SDL_FLIP_NONE, 16, 16, kScreen));
}

}  // namespace
}  // namespace toyroom::app
