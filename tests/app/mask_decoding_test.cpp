#include "app/mask_decoding.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "app/frame_renderer.h"
#include "app/screenshot.h"
#include "app/sdl_owners.h"
#include "runtime/core/pointer_input.h"
#include "support/test_world.h"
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

// Counts what the pointer would have to decode: with masks made from drawn pixels, nothing.
class CountingSource final : public runtime::MaskSource {
 public:
  std::optional<runtime::AlphaMask> Decode(const std::string& source) override {
    asked.push_back(source);
    return std::nullopt;
  }
  std::vector<std::string> asked;
};

// A disc, a ring with a hole, an L with a faint corner, and a PNG with a clear half: the
// shapes a picture's margin, hole and glow take.
constexpr const char* kDisc =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<circle cx='50' cy='50' r='45' fill='#3080ff'/></svg>";
constexpr const char* kRing =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
    "<ellipse cx='100' cy='50' rx='95' ry='45' fill='none' stroke='#ff8000' "
    "stroke-width='30'/></svg>";
constexpr const char* kEll =
    "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='160'>"
    "<rect width='40' height='160' fill='#208020'/><rect y='120' width='120' height='40' "
    "fill='#208020'/><rect x='60' width='60' height='60' fill='#208020' opacity='0.1'/></svg>";

class DrawnMaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content.Write("disc.svg", kDisc);
    content.Write("ring.svg", kRing);
    content.Write("ell.svg", kEll);
    SurfacePtr png(SDL_CreateRGBSurfaceWithFormat(0, 90, 60, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(png);
    SDL_FillRect(png.get(), nullptr, SDL_MapRGBA(png->format, 0, 0, 0, 0));
    SDL_Rect top{0, 0, 90, 30};
    SDL_FillRect(png.get(), &top, SDL_MapRGBA(png->format, 250, 200, 0, 255));
    ASSERT_EQ(IMG_SavePNG(png.get(), (content.folder() / "half.png").string().c_str()), 0);

    decoded = std::make_unique<runtime::PictureMasks>(std::make_shared<PictureMaskSource>(
        std::make_shared<runtime::FolderFiles>(content.folder())));
    drawn = std::make_unique<runtime::PictureMasks>(source);
    screen.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(screen);
    renderer.reset(SDL_CreateSoftwareRenderer(screen.get()));
    ASSERT_TRUE(renderer);
    frame = std::make_unique<FrameRenderer>(*renderer, content.folder());
    frame->textures().WatchPixels(
        [this](const std::string& picture, SDL_Surface& pixels, bool opaque) {
          OfferDrawnMask(*drawn, picture, pixels, opaque);
        });
  }
  void TearDown() override { frame.reset(); }

  // A button of `width` x `height` world units showing `picture`, centred at (x, y).
  scene::Object& Button(const char* name, const char* picture, float x, float y, float width,
                        float height) {
    scene::Object& object = world.Add(name);
    object.SetLocalPosition({x, y, 0});
    scene::Image& image = object.AddImage();
    image.source = picture;
    image.width = width;
    image.height = height;
    object.AddButton();
    return object;
  }

  // What each mask picks at each point: "x,y name/name", "-" for nothing.
  std::vector<std::string> Picks(const std::vector<std::pair<int, int>>& points) {
    std::vector<std::string> picks;
    auto name = [](const scene::Object* object) {
      return object != nullptr ? object->name() : "-";
    };
    for (const auto& [x, y] : points) {
      const auto fx = static_cast<float>(x);
      const auto fy = static_cast<float>(y);
      picks.push_back(std::to_string(x) + "," + std::to_string(y) + " " +
                      name(runtime::PointerInput::Pick(world.scene(), fx, fy, drawn.get())) + "/" +
                      name(runtime::PointerInput::Pick(world.scene(), fx, fy, decoded.get())));
    }
    return picks;
  }
  // How many points of a grid over the screen the two masks pick differently: the two are made
  // at different resolutions, so they may part only on a picture's very edge.
  std::size_t Differences() {
    std::vector<std::pair<int, int>> grid;
    for (int y = 0; y < 720; y += 6) {
      for (int x = 0; x < 1280; x += 6)
        grid.emplace_back(x, y);
    }
    std::size_t differences = 0;
    for (const std::string& pick : Picks(grid)) {
      const std::string names = pick.substr(pick.find(' ') + 1);
      const std::size_t slash = names.find('/');
      if (names.substr(0, slash) != names.substr(slash + 1)) ++differences;
    }
    return differences;
  }

  TempContent content;
  testing::TestWorld world;
  std::shared_ptr<CountingSource> source = std::make_shared<CountingSource>();
  std::unique_ptr<runtime::PictureMasks> decoded;
  std::unique_ptr<runtime::PictureMasks> drawn;
  SurfacePtr screen;
  std::unique_ptr<SDL_Renderer, testing::RendererDeleter> renderer;
  std::unique_ptr<FrameRenderer> frame;
};

TEST_F(DrawnMaskTest, PickingByTheDrawnPixelsTakesWhatPickingByTheDecodedFileTakes) {
  Button("disc", "disc.svg", -5, 2, 3, 3);
  scene::Object& ring = Button("ring", "ring.svg", 0, 2, 5, 2.5F);
  Button("ell", "ell.svg", 5, 1, 2.4F, 3.2F);
  Button("half", "half.png", -4, -3, 4, 2);
  // Stretched out of its own proportions, and drawn smaller than the disc above.
  Button("squashed", "disc.svg", 1, -2.5F, 6, 1.5F);
  frame->Draw(world.scene());
  EXPECT_EQ(drawn->offered(), 4U) << "the disc's mask comes from its larger drawing";
  EXPECT_EQ(Picks({{280, 216},    // the disc's middle
                   {365, 216},    // just inside its rim
                   {380, 116},    // the corner its rectangle leaves clear
                   {640, 216},    // the ring's hole
                   {640, 135},    // its top
                   {469, 216},    // its left side
                   {940, 250},    // the L's upright
                   {1043, 215},   // its faint corner: a glow is clear
                   {1030, 300},   // the space inside the L
                   {1040, 380},   // its foot
                   {352, 540},    // the opaque half of the PNG
                   {352, 620},    // its clear half
                   {712, 540},    // the squashed disc's middle
                   {892, 540},    // near its end
                   {912, 490}}),  // its clear corner
            (std::vector<std::string>{
                "280,216 disc/disc", "365,216 disc/disc", "380,116 -/-", "640,216 -/-",
                "640,135 ring/ring", "469,216 ring/ring", "940,250 ell/ell", "1043,215 -/-",
                "1030,300 -/-", "1040,380 ell/ell", "352,540 half/half", "352,620 -/-",
                "712,540 squashed/squashed", "892,540 squashed/squashed", "912,490 -/-"}));
  EXPECT_LT(Differences(), 120U) << "of 25,560 points";

  // A new state's picture is drawn, so has its mask, before the next touch.
  ring.findImage()->source = "ell.svg";
  ring.SetLocalScale(0.5F);
  frame->Draw(world.scene());
  EXPECT_EQ(Picks({{580, 216}, {690, 185}, {690, 250}, {690, 225}}),
            (std::vector<std::string>{"580,216 ring/ring", "690,185 -/-", "690,250 ring/ring",
                                      "690,225 -/-"}));
  EXPECT_LT(Differences(), 120U) << "of 25,560 points";
  EXPECT_EQ(source->asked, std::vector<std::string>{}) << "no touch decoded a file";
}

}  // namespace
}  // namespace toyroom::app
