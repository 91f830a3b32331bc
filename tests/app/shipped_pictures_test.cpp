/*
 * Checks shipped pictures, PNG files named by key and size, in three steps: reading them back,
 * their use by the texture cache, and the front end's first frames. The first test writes and
 * finds them directly. The second draws through a TextureCache on a software renderer, where a
 * shipped picture of another size serves until Refine puts the exact raster in its place. The last
 * runs the whole App and watches one screen pixel. Each test gives the shipped pixels a colour the
 * real picture lacks, so the colour read back tells which one was drawn.
 */
#include "app/shipped_pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/app.h"
#include "app/offscreen_front.h"
#include "app/picture_store.h"
#include "app/screenshot.h"
#include "app/temp_content.h"
#include "app/test_pictures.h"
#include "app/texture_cache.h"

namespace toyroom::app {
namespace {

namespace fs = std::filesystem;
using testing::Filled;
using testing::PlainSvg;
using testing::Rgba;
using testing::TempContent;

TEST(ShippedPicturesTest, APictureReadsBackExactlyAtItsSizeAndAsAStandInAtAnyOther) {
  TempContent folder;
  const SurfacePtr panel = Filled(6, 4, {10, 20, 30, 255});
  // A see-through picture keeps its alpha; one pixel differs, so rows and columns stay put.
  SurfacePtr ring = Filled(5, 3, {200, 100, 50, 128});
  // The index counts pixels, not bytes: a pitch of 20 bytes gives 5 pixels a row, so 5 * 2 + 4 =
  // 14 is column 4 of row 2, the last pixel. The value is ARGB: alpha 0x80 (128), then full red.
  reinterpret_cast<Uint32*>(ring->pixels)[ring->pitch / 4 * 2 + 4] = 0x80FF0000U;
  ASSERT_TRUE(ShippedPictures::Write(folder.folder(), "panel-6x4", *panel, true));
  ASSERT_TRUE(ShippedPictures::Write(folder.folder(), "ring-5x3", *ring, false));
  // A second, larger size of the same picture, so that a request matching neither has two to
  // choose from.
  ASSERT_TRUE(ShippedPictures::Write(folder.folder(), "ring-10x6", *Filled(10, 6, {}), false));
  // Not the shipped pictures' files: not read, and no crash.
  folder.Write("teddy-4x4.png", "not a PNG at all");
  // The part after the dash has the shape of a size but holds no numbers.
  folder.Write("notes-axb.png", "");
  folder.Write("panel-6x4.pixels", "raw pixels of an older game");

  const ShippedPictures shipped(folder.folder());
  const ShippedPictures::Found exact = shipped.Find("panel", 6, 4);
  ASSERT_TRUE(exact.pixels);
  EXPECT_TRUE(exact.exact);
  EXPECT_TRUE(exact.opaque);
  EXPECT_EQ(Rgba(PixelAt(*exact.pixels, 5, 3)), (std::array<int, 4>{10, 20, 30, 255}));

  const ShippedPictures::Found seeThrough = shipped.Find("ring", 5, 3);
  ASSERT_TRUE(seeThrough.pixels);
  EXPECT_FALSE(seeThrough.opaque);
  EXPECT_EQ(Rgba(PixelAt(*seeThrough.pixels, 0, 0)), (std::array<int, 4>{200, 100, 50, 128}));
  EXPECT_EQ(Rgba(PixelAt(*seeThrough.pixels, 4, 2)), (std::array<int, 4>{255, 0, 0, 128}));

  // Any other size: the largest shipped, to be scaled.
  for (const auto& [width, height] : std::map<int, int>{{1, 1}, {12, 8}, {1920, 1080}}) {
    // Sizes below and above the shipped 6 x 4 are both asked for: even 1 x 1 gets the 6-wide
    // picture, marked as not exact.
    const ShippedPictures::Found standIn = shipped.Find("panel", width, height);
    ASSERT_TRUE(standIn.pixels);
    EXPECT_FALSE(standIn.exact);
    EXPECT_EQ(standIn.pixels->w, 6);
  }
  // 7 x 7 lies between the shipped 5 x 3 and 10 x 6; the larger is taken, although the smaller is
  // nearer in width.
  EXPECT_EQ(shipped.Find("ring", 7, 7).pixels->w, 10);
  EXPECT_FALSE(shipped.Find("teddy", 4, 4).pixels) << "a file that does not decode";
  EXPECT_FALSE(shipped.Find("cloud", 6, 4).pixels);
  // The folder does not exist, and Write reports that by returning false.
  EXPECT_FALSE(ShippedPictures::Write(folder.folder() / "missing", "panel-6x4", *panel, true));
}

// Hands out nothing and remembers what it was given.
class RecordingStore final : public PictureStore {
 public:
  // With an empty answer for every key, the cache has to turn to the shipped pictures or the SVG
  // itself.
  Picture Find(const std::string& /*key*/) override { return {}; }
  void Keep(const std::string& key, SDL_Surface& /*pixels*/, bool /*opaque*/) override {
    // The order is kept too, since the test compares the whole list.
    kept.push_back(key);
  }
  std::vector<std::string> kept;
};

TEST(ShippedPicturesTest, AStandInIsDrawnAtOnceAndThenReplacedByTheExactRaster) {
  TempContent content;
  const std::string red = PlainSvg("#ff0000");
  content.Write("art/red.svg", red);
  const std::string blue = PlainSvg("#0000ff");
  content.Write("art/blue.svg", blue);
  // Shipped for a screen of another size: green, so that what is drawn tells which it is.
  TempContent folder;
  // The key is made from the SVG's text and a size, not from its path, so the shipped picture is
  // tied to exactly this content.
  ASSERT_TRUE(ShippedPictures::Write(folder.folder(), PictureKey(red, 16, 8),
                                     *Filled(16, 8, {0, 255, 0, 255}), true));
  const ShippedPictures shipped(folder.folder());
  // The software renderer draws straight into this surface, so the test can read pixels from it
  // without asking the renderer.
  SurfacePtr target = Filled(288, 144, {0, 0, 0, 255});
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  ASSERT_NE(renderer, nullptr);
  RecordingStore store;
  TextureCache cache(*renderer, content.folder(), TextureCache::kDefaultBudget, {}, &store,
                     &shipped);
  auto draw = [&](const std::string& source) {
    cache.BeginFrame();
    SDL_Texture* texture = cache.Get(source, 288, 144);
    EXPECT_NE(texture, nullptr);
    // ASSERT_NE cannot be used in a lambda that returns a value. The zero colour has alpha 0, so
    // the caller's comparison fails as well.
    if (texture == nullptr) return SDL_Color{};
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    // SDL may queue draw commands; without the flush the surface could still hold the previous
    // picture when its centre, (144, 72), is read.
    SDL_RenderFlush(renderer);
    return PixelAt(*target, 144, 72);
  };

  EXPECT_FALSE(cache.refining());
  EXPECT_EQ(Rgba(draw("art/red.svg")), (std::array<int, 4>{0, 255, 0, 255}))
      << "the first frame draws the shipped pixels, scaled";
  EXPECT_TRUE(cache.Opaque("art/red.svg", 288, 144));
  EXPECT_TRUE(store.kept.empty()) << "a stand-in is not this size's raster";
  EXPECT_EQ(Rgba(draw("art/blue.svg")), (std::array<int, 4>{0, 0, 255, 255}))
      << "a picture that is not shipped is rasterised as before";
  EXPECT_TRUE(cache.refining());

  ASSERT_TRUE(cache.Refine());
  EXPECT_FALSE(cache.refining());
  EXPECT_FALSE(cache.Refine()) << "nothing left to refine";
  EXPECT_EQ(Rgba(draw("art/red.svg")), (std::array<int, 4>{255, 0, 0, 255}))
      << "the exact raster in its place";
  // Blue comes first: it was kept when it was drawn, while red was kept only by the later Refine.
  EXPECT_EQ(store.kept,
            (std::vector<std::string>{PictureKey(blue, 288, 144), PictureKey(red, 288, 144)}))
      << "kept, so that a later run reads it";
  int width = 0;
  SDL_QueryTexture(cache.Get("art/red.svg", 288, 144), nullptr, nullptr, &width, nullptr);
  EXPECT_EQ(width, 288);

  // At the size it was shipped, the shipped raster is the exact one.
  EXPECT_EQ(Rgba(PixelAt(
                *[&] {
                  // The draw helper asks for 288 x 144 only, so its steps are repeated here for 16
                  // x 8. The lambda returns the surface after the flush, so PixelAt reads the new
                  // pixels.
                  cache.BeginFrame();
                  SDL_RenderCopy(renderer, cache.Get("art/red.svg", 16, 8), nullptr, nullptr);
                  SDL_RenderFlush(renderer);
                  return target.get();
                }(),
                144, 72)),
            (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_FALSE(cache.refining());
  EXPECT_FALSE(cache.Refine());
  EXPECT_EQ(store.kept.back(), PictureKey(red, 16, 8))
      << "kept as well, so that a later run reads its pixels instead of the file";
  SDL_DestroyRenderer(renderer);
}

// The whole front end on SDL's offscreen driver, with the title scene's loading panel shipped
// as a small plain stand-in.
using ShippedPicturesFront = testing::OffscreenFront;

TEST_F(ShippedPicturesFront, TheGamesFirstFrameIsDrawnFromTheStandInAndTheNextOnesCrisp) {
  TempContent folder;
  // The panel's real bytes are needed because the front end's lookup key depends on them; any
  // other text would give a key that never matches.
  const std::optional<std::string> panel =
      content.files()->Read("art/common/loading-panel.svg", runtime::ContentKind::kPicture).bytes;
  ASSERT_TRUE(panel);
  ASSERT_TRUE(ShippedPictures::Write(folder.folder(), PictureKey(*panel, 32, 18),
                                     *Filled(32, 18, {255, 0, 255, 255}), true));
  AppOptions options;
  options.ads.enabled = false;
  options.shippedPictures = folder.folder();
  {
    App front(content, registry, options);
    std::string message;
    ASSERT_EQ(front.Open(message), App::Opened::kOk) << message;
    SDL_Renderer* renderer = nullptr;
    // The renderer is reached through SDL's window ids, which start at 1. A window without a
    // renderer leaves the pointer null and the search goes on; the bound ends it if none is found.
    for (Uint32 id = 1; renderer == nullptr && id < 1000; ++id) {
      if (SDL_Window* window = SDL_GetWindowFromID(id)) renderer = SDL_GetRenderer(window);
    }
    ASSERT_NE(renderer, nullptr);
    auto middle = [renderer] {
      int width = 0;
      int height = 0;
      SDL_GetRendererOutputSize(renderer, &width, &height);
      Uint32 pixel = 0;
      const SDL_Rect at{width / 2, height / 4, 1, 1};
      SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
      return pixel;
    };
    ASSERT_TRUE(front.Frame());
    EXPECT_EQ(middle(), 0xFFFF00FFU) << "the stand-in, on the first frame";
    // A band of rows a frame: the panel is whole well within these frames.
    for (int frame = 0; frame < 200 && middle() == 0xFFFF00FFU; ++frame) {
      // The loop stops at the first frame that changes the pixel. If 200 frames pass without a
      // change, the check after it fails.
      ASSERT_TRUE(front.Frame());
    }
    EXPECT_NE(middle(), 0xFFFF00FFU) << "the panel itself, a few frames on";
  }
}

}  // namespace
}  // namespace toyroom::app
