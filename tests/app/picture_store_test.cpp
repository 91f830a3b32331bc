#include "app/picture_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "app/screenshot.h"
#include "app/texture_cache.h"
#include "temp_content.h"

namespace toyroom::app {
namespace {

namespace fs = std::filesystem;
using testing::TempContent;

SurfacePtr Filled(int width, int height, SDL_Color color) {
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(surface.get(), nullptr,
               SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
  return surface;
}

TEST(PictureStoreTest, KeptPixelsAreFoundByALaterRunAndOnlyUnderTheirKey) {
  TempContent folder;
  const SurfacePtr kept = Filled(5, 3, {10, 20, 30, 128});
  FolderPictureStore(folder.folder() / "pictures").Keep("a", *kept, false);
  FolderPictureStore(folder.folder() / "pictures").Keep("b", *Filled(2, 2, {0, 0, 0, 255}), true);

  FolderPictureStore later(folder.folder() / "pictures");
  const PictureStore::Picture found = later.Find("a");
  ASSERT_TRUE(found.pixels);
  EXPECT_EQ(found.pixels->w, 5);
  EXPECT_EQ(found.pixels->h, 3);
  EXPECT_FALSE(found.opaque);
  const SDL_Color pixel = PixelAt(*found.pixels, 4, 2);
  EXPECT_EQ((std::array<int, 4>{pixel.r, pixel.g, pixel.b, pixel.a}),
            (std::array<int, 4>{10, 20, 30, 128}));
  EXPECT_TRUE(later.Find("b").opaque);
  EXPECT_FALSE(later.Find("c").pixels);

  EXPECT_NE(PictureKey("<svg/>", 8, 8), PictureKey("<svg />", 8, 8)) << "other bytes";
  EXPECT_NE(PictureKey("<svg/>", 8, 8), PictureKey("<svg/>", 8, 16)) << "another size";
}

TEST(PictureStoreTest, ADamagedFileIsIgnored) {
  TempContent folder;
  FolderPictureStore store(folder.folder());
  const SurfacePtr kept = Filled(4, 4, {255, 0, 0, 255});
  store.Keep("good", *kept, true);
  std::string bytes;
  {
    std::ifstream in(folder.folder() / "good.pixels", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::map<std::string, std::string> damaged = {
      {"empty", ""},
      {"short", bytes.substr(0, bytes.size() - 1)},
      {"longer", bytes + "x"},
      {"other magic", "X" + bytes.substr(1)},
      {"huge size",
       bytes.substr(0, 8) + std::string("\xff\xff\xff\x7f\xff\xff\xff\x7f", 8) + bytes.substr(16)},
  };
  for (const auto& [name, text] : damaged) {
    SCOPED_TRACE(name);
    folder.Write(name + ".pixels", text);
    EXPECT_FALSE(store.Find(name).pixels);
  }
  EXPECT_TRUE(store.Find("good").pixels);
}

TEST(PictureStoreTest, PastTheBudgetTheFilesWrittenLongestAgoGo) {
  TempContent folder;
  // Three 16 x 16 pictures of 1 KB each and a header; two fit.
  FolderPictureStore store(folder.folder(), 2 * (16 * 16 * 4 + 64));
  const SurfacePtr picture = Filled(16, 16, {0, 0, 255, 255});
  for (const char* key : {"first", "second", "third"}) {
    store.Keep(key, *picture, true);
    // File times must differ for "longest ago" to mean something.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_FALSE(store.Find("first").pixels);
  EXPECT_TRUE(store.Find("second").pixels);
  EXPECT_TRUE(store.Find("third").pixels);
}

// Remembers what the cache asked, and hands out `given` for every key it holds.
class RecordingStore final : public PictureStore {
 public:
  Picture Find(const std::string& key) override {
    ++finds;
    if (!held.contains(key)) return {};
    return {Filled(288, 144, given), held[key]};
  }
  void Keep(const std::string& key, SDL_Surface& /*pixels*/, bool opaque) override {
    held[key] = opaque;
  }

  std::map<std::string, bool> held;
  SDL_Color given{0, 255, 0, 255};
  int finds = 0;
};

TEST(PictureStoreTest, TheCacheRasterisesAPictureOnlyWhenTheStoreHasNone) {
  TempContent content;
  const std::string red =
      "<svg xmlns='http://www.w3.org/2000/svg' width='2' height='1'>"
      "<rect width='2' height='1' fill='#ff0000'/></svg>";
  content.Write("art/red.svg", red);
  SurfacePtr target = Filled(288, 144, {0, 0, 0, 255});
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  ASSERT_NE(renderer, nullptr);
  RecordingStore store;
  auto draw = [&] {
    TextureCache cache(*renderer, content.folder(), TextureCache::kDefaultBudget, {}, &store);
    cache.BeginFrame();
    SDL_Texture* texture = cache.Get("art/red.svg", 288, 144);
    ASSERT_NE(texture, nullptr);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(renderer);
  };
  draw();
  EXPECT_EQ(store.held, (std::map<std::string, bool>{{PictureKey(red, 288, 144), true}}))
      << "rasterised, then kept as opaque";
  EXPECT_EQ(PixelAt(*target, 144, 72).r, 255) << "the SVG's own red";
  draw();
  EXPECT_EQ(store.finds, 2);
  EXPECT_EQ(PixelAt(*target, 144, 72).g, 255) << "a later run draws the stored pixels";
  SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace toyroom::app
