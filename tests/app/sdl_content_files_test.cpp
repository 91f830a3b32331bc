/*
 * Checks that SdlContentFiles reads a regular file inside its folder and refuses the rest, each
 * with its own reason. The files are set up on the real disk, because links, pipes and sizes
 * cannot be shown by text alone.
 */
#include "app/sdl_content_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "temp_content.h"

namespace toyroom::app {
namespace {

using runtime::ContentKind;
using runtime::Refusal;
using testing::TempContent;

// The game's reader refuses what the tools' reader refuses, before SDL opens anything.
TEST(SdlContentFilesTest, ReadsRegularFilesInsideTheFolderAndRefusesTheRest) {
  TempContent content;
  content.Write("sounds/ok.wav", "RIFF");
  content.Write("art/big.svg", "<svg/>");
  // One byte over 32 MiB. Growing the file this way needs no such text in memory.
  std::filesystem::resize_file(content.folder() / "art/big.svg", 32 * 1024 * 1024 + 1);
  // Opening a pipe for reading can block until somebody writes, so it has to be refused by its
  // type before it is opened.
  ASSERT_EQ(::mkfifo((content.folder() / "fifo.json").c_str(), 0600), 0);
  TempContent elsewhere;
  elsewhere.Write("secret.json", "{}");
  // The link lies inside the folder but its target does not, and the target decides.
  std::filesystem::create_symlink(elsewhere.folder() / "secret.json",
                                  content.folder() / "link.json");

  const SdlContentFiles files(content.folder());
  EXPECT_EQ(files.Read("sounds/ok.wav", ContentKind::kSound).bytes, "RIFF");
  struct Case {
    const char* file;
    ContentKind kind;
    Refusal refusal;
  };
  const Case cases[] = {
      {"fifo.json", ContentKind::kJson, Refusal::kNotRegular},
      {"art/big.svg", ContentKind::kPicture, Refusal::kTooLarge},
      {"link.json", ContentKind::kJson, Refusal::kOutside},
      {"../secret.json", ContentKind::kJson, Refusal::kOutside},
      {"gone.json", ContentKind::kJson, Refusal::kMissing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const runtime::ContentBytes read = files.Read(c.file, c.kind);
    // A refused read carries no bytes at all, only the reason.
    EXPECT_FALSE(read.bytes);
    EXPECT_EQ(read.refusal, c.refusal);
  }
}

}  // namespace
}  // namespace toyroom::app
