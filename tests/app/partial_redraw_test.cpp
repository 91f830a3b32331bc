// A frame drawn over the last one, only where something changed, must show exactly what a whole
// frame shows, and leave everything else alone.

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/frame_renderer.h"
#include "app/screenshot.h"
#include "app/sdl_owners.h"
#include "support/test_world.h"
#include "temp_content.h"

namespace toyroom::app {
namespace {

using scene::Object;

// Left half red, right half blue, see-through corners: blended, scaled and turned copies.
constexpr const char* kHalvesSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50' viewBox='0 0 100 50'>"
    "<rect x='0' y='0' width='50' height='50' fill='#ff0000'/>"
    "<rect x='50' y='0' width='50' height='50' fill='#0000ff'/>"
    "<circle cx='50' cy='25' r='20' fill='#00ff00' fill-opacity='0.5'/></svg>";
constexpr const char* kDotSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
    "<circle cx='20' cy='20' r='18' fill='#ffaa00'/></svg>";

// Stale pixels planted where nothing changes: a frame that draws only what changed keeps them.
constexpr SDL_Rect kPlanted{1180, 620, 40, 40};
// No picture in the scene uses this magenta, so painting over the square is sure to show in the
// comparison.
constexpr SDL_Color kPlantedColour{255, 0, 255, 255};

// The right and bottom edges are outside: the planted square covers x from 1180 to 1219.
bool Inside(const SDL_Rect& rect, int x, int y) {
  return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
}

// A software renderer draws into `surface`, so the tests can read and change its pixels directly.
// The same FrameRenderer lives through the whole test, which is what makes each Draw after the
// first a redraw over the last frame.
class PartialRedrawTest : public ::testing::Test {
 public:
  PartialRedrawTest() {
    content.Write("art/halves.svg", kHalvesSvg);
    content.Write("art/dot.svg", kDotSvg);
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    frame = std::make_unique<FrameRenderer>(*renderer, content.folder());

    // At 72 pixels to a unit, 1280 / 72 by 10 units is the full 1280 by 720 frame.
    Picture("backdrop", "", {0, 0, 0}, 1280.0F / 72, 10.0F).findImage()->SetColor({1, 1, 0.9F, 1});
    Picture("halves", "art/halves.svg", {-5, 1, 0}, 3.1F, 1.55F);
    Picture("turned", "art/halves.svg", {-2, -1, 0}, 2.3F, 1.2F).SetLocalRotation(17);
    Picture("dot", "art/dot.svg", {-4, -2, 0}, 1.05F, 1.05F);
    Picture("faint", "art/dot.svg", {-1, 2, 0}, 1.3F, 1.3F).findImage()->SetColor({1, 1, 1, 0.4F});
    Picture("plain", "", {3, -2, 0}, 1.5F, 0.7F).findImage()->SetColor({0.2F, 0.6F, 0.3F, 0.7F});
    // Inactive from the start, so that a later case can show it for the first time.
    Object& hidden = Picture("hidden", "art/dot.svg", {1, 0, 0}, 1, 1);
    hidden.SetActive(false);
  }
  ~PartialRedrawTest() override {
    // The renderer's textures go before the renderer does.
    frame.reset();
  }

  // An empty source makes a plain rectangle in the image's colour. Names must differ, as Find
  // looks the objects up by them.
  Object& Picture(std::string name, std::string source, scene::Vec3 at, float width, float height) {
    Object& object = world.Add(std::move(name));
    object.SetLocalPosition(at);
    scene::Image& image = object.AddImage();
    image.source = std::move(source);
    image.width = width;
    image.height = height;
    return object;
  }
  // The result is dereferenced unchecked, so the path must name an object in the scene.
  Object& Find(const char* path) { return *world.scene().FindPath(path); }

  void Draw() {
    frame->Draw(world.scene());
    // SDL queues drawing commands. Without the flush the surface could still lack this frame when
    // it is read, or the queue could run later and paint over planted pixels.
    SDL_RenderFlush(renderer.get());
  }
  void Plant() {
    const SDL_Color c = kPlantedColour;
    // Written straight into the surface, behind the renderer's back, so nothing tells the
    // FrameRenderer that these pixels changed.
    SDL_FillRect(surface.get(), &kPlanted, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
  }
  // The pixels that differ from a whole frame drawn afresh, outside the planted square, and
  // whether that square kept its stale pixels.
  struct Compared {
    int differing = 0;
    std::string first;
    bool plantedKept = true;
  };
  Compared CompareWithWholeFrame() {
    // The reference is made from the same scene and art but on a surface of its own, so it carries
    // nothing over from earlier frames.
    SurfacePtr whole = RenderOffscreen(world.scene(), content.folder());
    Compared compared;
    for (int y = 0; y < 720; ++y) {
      for (int x = 0; x < 1280; ++x) {
        const SDL_Color got = PixelAt(*surface, x, y);
        if (Inside(kPlanted, x, y)) {
          const SDL_Color c = kPlantedColour;
          // One changed pixel is enough to clear the flag. Alpha is left out here and in the
          // comparison below.
          if (got.r != c.r || got.g != c.g || got.b != c.b) compared.plantedKept = false;
          continue;
        }
        const SDL_Color want = PixelAt(*whole, x, y);
        if (got.r == want.r && got.g == want.g && got.b == want.b) continue;
        // The count is tested before it goes up, so only the first difference, going row by row
        // from the top, is written down.
        if (compared.differing++ == 0) {
          compared.first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
      }
    }
    return compared;
  }

  testing::TempContent content;
  testing::TestWorld world;
  SurfacePtr surface;
  // Declared after `surface` so that it is destroyed before the surface it draws into.
  std::unique_ptr<SDL_Renderer, testing::RendererDeleter> renderer;
  std::unique_ptr<FrameRenderer> frame;
};

TEST_F(PartialRedrawTest, WhatChangedIsDrawnAsAWholeFrameWouldDrawItAndNothingElse) {
  struct Case {
    const char* name;
    std::function<void(PartialRedrawTest&)> change;
    bool whole;  // the frame is drawn whole: the planted pixels go
  };
  // The cases build on each other, as the scene is not reset: "another picture" changes the object
  // that "shown" has just made visible. Moving or removing a case changes what the later ones
  // test.
  const Case cases[] = {
      {"nothing", [](auto&) {}, false},
      {"moved",
       [](auto& t) {
         t.Find("/halves").SetLocalPosition({-4.6F, 0.7F, 0});
       },
       false},
      {"turned", [](auto& t) { t.Find("/turned").SetLocalRotation(-31); }, false},
      {"scaled", [](auto& t) { t.Find("/dot").SetLocalScale(1.6F); }, false},
      {"tinted",
       [](auto& t) {
         t.Find("/faint").findImage()->SetColor({1, 0.5F, 1, 0.8F});
       },
       false},
      {"a plain colour moved",
       [](auto& t) {
         t.Find("/plain").SetLocalPosition({2.6F, -1.7F, 0});
       },
       false},
      {"a plain colour turned", [](auto& t) { t.Find("/plain").SetLocalRotation(12); }, false},
      {"hidden", [](auto& t) { t.Find("/dot").SetActive(false); }, false},
      {"shown", [](auto& t) { t.Find("/hidden").SetActive(true); }, false},
      {"another picture", [](auto& t) { t.Find("/hidden").findImage()->source = "art/halves.svg"; },
       false},
      {"under another, a move",
       [](auto& t) {
         // This is where "turned" stands, so the two overlap and the redraw has to keep their
         // order.
         t.Find("/halves").SetLocalPosition({-2, -1, 0});
       },
       false},
      {"brought to the front", [](auto& t) { t.Find("/halves").BringToFront(); }, true},
  };
  // The first frame has nothing to build on, so it is drawn before any pixels are planted.
  Draw();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Planted anew for each case and always before the draw, since a whole frame wipes the square.
    Plant();
    c.change(*this);
    Draw();
    const Compared compared = CompareWithWholeFrame();
    EXPECT_EQ(compared.differing, 0)
        << "pixels unlike a whole frame, the first at " << compared.first;
    // Checks both ways: a partial redraw must leave the square alone, and a whole one must paint
    // over it.
    EXPECT_EQ(compared.plantedKept, !c.whole);
  }
}

TEST_F(PartialRedrawTest, ANewSizeOrAnInvalidatedFrameIsDrawnWhole) {
  Draw();
  Plant();
  // Nothing in the scene has changed since the last draw, so only this call can cause the square
  // to be repainted.
  frame->Invalidate();
  Draw();
  EXPECT_FALSE(CompareWithWholeFrame().plantedKept) << "invalidated";

  // The whole frame above painted over the square, so it has to be planted again.
  Plant();
  frame->ForgetPictures();
  Draw();
  EXPECT_FALSE(CompareWithWholeFrame().plantedKept) << "pictures forgotten (a lost device)";
}

}  // namespace
}  // namespace toyroom::app
