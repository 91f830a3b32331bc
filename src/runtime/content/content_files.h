#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/content/prefabs.h"

namespace toyroom::runtime {

// What a content file is read as. Each kind has its own size limit.
// kSound stays last: the limits table is checked against it.
enum class ContentKind : std::uint8_t { kJson, kPicture, kSound };

// The largest file of `kind` that is read, in bytes: far above anything a place needs, low
// enough that a padded or runaway file is refused before it is held in memory.
std::uint64_t SizeLimit(ContentKind kind);

// Why a content file gave no bytes.
enum class Refusal : std::uint8_t { kNone, kMissing, kOutside, kNotRegular, kTooLarge };

// A content file's bytes, or why there are none.
struct ContentBytes {
  std::optional<std::string> bytes;
  Refusal refusal = Refusal::kNone;
  // Without bytes: what is wrong, worded to follow the file's name and a colon.
  std::string fault;
};

// What is wrong with content file `relative`, for a fault line that names the spot that
// named the file: `missing file "art/a.svg"`, `"scenes/a.json": not a regular file`.
std::string Describe(std::string_view relative, const ContentBytes& refused);

// The one way in to content files: app.json, scenes, prefabs, controllers, particle presets,
// pictures and sounds are all read through it, so the game can read them where the platform
// keeps them (a folder on a desktop, the package's assets on a phone).
//
// A path is content-relative and '/'-separated. One that is empty, absolute or climbs with
// ".." is refused by its text before anything is opened; where the content lies on a file
// system a link that leads out of the folder is refused too. Only regular files are read (a
// FIFO or a device would never end), and none larger than its kind's limit.
class ContentFiles {
 public:
  virtual ~ContentFiles() = default;
  virtual ContentBytes Read(std::string_view relative, ContentKind kind) const = 0;
  // Where the content lies, for messages and for the front end's own readers.
  virtual const std::filesystem::path& folder() const = 0;
};

// Whether `relative` stays inside the content by its text alone.
bool StaysInside(std::string_view relative);

// `relative` as a path inside `folder`, or nothing when its text leaves the folder or it
// leads outside through a link.
std::optional<std::filesystem::path> InsideContent(const std::filesystem::path& folder,
                                                   std::string_view relative);

// Where a file system holds the content: the file's resolved path once it is known to stay in
// the folder and to be a regular file within `kind`'s limit; otherwise the refusal.
struct Located {
  std::optional<std::filesystem::path> path;
  ContentBytes refusal;
};
Located Locate(const std::filesystem::path& folder, std::string_view relative, ContentKind kind);

// The refusals, so every backend words them alike.
ContentBytes Missing();
ContentBytes Outside();
ContentBytes TooLarge(ContentKind kind);
ContentBytes NotRegular();

// The std::filesystem backend: the tools' and the tests' way to read a content folder.
class FolderFiles final : public ContentFiles {
 public:
  explicit FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
  ContentBytes Read(std::string_view relative, ContentKind kind) const override;
  const std::filesystem::path& folder() const override { return folder_; }

 private:
  std::filesystem::path folder_;
};

// A whole file that is not content (an event script, a system table, a test's own file), or
// why not: none is held past the most any content file may be, so a runaway or endless file
// (/dev/zero) is refused rather than filling the memory. The fault is
// worded to follow the file's path and a colon: "larger than 64 MB, the most a file is read
// whole".
ContentBytes ReadFile(const std::filesystem::path& path);

// A reader for the runtime's parsers: nothing for a file that is missing or refused (the
// checker reports those where content names them).
ContentReader ReaderOf(std::shared_ptr<const ContentFiles> files, ContentKind kind);

}  // namespace toyroom::runtime
