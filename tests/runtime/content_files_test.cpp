// Reading content files: only regular files inside the folder, each within its kind's size
// limit, every refusal one line naming the file.

#include "runtime/content/content_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "runtime/content/content.h"

namespace toyroom::testing {
namespace {

namespace fs = std::filesystem;

// A small content folder: a scene with a prefab instance, an animated picture and a sound.
class ContentFilesTest : public ::testing::Test {
 protected:
  ContentFilesTest() {
    std::random_device random;
    folder_ = fs::temp_directory_path() / ("toyroom-files-" + std::to_string(random()));
    Write("app.json",
          R"({"firstScene": "a", "scenes": {"a": "a.json"}, "ads": {"enabled": false}})");
    Write("a.json", R"({"objects": [
        {"name": "toy", "image": {"src": "art/toy.png"}, "animator": {"controller": "anim/c.json"},
         "sound": {"clip": "sounds/s.wav"}},
        {"prefab": "prefabs/p.json"}]})");
    Write("prefabs/p.json", R"({"name": "hat"})");
    Write("anim/c.json", R"({"states": {"s": {"tracks": []}}, "defaultState": "s"})");
    Write("art/toy.png", "png");
    Write("sounds/s.wav", "wav");
  }
  ~ContentFilesTest() override { fs::remove_all(folder_); }

  void Write(const std::string& relative, const std::string& text) const {
    fs::create_directories((folder_ / relative).parent_path());
    std::ofstream(folder_ / relative, std::ios::binary) << text;
  }
  // Everything the checker says of the folder, without decoding pictures and sounds.
  std::vector<std::string> Problems() const {
    runtime::Content content = runtime::Content::Load(folder_);
    if (content.problems().empty()) content.CheckFiles();
    return content.problems();
  }
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

TEST_F(ContentFilesTest, ReadsTheShippedKindsAndRefusesEscapesByTheirText) {
  EXPECT_EQ(Problems(), std::vector<std::string>{});
  const runtime::FolderFiles files(folder());
  EXPECT_EQ(files.Read("prefabs/p.json", runtime::ContentKind::kJson).bytes, R"({"name": "hat"})");
  for (const char* escape : {"../a.json", "/etc/hostname", "", "anim/../../a.json"}) {
    SCOPED_TRACE(escape);
    const runtime::ContentBytes read = files.Read(escape, runtime::ContentKind::kJson);
    EXPECT_FALSE(read.bytes);
    EXPECT_EQ(read.refusal, runtime::Refusal::kOutside);
  }
  EXPECT_EQ(files.Read("gone.json", runtime::ContentKind::kJson).refusal,
            runtime::Refusal::kMissing);
}

// A FIFO would block the reader forever and a huge file would be held whole in memory: each
// is refused before it is opened, in one line that names it.
TEST_F(ContentFilesTest, SpecialAndOversizedFilesAreRefusedWithOneLine) {
  enum class Make { kFifo, kLarge, kLinkOut };
  struct Case {
    const char* file;
    Make make;
    std::uint64_t size;  // kLarge: the file's size
    std::string line;    // the one problem; DIR stands for the folder
  };
  constexpr std::uint64_t kMB = 1024 * 1024;
  const Case cases[] = {
      {"app.json", Make::kFifo, 0, "DIR/app.json: not a regular file"},
      {"app.json", Make::kLarge, 16 * kMB + 1,
       "DIR/app.json: larger than 16 MB, the most a JSON file may be"},
      {"a.json", Make::kFifo, 0, "app.json:1:32: -: scenes.a: \"a.json\": not a regular file"},
      {"prefabs/p.json", Make::kFifo, 0, "prefabs/p.json:1:1: -: -: not a regular file"},
      {"prefabs/p.json", Make::kLarge, 17 * kMB,
       "prefabs/p.json:1:1: -: -: larger than 16 MB, the most a JSON file may be"},
      {"anim/c.json", Make::kFifo, 0,
       "a.json:2:71: /toy: animator.controller: \"anim/c.json\": not a regular file"},
      {"art/toy.png", Make::kLarge, 33 * kMB,
       "a.json:2:35: /toy: image.src: \"art/toy.png\": larger than 32 MB, the most a picture may "
       "be"},
      {"sounds/s.wav", Make::kFifo, 0,
       "a.json:3:20: /toy: sound.clip: \"sounds/s.wav\": not a regular file"},
      {"sounds/s.wav", Make::kLinkOut, 0,
       "a.json:3:20: /toy: sound.clip: path \"sounds/s.wav\" leaves the content folder"},
  };
  const fs::path outside = folder().string() + "-outside.wav";
  std::ofstream(outside) << "wav";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path path = folder() / c.file;
    const fs::path kept = path.string() + ".kept";
    fs::rename(path, kept);
    switch (c.make) {
      case Make::kFifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
      case Make::kLarge:
        std::ofstream(path).put('{');
        fs::resize_file(path, c.size);  // sparse: nothing is written
        break;
      case Make::kLinkOut:
        fs::create_symlink(outside, path);
        break;
    }
    std::string line = c.line;
    if (line.starts_with("DIR/")) line = (folder() / line.substr(4)).string();
    EXPECT_EQ(Problems(), std::vector<std::string>{line});
    fs::remove(path);
    fs::rename(kept, path);
  }
  fs::remove(outside);
}

// A file read whole that is not content (an event script) is held to the largest content
// limit: an endless one is refused, not read until the memory runs out.
TEST_F(ContentFilesTest, AFileReadWholeStopsAtTheLargestContentLimit) {
  const runtime::ContentBytes small = runtime::ReadFile(folder() / "prefabs" / "p.json");
  EXPECT_EQ(small.bytes, R"({"name": "hat"})");
  EXPECT_EQ(runtime::ReadFile(folder() / "gone.txt").refusal, runtime::Refusal::kMissing);
  const std::uint64_t limit = runtime::SizeLimit(runtime::ContentKind::kSound);
  const fs::path full = folder() / "full.txt";
  std::ofstream(full).put('x');
  fs::resize_file(full, limit);  // sparse: nothing is written
  EXPECT_EQ(runtime::ReadFile(full).bytes.value_or("").size(), limit);
  fs::remove(full);
  const runtime::ContentBytes endless = runtime::ReadFile("/dev/zero");
  EXPECT_FALSE(endless.bytes);
  EXPECT_EQ(endless.refusal, runtime::Refusal::kTooLarge);
  EXPECT_EQ(endless.fault,
            "larger than " + std::to_string(limit >> 20) + " MB, the most a file is read whole");
}

}  // namespace
}  // namespace toyroom::testing
