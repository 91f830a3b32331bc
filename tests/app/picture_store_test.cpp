/*
 * Checks that rasterised pictures kept on disk come back in a later run, and that a file which is
 * not exactly what was written counts as a miss. A store object stands for one run: tests write
 * through one FolderPictureStore, then read the folder through another or change its files in
 * between. The fixture repeats this with real SVGs and compares whole renders with an undamaged
 * one. The last test puts an in-memory store behind the texture cache, to see when it asks and
 * when it keeps.
 */
#include "app/picture_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "app/screenshot.h"
#include "app/temp_content.h"
#include "app/test_pictures.h"
#include "app/texture_cache.h"
#include "support/test_world.h"

namespace toyroom::app {
namespace {

namespace fs = std::filesystem;
using testing::Filled;
using testing::TempContent;

TEST(PictureStoreTest, KeptPixelsAreFoundByALaterRunAndOnlyUnderTheirKey) {
  TempContent folder;
  const SurfacePtr kept = Filled(5, 3, {10, 20, 30, 128});
  // Both stores are temporaries, gone at the end of their statement, so what the later store finds
  // can come only from the folder.
  FolderPictureStore(folder.folder() / "pictures").Keep("a", *kept, false);
  FolderPictureStore(folder.folder() / "pictures").Keep("b", *Filled(2, 2, {0, 0, 0, 255}), true);

  FolderPictureStore later(folder.folder() / "pictures");
  const PictureStore::Picture found = later.Find("a");
  ASSERT_TRUE(found.pixels);
  EXPECT_EQ(found.pixels->w, 5);
  EXPECT_EQ(found.pixels->h, 3);
  EXPECT_FALSE(found.opaque);
  // (4, 2) is the last pixel of a 5 x 3 picture, where a wrong row length or a lost end would
  // show. The colour must come back unscaled although its alpha is 128.
  EXPECT_EQ(testing::Rgba(PixelAt(*found.pixels, 4, 2)), (std::array<int, 4>{10, 20, 30, 128}));
  EXPECT_TRUE(later.Find("b").opaque);
  EXPECT_FALSE(later.Find("c").pixels);

  // Both texts describe the same drawing. The key follows the bytes, so even a space makes another
  // picture.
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
  // Bytes 8 to 15 of a file hold its two sides, 32 bits each. The last case sets both to
  // 0x7fffffff, whose product is far beyond 32 bits. The literal is given its length of 8 so that
  // exactly those bytes are replaced and the rest keeps its place.
  const std::map<std::string, std::string> damaged = {
      {"empty", ""},
      {"short", bytes.substr(0, bytes.size() - 1)},
      {"longer", bytes + "x"},
      {"other magic", "X" + bytes.substr(1)},
      {"huge size",
       bytes.substr(0, 8) + std::string("\xff\xff\xff\x7f\xff\xff\xff\x7f", 8) + bytes.substr(16)},
  };
  // The files are put in place past Keep, while the store is in use, so Find has to judge what is
  // on disk at that moment.
  for (const auto& [name, text] : damaged) {
    SCOPED_TRACE(name);
    folder.Write(name + ".pixels", text);
    EXPECT_FALSE(store.Find(name).pixels);
  }
  // The misses before this must not cost an intact neighbour its file.
  EXPECT_TRUE(store.Find("good").pixels);
}

TEST(PictureStoreTest, PastTheBudgetTheFilesWrittenLongestAgoGo) {
  TempContent folder;
  // Three 16 x 16 pictures of 1 KB each and a header; two fit.
  FolderPictureStore store(folder.folder(), 2 * (16 * 16 * 4 + 64));
  // The budget is 2 * (1024 + 64) = 2176 bytes. Three pictures need 3072 for their pixels alone,
  // so the third Keep has to drop one.
  const SurfacePtr picture = Filled(16, 16, {0, 0, 255, 255});
  for (const char* key : {"first", "second", "third"})
    store.Keep(key, *picture, true);
  EXPECT_FALSE(store.Find("first").pixels);
  EXPECT_TRUE(store.Find("second").pixels);
  EXPECT_TRUE(store.Find("third").pixels);

  // A later run goes on counting where this one stopped, whatever the files' dates say: dated
  // a century ahead, "second" is still the oldest.
  const auto future = fs::file_time_type::clock::now() + std::chrono::hours(24 * 365 * 100);
  // Going by dates, "third" would now be the older of the two and would go. The order has to come
  // from what the store itself recorded.
  fs::last_write_time(folder.folder() / "second.pixels", future);
  FolderPictureStore later(folder.folder(), 2 * (16 * 16 * 4 + 64));
  later.Keep("fourth", *picture, true);
  EXPECT_FALSE(later.Find("second").pixels);
  EXPECT_TRUE(later.Find("third").pixels);
  EXPECT_TRUE(later.Find("fourth").pixels);
  EXPECT_LE(later.bytes(), 2 * (16 * 16 * 4 + 64));
}

// Three pictures, none square (so that swapped sides show), drawn the way a later run draws
// them from a store that something else has written into.
class DamagedStoreTest : public ::testing::Test {
 protected:
  DamagedStoreTest() {
    const std::pair<const char*, const char*> pictures[] = {
        {"art/halves.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'>"
         "<rect width='50' height='50' fill='#ff0000'/>"
         "<rect x='50' width='50' height='50' fill='#0000ff'/></svg>"},
        {"art/ring.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='90'>"
         "<circle cx='30' cy='45' r='25' fill='none' stroke='#00aa00' stroke-width='8'/></svg>"},
        {"art/stripes.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='40'>"
         "<rect width='80' height='40' fill='#ffee00'/>"
         "<rect y='10' width='80' height='10' fill='#553300'/></svg>"},
    };
    // The pictures stand at x = -6, -2 and 2. Being 3 wide and 4 apart, they leave a gap of 1, so
    // none covers another and a fault in any of them can show.
    float x = -6.0F;
    for (const auto& [path, svg] : pictures) {
      content.Write(path, svg);
      scene::Object& object = world.Add(path);
      object.SetLocalPosition({x, 0.0F, 0.0F});
      scene::Image& image = object.AddImage();
      image.source = path;
      image.width = 3.0F;
      image.height = 2.0F;
      x += 4.0F;
    }
  }

  // Renders the scene as a fresh run would: the store is new on each call, so only the folder
  // carries pixels from one shot to the next.
  SurfacePtr Shot(const fs::path& folder) {
    FolderPictureStore store(folder);
    return RenderOffscreen(world.scene(), content.folder(), {}, 320, 180, &store);
  }

  // A directory is listed in no set order, so the paths are sorted: files[i] then names the same
  // picture in each folder, which the damage and the later comparison rely on.
  std::vector<fs::path> Files(const fs::path& folder) const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
      files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  }

  // Returns the whole file, or an empty string when it cannot be opened.
  static std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Overwrites the file in place. The stream is a temporary, so it is closed, and its bytes are
  // written out, before the caller goes on.
  static void Put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  TempContent content;
  testing::TestWorld world;
};

// Pixels that differ between two shots of one size.
int Differing(const SDL_Surface& a, const SDL_Surface& b) {
  // Alpha is left out, as is any check of the sizes: b must be at least as large as a, whose sides
  // bound the loops.
  int differing = 0;
  for (int y = 0; y < a.h; ++y) {
    for (int x = 0; x < a.w; ++x) {
      const SDL_Color p = PixelAt(a, x, y);
      const SDL_Color q = PixelAt(b, x, y);
      if (p.r != q.r || p.g != q.g || p.b != q.b) ++differing;
    }
  }
  return differing;
}

TEST_F(DamagedStoreTest, EveryKindOfDamageIsAMissThatIsRemovedAndMadeAgain) {
  const fs::path cleanFolder = content.folder() / "clean";
  const SurfacePtr clean = Shot(cleanFolder);
  ASSERT_TRUE(clean);
  ASSERT_EQ(Files(cleanFolder).size(), 3U);
  // This second shot finds the folder filled. It has to equal the first before a difference
  // further down can be blamed on damage.
  ASSERT_EQ(Differing(*clean, *Shot(cleanFolder)), 0) << "the stored pixels draw the same";

  using Damage = std::function<void(const std::vector<fs::path>& files)>;
  const std::pair<const char*, Damage> damages[] = {
      {"pixel bytes flipped",
       [](const std::vector<fs::path>& files) {
         // Inverts 64 bytes from the middle on. The length and the header stay as they were, so
         // neither gives the damage away.
         for (const fs::path& file : files) {
           std::string bytes = Bytes(file);
           for (std::size_t at = bytes.size() / 2; at < bytes.size() / 2 + 64; ++at)
             bytes[at] = static_cast<char>(~bytes[at]);
           Put(file, bytes);
         }
       }},
      {"each file a hard link to the next picture's",
       [](const std::vector<fs::path>& files) {
         // Turns the files round by one: name 0 ends up with picture 1, name 1 with picture 2 and
         // name 2 with picture 0. Each is a complete file under the wrong name. The first is set
         // aside so that its content survives until the end, and its spare name is removed because
         // the folder must list the same three paths afterwards.
         const fs::path first = files[0].string() + ".first";
         fs::rename(files[0], first);
         for (std::size_t i = 0; i + 1 < files.size(); ++i) {
           fs::remove(files[i]);
           fs::create_hard_link(files[i + 1], files[i]);
         }
         fs::remove(files.back());
         fs::create_hard_link(first, files.back());
         fs::remove(first);
       }},
      {"each file a symbolic link to another picture's, or to /dev/zero",
       [](const std::vector<fs::path>& files) {
         // The first link leads to a complete file of another picture, the last to a device that
         // never reaches an end, so reading until the end would not return.
         fs::remove(files[0]);
         fs::create_symlink(files[1], files[0]);
         fs::remove(files[2]);
         fs::create_symlink("/dev/zero", files[2]);
       }},
      {"sides swapped in a header of the right size",
       [](const std::vector<fs::path>& files) {
         for (const fs::path& file : files) {
           std::string bytes = Bytes(file);
           // Swaps bytes 8 to 11 with 12 to 15, width with height. Their product is unchanged, so
           // the file size still fits the header.
           std::swap_ranges(bytes.begin() + 8, bytes.begin() + 12, bytes.begin() + 12);
           Put(file, bytes);
         }
       }},
      {"truncated, to nothing or half",
       [](const std::vector<fs::path>& files) {
         // Nothing at all, half a file, and a file just one byte short, which only an exact size
         // check tells from a whole one.
         fs::resize_file(files[0], 0);
         fs::resize_file(files[1], fs::file_size(files[1]) / 2);
         fs::resize_file(files[2], fs::file_size(files[2]) - 1);
       }},
      {"a FIFO and folders in place of files",
       [](const std::vector<fs::path>& files) {
         // Opening a FIFO to read normally blocks until someone writes, so a plain open would hang
         // here. Of the two folders one has content, which a simple remove refuses to delete.
         fs::remove(files[0]);
         ASSERT_EQ(::mkfifo(files[0].c_str(), 0644), 0);
         fs::remove(files[1]);
         fs::create_directories(files[1] / "inside");
         fs::remove(files[2]);
         fs::create_directory(files[2]);
       }},
      {"a huge size claimed, over a file of that size or not",
       [](const std::vector<fs::path>& files) {
         for (const fs::path& file : files) {
           std::string bytes = Bytes(file);
           const std::uint32_t sides[2] = {8192, 8192};
           std::memcpy(bytes.data() + 8, sides, sizeof sides);
           Put(file, bytes);
         }
         // Sparse: it costs no disk, and a reader that believed it would fill 256 MB.
         fs::resize_file(files[0], 40 + 64 + std::uintmax_t{8192} * 8192 * 4);
         // The second file claims 4096 x 4096, 64 MB of pixels, but stays small. The third keeps
         // its claim of 8192 x 8192, also without the bytes for it.
         std::string bytes = Bytes(files[1]);
         const std::uint32_t sides[2] = {4096, 4096};
         std::memcpy(bytes.data() + 8, sides, sizeof sides);
         Put(files[1], bytes);
       }},
      {"dated a century ahead",
       [](const std::vector<fs::path>& files) {
         // Here the contents stay whole; only the dates are out of line.
         for (const fs::path& file : files) {
           fs::last_write_time(
               file, fs::file_time_type::clock::now() + std::chrono::hours(24 * 365 * 100));
         }
       }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // Each kind of damage gets its own folder, filled by a first shot, so nothing carries over
    // from the case before.
    TempContent run;
    const fs::path folder = run.folder() / "pictures";
    ASSERT_EQ(Differing(*clean, *Shot(folder)), 0);
    const std::vector<fs::path> files = Files(folder);
    ASSERT_EQ(files.size(), 3U);
    damage(files);
    // The first run has to draw correctly in spite of the damage; the second reads what the first
    // left behind.
    EXPECT_EQ(Differing(*clean, *Shot(folder)), 0) << "the run after the damage";
    EXPECT_EQ(Differing(*clean, *Shot(folder)), 0) << "the run after that";
    // What failed was made again: three regular files, each as a clean run writes it.
    ASSERT_EQ(Files(folder), files);
    for (std::size_t i = 0; i < files.size(); ++i) {
      // symlink_status does not follow links, so a link left in place fails here even if it leads
      // to a regular file.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(files[i]))) << files[i];
      // The count of writes in the header differs; the key and the pixels do not.
      EXPECT_TRUE(Bytes(files[i]).substr(40) == Bytes(Files(cleanFolder)[i]).substr(40))
          << files[i];
    }
  }
}

TEST(PictureStoreTest, TheFirstWriteSweepsWhatStoppedRunsLeftAndAFolderGivesWayToAFile) {
  TempContent folder;
  folder.Write("a.pixels.4242.partial", "half a picture");
  // Writing a file below it makes "b.pixels" a folder with content, at the path where the picture
  // "b" would lie.
  folder.Write("b.pixels/inside", "x");
  folder.Write("notes.txt", "not the store's");
  FolderPictureStore store(folder.folder());
  EXPECT_FALSE(store.Find("b").pixels);
  EXPECT_FALSE(fs::exists(folder.folder() / "b.pixels")) << "a miss, removed";
  fs::create_directories(folder.folder() / "c.pixels");
  // The first Keep has two things to do: clear the leftover partial file, and put a file where a
  // folder stands.
  store.Keep("c", *Filled(2, 2, {1, 2, 3, 255}), true);
  EXPECT_FALSE(fs::exists(folder.folder() / "a.pixels.4242.partial"));
  EXPECT_TRUE(fs::exists(folder.folder() / "notes.txt"));
  ASSERT_TRUE(store.Find("c").pixels);
  EXPECT_EQ(PixelAt(*store.Find("c").pixels, 1, 1).b, 3);
}

TEST(PictureStoreTest, StoredPicturesAreCheckedInMemoryAsOnDisk) {
  TempContent folder;
  FolderPictureStore(folder.folder()).Keep("key", *Filled(3, 2, {9, 8, 7, 255}), true);
  std::ifstream in(folder.folder() / "key.pixels", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(StoredPictureFault(bytes, "key"), std::nullopt);
  // "own" is as long as "key", so the sizes still add up and only the key itself tells the files
  // apart.
  EXPECT_EQ(StoredPictureFault(bytes, "own"), "another picture's file");
  EXPECT_EQ(StoredPictureFault(bytes.substr(0, 50), "key"),
            "a file size other than its header claims");
  std::string flipped = bytes;
  // One bit of the last byte changes while key and size stay right, which leaves the checksum as
  // the only witness.
  flipped.back() ^= 1;
  EXPECT_EQ(StoredPictureFault(flipped, "key"), "its checksum does not match");
}

// Remembers what the cache asked, and hands out `given` for every key it holds.
class RecordingStore final : public PictureStore {
 public:
  Picture Find(const std::string& key) override {
    ++finds;
    if (!held.contains(key)) return {};
    // The pixels are made up, not those that were kept: a green result proves that the cache drew
    // what the store gave it. The size is the one the test asks for.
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
  const std::string red = testing::PlainSvg("#ff0000");
  content.Write("art/red.svg", red);
  SurfacePtr target = Filled(288, 144, {0, 0, 0, 255});
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  ASSERT_NE(renderer, nullptr);
  RecordingStore store;
  auto draw = [&] {
    // A new cache for each call holds no textures from the last one, so the second draw has to
    // turn to the store.
    TextureCache cache(*renderer, content.folder(), TextureCache::kDefaultBudget, {}, &store);
    cache.BeginFrame();
    SDL_Texture* texture = cache.Get("art/red.svg", 288, 144);
    ASSERT_NE(texture, nullptr);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    // SDL may queue drawing commands. The flush carries them out before the test reads the target
    // surface directly.
    SDL_RenderFlush(renderer);
  };
  draw();
  EXPECT_EQ(store.held, (std::map<std::string, bool>{{PictureKey(red, 288, 144), true}}))
      << "rasterised, then kept as opaque";
  EXPECT_EQ(PixelAt(*target, 144, 72).r, 255) << "the SVG's own red";
  draw();
  // One question per draw: the first found nothing and led to a Keep, the second was answered.
  EXPECT_EQ(store.finds, 2);
  EXPECT_EQ(PixelAt(*target, 144, 72).g, 255) << "a later run draws the stored pixels";
  SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace toyroom::app
