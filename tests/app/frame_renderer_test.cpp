/*
 * Builds small worlds, renders them without a window and checks single pixels, and for the texture
 * cache also its counts and byte totals. The world's origin lands on screen pixel (640, 360) at 72
 * pixels a unit, with y up in the world and down on the screen, and the sampled coordinates follow
 * from that. The base fixture holds a temporary content folder and a world, and renders a new
 * surface for each shot. The derived fixture keeps one software renderer over a fixed surface, so
 * a test can draw several frames through the same cache and watch what it keeps, drops or shrinks.
 */
#include "app/frame_renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/house_ads.h"
#include "app/parental_gate.h"
#include "app/screenshot.h"
#include "app/texture_cache.h"
#include "support/test_world.h"
#include "temp_content.h"

namespace toyroom::app {
namespace {

using testing::TempContent;
using testing::TestWorld;

// Scene colours run from 0 to 1, while the expected pixels are SDL colours from 0 to 255, so kRed
// is looked for as {255, 0, 0}.
constexpr scene::Color kWhite{1, 1, 1, 1};
constexpr scene::Color kRed{1, 0, 0, 1};
constexpr scene::Color kBlue{0, 0, 1, 1};
constexpr scene::Color kGreen{0, 1, 0, 1};

// Left half red, right half blue.
constexpr const char* kHalvesSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50' viewBox='0 0 100 50'>"
    "<rect x='0' y='0' width='50' height='50' fill='#ff0000'/>"
    "<rect x='50' y='0' width='50' height='50' fill='#0000ff'/></svg>";

::testing::AssertionResult ColorNear(const SDL_Surface& surface, int x, int y, SDL_Color expected,
                                     int tolerance = 3) {
  // Only red, green and blue are compared. The alpha in the expected colour plays no part in the
  // result.
  const SDL_Color got = PixelAt(surface, x, y);
  // The bytes are widened to int before subtracting, so 0 against 2 gives a distance of 2
  // whichever comes first.
  auto near = [tolerance](Uint8 a, Uint8 b) { return std::abs(int{a} - int{b}) <= tolerance; };
  if (near(got.r, expected.r) && near(got.g, expected.g) && near(got.b, expected.b)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "at (" << x << ", " << y << ") colour (" << int{got.r} << ", " << int{got.g} << ", "
         << int{got.b} << "), expected (" << int{expected.r} << ", " << int{expected.g} << ", "
         << int{expected.b} << ")";
}

class FrameRendererTest : public ::testing::Test {
 protected:
  // A picture of `width` x `height` world units (72 pixels each) centred at `at`.
  scene::Object& Box(std::string name, scene::Vec3 at, float width, float height,
                     scene::Color color, scene::Object* parent = nullptr) {
    // Objects draw in the order they are added, so a test puts whatever should lie on top later.
    // The returned reference lets the caller turn, scale or switch off the object, or give its
    // image a source file.
    scene::Object& object = world.Add(std::move(name), parent);
    object.SetLocalPosition(at);
    scene::Image& image = object.AddImage();
    image.width = width;
    image.height = height;
    image.SetColor(color);
    return object;
  }
  // The whole screen in white, drawn first.
  void Background() { Box("background", {}, 1280.0F / 72, 10.0F, kWhite); }
  // Renders the world as it stands at the call, so a test may change objects or overlays and take
  // another shot to compare. Image sources are looked up relative to the content folder.
  SurfacePtr Shot(const Overlays& overlays = {}, int width = 1280, int height = 720) {
    SurfacePtr surface = RenderOffscreen(world.scene(), content.folder(), overlays, width, height);
    EXPECT_TRUE(surface);
    return surface;
  }

  TempContent content;
  TestWorld world;
};

TEST_F(FrameRendererTest, ShownObjectsWithEnabledImagesDrawInDrawingOrder) {
  Background();
  Box("red", {-1, 0, 0}, 2, 2, kRed);
  Box("blue", {0, 0, 0}, 2, 2, kBlue);  // later, so over the red where they overlap
  scene::Object& hidden = world.Add("hidden");
  Box("under hidden", {4, 0, 0}, 1, 1, kGreen, &hidden);
  hidden.SetActive(false);
  scene::Object& off = Box("image off", {-4, 0, 0}, 1, 1, kGreen);
  off.findImage()->SetEnabled(false);
  Box("no image", {}, 0, 0, kGreen).findImage()->SetEnabled(true);

  const SurfacePtr shot = Shot();
  // Red spans x 496 to 640 and blue 568 to 712, so 540 lies in red alone and 630 lies in both.
  EXPECT_TRUE(ColorNear(*shot, 640 - 100, 360, {255, 0, 0, 255}));
  EXPECT_TRUE(ColorNear(*shot, 640 - 10, 360, {0, 0, 255, 255})) << "blue over red";
  EXPECT_TRUE(ColorNear(*shot, 640 + 4 * 72, 360, {255, 255, 255, 255})) << "under a hidden parent";
  EXPECT_TRUE(ColorNear(*shot, 640 - 4 * 72, 360, {255, 255, 255, 255})) << "image disabled";
  EXPECT_TRUE(ColorNear(*shot, 10, 10, {255, 255, 255, 255}));
}

TEST_F(FrameRendererTest, ColourAlphaBlendsOverWhatIsBelow) {
  Background();
  Box("glass", {}, 2, 2, {1, 0, 0, 0.5F});
  const SurfacePtr shot = Shot();
  // Half red over white leaves red at 255 and takes green and blue to 0.5 * 0 + 0.5 * 255 = 127.5.
  // The tolerance of 4 leaves room for rounding in the blend.
  EXPECT_TRUE(ColorNear(*shot, 640, 360, {255, 128, 128, 255}, 4));
}

TEST_F(FrameRendererTest, RotationTurnsCounterClockwiseAndScaleComesFromTheParents) {
  Background();
  // A bar two units long turned 45 degrees: its right end rises (y is up in the world).
  Box("bar", {}, 4, 0.4F, kRed).SetLocalRotation(45);
  // A canvas at 1/72: its children's sizes and positions read as screen pixels.
  scene::Object& canvas = world.Add("Canvas");
  // The parent's scale applies to the child's offset as well as its size: -400 / 72 units at 72
  // pixels a unit is 400 pixels left of the centre.
  canvas.SetLocalScale(1.0F / 72);
  Box("pixel box", {-400, -200, 0}, 100, 60, kBlue, &canvas);

  const SurfacePtr shot = Shot();
  // This point is about 99 pixels from the centre along the rising diagonal, inside the bar's half
  // length of 144. The third sample, on the falling diagonal, would be red if the turn went
  // clockwise.
  EXPECT_TRUE(ColorNear(*shot, 640 + 70, 360 - 70, {255, 0, 0, 255}));
  EXPECT_TRUE(ColorNear(*shot, 640 - 70, 360 + 70, {255, 0, 0, 255}));
  EXPECT_TRUE(ColorNear(*shot, 640 + 70, 360 + 70, {255, 255, 255, 255}));
  // Centre (240, 560), 100 x 60 pixels.
  EXPECT_TRUE(ColorNear(*shot, 240 - 45, 560 - 25, {0, 0, 255, 255}));
  // The box reaches 50 pixels sideways and 30 up and down from its centre, so offsets of 45 and 25
  // are inside while 55 and 35 are outside.
  EXPECT_TRUE(ColorNear(*shot, 240 + 45, 560 + 25, {0, 0, 255, 255}));
  EXPECT_TRUE(ColorNear(*shot, 240 + 55, 560, {255, 255, 255, 255}));
  EXPECT_TRUE(ColorNear(*shot, 240, 560 + 35, {255, 255, 255, 255}));
}

TEST_F(FrameRendererTest, PicturesComeFromContentTintedAndFlippedByNegativeScale) {
  content.Write("art/halves.svg", kHalvesSvg);
  {
    SurfacePtr green(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(green.get(), nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    // IMG_SavePNG creates no folders, so this runs after the SVG has been written under art.
    ASSERT_EQ(IMG_SavePNG(green.get(), (content.folder() / "art/green.png").string().c_str()), 0);
  }
  Background();
  Box("svg", {-5, 2, 0}, 4, 2, kWhite).findImage()->source = "art/halves.svg";
  Box("tinted", {0, 2, 0}, 4, 2, {1, 1, 1, 0.5F}).findImage()->source = "art/halves.svg";
  scene::Object& flipped = Box("flipped", {5, 2, 0}, 4, 2, kWhite);
  flipped.findImage()->source = "art/halves.svg";
  // A negative x scale mirrors the picture about its own centre and leaves its position alone:
  // blue is then expected at x 928 and red at 1072.
  flipped.SetLocalScale({-1, 1, 1});
  Box("png", {-5, -2, 0}, 2, 2, kWhite).findImage()->source = "art/green.png";

  const SurfacePtr shot = Shot();
  // Two units up in the world is 144 pixels less in screen y.
  const int up = 360 - 144;
  // Each picture is 288 pixels wide, so 72 pixels either side of its centre is the middle of one
  // coloured half.
  EXPECT_TRUE(ColorNear(*shot, 640 - 360 - 72, up, {255, 0, 0, 255}));
  EXPECT_TRUE(ColorNear(*shot, 640 - 360 + 72, up, {0, 0, 255, 255}));
  EXPECT_TRUE(ColorNear(*shot, 640 - 72, up, {255, 128, 128, 255}, 4));
  EXPECT_TRUE(ColorNear(*shot, 640 + 360 - 72, up, {0, 0, 255, 255}))
      << "mirrored: blue on the left";
  EXPECT_TRUE(ColorNear(*shot, 640 + 360 + 72, up, {255, 0, 0, 255}));
  EXPECT_TRUE(ColorNear(*shot, 640 - 360, 360 + 144, {0, 255, 0, 255})) << "the PNG, scaled up";
}

TEST_F(FrameRendererTest, APictureThatCannotBeDrawnDrawsNothingAndIsNamedOnce) {
  content.Write("art/broken.svg", "this is not a drawing");
  content.Write("art/broken.png", "\x89PNG but not really");
  Background();
  // Covers a file that does not exist, files whose bytes are no picture, and paths that lead out
  // of the content folder.
  const char* sources[] = {"art/missing.svg", "art/broken.svg", "art/broken.png", "../outside.svg",
                           "/etc/hostname"};
  // The columns stand three units apart. The small boxes reach 0.5 units up and the larger ones
  // begin at 1.5, so none of them overlap.
  float x = -6;
  for (const char* source : sources) {
    Box(source, {x, 0, 0}, 1, 1, kGreen).findImage()->source = source;
    // Another size: another try at rasterising, and still one line.
    Box(std::string(source) + " larger", {x, 2.5F, 0}, 2, 2, kGreen).findImage()->source = source;
    x += 3;
  }
  ::testing::internal::CaptureStderr();
  const SurfacePtr shot = Shot();
  const std::string said = ::testing::internal::GetCapturedStderr();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(sources[i]);
    EXPECT_TRUE(ColorNear(*shot, 640 + (-6 + 3 * i) * 72, 360, {255, 255, 255, 255}));
    // The closing quote belongs to the search: without it, a longer name that begins with the same
    // path would count as a second mention.
    const std::string named = std::string("\"") + sources[i] + "\"";
    const std::size_t first = said.find(named);
    EXPECT_NE(first, std::string::npos) << said;
    // The search resumes one character past the first hit, so it finds only a repeat.
    EXPECT_EQ(said.find(named, first + 1), std::string::npos) << "one line a file: " << said;
  }
}

class CachedPicturesTest : public FrameRendererTest {
 protected:
  CachedPicturesTest()
      : target(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(target.get())) {
    // The constructor cannot use ASSERT macros, which return from the function, so the tests
    // themselves check the renderer before using it.
    content.Write("art/halves.svg", kHalvesSvg);
  }
  // The renderer draws into the target's pixels, so it is destroyed here, before the members and
  // the surface with them. A FrameRenderer or TextureCache local to a test is gone by then too.
  ~CachedPicturesTest() override { SDL_DestroyRenderer(renderer); }
  scene::Object& Picture(std::string name, scene::Vec3 at, float width, float height,
                         const char* source = "art/halves.svg") {
    scene::Object& object = Box(std::move(name), at, width, height, kWhite);
    object.findImage()->source = source;
    return object;
  }

  // Must stay declared before the renderer: members are initialised in declaration order, and the
  // renderer is created from this surface.
  SurfacePtr target;
  SDL_Renderer* renderer;
};

TEST_F(CachedPicturesTest, EachSizeIsRasterisedOnceAndKeptForAReturnToTheScene) {
  ASSERT_NE(renderer, nullptr);
  FrameRenderer frame(*renderer, content.folder());
  scene::Object& picture = Picture("svg", {}, 4, 2);
  Picture("same size elsewhere", {3, 3, 0}, 4, 2);
  frame.Draw(world.scene());
  frame.Draw(world.scene());
  // Two objects over two frames share one texture, because the file and the pixel size, 288 x 144,
  // are the same.
  EXPECT_EQ(frame.textures().size(), 1U);
  // Doubling the scale asks for 576 x 288 pixels, which is a texture of its own beside the first.
  picture.SetLocalScale(2.0F);
  frame.Draw(world.scene());
  EXPECT_EQ(frame.textures().size(), 2U) << "a second size of the same picture";

  world.Define("next", [](runtime::Scene& scene) {
    scene::Image& image = scene.Create("small").AddImage();
    image.width = image.height = 1;
    image.source = "art/halves.svg";
  });
  world.Load("next");
  frame.Draw(world.scene());
  // One unit square is 72 x 72 pixels, a third size. The count would be lower if loading a scene
  // dropped the textures of the one before.
  EXPECT_EQ(frame.textures().size(), 3U) << "the pictures of the scene left stay";
}

// 4 x 2 units at 72 pixels a unit: 288 x 144 pixels, 4 bytes each.
constexpr std::size_t kPictureBytes = 288 * 144 * 4;

TEST_F(CachedPicturesTest, PastTheBudgetThePictureUsedLongestAgoGoesFirst) {
  ASSERT_NE(renderer, nullptr);
  const char* sources[] = {"art/a.svg", "art/b.svg", "art/c.svg"};
  for (const char* source : sources)
    content.Write(source, kHalvesSvg);
  // The budget is 331,776 bytes, exactly two pictures of 165,888, so a third must push one out.
  TextureCache cache(*renderer, content.folder(), 2 * kPictureBytes);
  auto use = [&](const char* source) {
    // Each request gets a frame of its own. Within a single frame nothing used would be dropped,
    // and the order of last use could not be tested.
    cache.BeginFrame();
    return cache.Get(source, 288, 144);
  };
  SDL_Texture* a = use("art/a.svg");
  use("art/b.svg");
  // The same pointer shows a cache hit, and the request also makes a more recently used than b.
  EXPECT_EQ(use("art/a.svg"), a) << "kept";
  use("art/c.svg");  // the budget holds two: b, used longest ago, goes
  EXPECT_EQ(cache.size(), 2U);
  EXPECT_EQ(cache.bytes(), 2 * kPictureBytes);
  EXPECT_EQ(use("art/a.svg"), a) << "a was used after b";

  // A frame that needs more than the budget keeps all it uses until the frame ends.
  cache.BeginFrame();
  // The three together need 497,664 bytes, over the budget, and none of them may go while the
  // frame that uses them lasts.
  for (const char* source : sources)
    ASSERT_NE(cache.Get(source, 288, 144), nullptr);
  EXPECT_EQ(cache.size(), 3U);
  cache.BeginFrame();
  // The small texture takes 64 * 32 * 4 = 8,192 bytes, so at most one of the large ones fits
  // beside it within the budget.
  cache.Get("art/a.svg", 64, 32);
  EXPECT_LE(cache.bytes(), 2 * kPictureBytes) << "the next frame makes room again";
}

TEST_F(CachedPicturesTest, WhatAnOpaqueFullScreenPictureHidesIsNeitherRasterisedNorDrawn) {
  ASSERT_NE(renderer, nullptr);
  content.Write("art/cover.svg",
                "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='9'>"
                "<rect width='16' height='9' fill='#00ff00'/></svg>");
  content.Write("art/holed.svg",
                "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='9'>"
                "<rect width='8' height='9' fill='#00ff00'/></svg>");
  struct Case {
    const char* name;
    const char* source;
    float alpha;
    float rotation;
    float width;  // units; the screen is 1280 / 72 wide
    bool hides;
  };
  // A full turn is no turn at all, but 5 degrees uncovers corners of the screen, and a width of
  // 1000 pixels leaves 140 open on each side. In those cases the picture below can still be seen
  // and has to be rasterised.
  const Case cases[] = {
      {"opaque over the whole screen", "art/cover.svg", 1.0F, 0.0F, 1280.0F / 72, true},
      {"turned a full turn", "art/cover.svg", 1.0F, 360.0F, 1280.0F / 72, true},
      {"see-through by its colour", "art/cover.svg", 0.5F, 0.0F, 1280.0F / 72, false},
      {"a picture with a transparent part", "art/holed.svg", 1.0F, 0.0F, 1280.0F / 72, false},
      {"turned a little", "art/cover.svg", 1.0F, 5.0F, 1280.0F / 72, false},
      {"short of the screen's width", "art/cover.svg", 1.0F, 0.0F, 1000.0F / 72, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case has its own world and its own FrameRenderer, so the texture count starts from
    // zero and no earlier case adds to it.
    testing::TestWorld place;
    place.Define("place", [&](runtime::Scene& scene) {
      scene::Image& under = scene.Create("under").AddImage();
      under.width = 4;
      under.height = 2;
      under.source = "art/halves.svg";
      scene::Object& cover = scene.Create("cover");
      cover.SetLocalRotation(c.rotation);
      scene::Image& image = cover.AddImage();
      image.width = c.width;
      // Ten units are 720 pixels, exactly the height of the screen, so the width, turn, colour and
      // picture alone decide whether the cover hides what is below.
      image.height = 10;
      image.source = c.source;
      image.SetColor({1, 1, 1, c.alpha});
    });
    place.Load("place");
    FrameRenderer frame(*renderer, content.folder());
    frame.Draw(place.scene());
    // One texture means only the cover was rasterised. Two means the picture under it was needed
    // as well.
    EXPECT_EQ(frame.textures().size(), c.hides ? 1U : 2U);
  }
}

TEST_F(FrameRendererTest, AnyScreenShapeGetsBarsAndAnUndistortedPicture) {
  Background();
  Box("square", {}, 2, 2, kRed);
  // The bars take (1000 - 562.5) / 2 = 218.75 pixels each, so y 100 and y 900 both fall inside
  // them.
  const SurfacePtr shot = Shot({}, 1000, 1000);
  // Scale 1000 / 1280; the picture is 562.5 pixels high, centred.
  EXPECT_TRUE(ColorNear(*shot, 500, 100, {0, 0, 0, 255})) << "top bar";
  EXPECT_TRUE(ColorNear(*shot, 500, 900, {0, 0, 0, 255})) << "bottom bar";
  EXPECT_TRUE(ColorNear(*shot, 20, 500, {255, 255, 255, 255}));
  // 72 * 0.78125 is 56.25, cut to 56. Three pixels either way then land clearly inside and outside
  // the square, in both directions if the picture is undistorted.
  const int half = static_cast<int>(72 * 1000.0 / 1280.0);  // the square's half side
  EXPECT_TRUE(ColorNear(*shot, 500 + half - 3, 500 + half - 3, {255, 0, 0, 255}));
  EXPECT_TRUE(ColorNear(*shot, 500 + half + 3, 500, {255, 255, 255, 255}));
}

TEST_F(FrameRendererTest, AdsDrawAboveTheGameAndTheGateAboveTheAds) {
  content.Write("ads/banner.svg",
                "<svg xmlns='http://www.w3.org/2000/svg' width='728' height='90'>"
                "<rect width='728' height='90' fill='#ffff00'/></svg>");
  content.Write("ads/full.svg",
                "<svg xmlns='http://www.w3.org/2000/svg' width='1280' height='720'>"
                "<rect width='1280' height='720' fill='#00ffff'/></svg>");
  Background();
  runtime::Trace trace;
  AdsSettings settings;
  settings.firstAdSeconds = 0.0;
  settings.banner = "ads/banner.svg";
  settings.interstitials = {"ads/full.svg"};
  HouseAds ads(settings, trace);
  ads.ShowBanner();
  // The load time has to pass before the shot, which expects the banner to be on the screen.
  ads.Advance(settings.loadSeconds);

  SurfacePtr shot = Shot({&ads, nullptr});
  EXPECT_TRUE(ColorNear(*shot, 640, 45, {255, 255, 0, 255})) << "banner at the top edge";
  EXPECT_TRUE(ColorNear(*shot, 640, 700, {255, 255, 255, 255})) << "nothing at the bottom edge";
  // A banner 728 pixels wide and centred starts at x 276, so x 100 still shows the background.
  EXPECT_TRUE(ColorNear(*shot, 100, 45, {255, 255, 255, 255})) << "the banner is not full width";

  ads.ShowInterstitial();
  shot = Shot({&ads, nullptr});
  EXPECT_TRUE(ColorNear(*shot, 640, 45, {0, 255, 255, 255})) << "the interstitial hides the banner";
  EXPECT_TRUE(ColorNear(*shot, 640, 700, {0, 255, 255, 255}));
  const int closeX = static_cast<int>(HouseAds::kCloseButton.centerX());
  const int closeY = static_cast<int>(HouseAds::kCloseButton.y + 10);
  EXPECT_TRUE(ColorNear(*shot, closeX, closeY, {0, 255, 255, 255})) << "no close button yet";
  // The same pixel is sampled before and after this wait, so its change from cyan to white comes
  // from the close button appearing.
  ads.Advance(settings.closeButtonSeconds);
  shot = Shot({&ads, nullptr});
  EXPECT_TRUE(ColorNear(*shot, closeX, closeY, {255, 255, 255, 255})) << "its close button";

  ParentalGate gate(1);
  gate.Open();
  shot = Shot({&ads, &gate});
  const SDL_Color dimmed = PixelAt(*shot, 640, 700);
  // The cyan interstitial has green at 255 here without the gate, so a value under 150 shows the
  // gate's shade lies over the ad.
  EXPECT_LT(dimmed.g, 150) << "the gate dims everything under it";
  EXPECT_TRUE(ColorNear(*shot, static_cast<int>(ParentalGate::kPanel.x + 20),
                        static_cast<int>(ParentalGate::kPanel.y + 20), {250, 246, 235, 255}));
}

TEST_F(FrameRendererTest, APictureFarLargerThanTheScreenDrawsWhatTheScreenShows) {
  content.Write("halves.svg", kHalvesSvg);
  // 100,000 px across, turned a little: its left half red, its right half blue.
  scene::Object& huge = Box("huge", {}, 100000.0F / 72, 100000.0F / 72, kWhite);
  // Drawn whole, this picture would need 100,000 * 100,000 * 4 bytes, about 40 GB, so the test can
  // only pass if far less than that is rasterised.
  huge.findImage()->source = "halves.svg";
  huge.SetLocalRotation(2);
  SurfacePtr shot = Shot();
  // The colour boundary passes through the screen's centre, and a turn of 2 degrees moves it only
  // about 12 pixels at the top edge. The wide tolerance still tells red from blue.
  EXPECT_TRUE(ColorNear(*shot, 600, 360, {255, 0, 0, 255}, 40));
  EXPECT_TRUE(ColorNear(*shot, 680, 360, {0, 0, 255, 255}, 40));
  EXPECT_TRUE(ColorNear(*shot, 5, 5, {255, 0, 0, 255}, 40));
}

// Forty sizes of one small picture once cost 2.4 GB, most of it for copies nobody could see.
TEST_F(CachedPicturesTest, AFrameRasterisesNothingOffTheScreenAndHoldsNoMoreThanItsBudget) {
  ASSERT_NE(renderer, nullptr);
  FrameRenderer frame(*renderer, content.folder());
  for (int i = 0; i < 40; ++i) {
    // Far to the left of the screen, turned and large, still nowhere near it.
    Picture("away " + std::to_string(i), {-100.0F - i, 0, 0}, 20.0F + i, 10.0F + i)
        .SetLocalRotation(30);
  }
  frame.Draw(world.scene());
  // The screen's left edge is at about -8.9 units, and even the nearest of these turned pictures
  // ends beyond -88, so none may cost a texture.
  EXPECT_EQ(frame.textures().size(), 0U);
  EXPECT_EQ(frame.textures().bytes(), 0U);
  EXPECT_FALSE(frame.textures().shrank());

  // On the screen, each a size of its own: past the frame's budget the later ones are
  // rasterised smaller, and still draw their picture where they stand.
  constexpr std::size_t kBudget = std::size_t{4} << 20;
  // The limit is 4,194,304 bytes. At full size the first five pictures added below would take
  // 4,224,960, so some have to be made smaller.
  frame.textures().SetFrameBudget(kBudget);
  for (int i = 0; i < 10; ++i)
    Picture("seen " + std::to_string(i), {0, 0, 0}, 10.0F - 0.5F * i, 5.0F - 0.25F * i);
  frame.Draw(world.scene());
  EXPECT_TRUE(frame.textures().shrank());
  EXPECT_LE(frame.textures().bytes(), kBudget);
  // The last and smallest picture lies on top and reaches 198 pixels to each side, so these
  // samples read one of the later pictures. The frame is read straight from the surface the
  // renderer draws into.
  EXPECT_TRUE(ColorNear(*target, 600, 360, {255, 0, 0, 255}, 40));
  EXPECT_TRUE(ColorNear(*target, 680, 360, {0, 0, 255, 255}, 40));

  frame.textures().SetFrameBudget(TextureCache::kFrameBudget);
  frame.Draw(world.scene());
  // The flag describes the latest frame, so it clears once a draw fits, even though the frame
  // before had to shrink.
  EXPECT_FALSE(frame.textures().shrank()) << "within the budget every size is its own";
}

TEST_F(FrameRendererTest, ScreenshotWritesTheFrameAsAPng) {
  Background();
  Box("red", {}, 2, 2, kRed);
  const std::string file = (content.folder() / "shot.png").string();
  ASSERT_TRUE(SaveScreenshot(world.game, content.folder(), file));
  SurfacePtr loaded(IMG_Load(file.c_str()));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->w, 1280);
  EXPECT_EQ(loaded->h, 720);
  // IMG_Load picks the pixel format from the file, so the picture is converted to a fixed 32-bit
  // layout before its pixels are read.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_TRUE(ColorNear(*argb, 640, 360, {255, 0, 0, 255}));
  EXPECT_TRUE(ColorNear(*argb, 10, 10, {255, 255, 255, 255}));
  // A file that cannot be written is reported through the return value.
  EXPECT_FALSE(SaveScreenshot(world.game, content.folder(), "/no/such/folder/shot.png"));
}

}  // namespace
}  // namespace toyroom::app
