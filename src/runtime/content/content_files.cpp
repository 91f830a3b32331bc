#include "runtime/content/content_files.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace toyroom::runtime {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kMegabyte = 1024 * 1024;

struct KindRow {
  ContentKind kind;
  const char* name;
  std::uint64_t limit;
};

// A JSON file over 16 MB is no scene anyone wrote; a picture or a sound may be bigger (a long
// uncompressed WAV), but not without bound.
constexpr std::array<KindRow, 3> kKinds{{
    {ContentKind::kJson, "JSON file", 16 * kMegabyte},
    {ContentKind::kPicture, "picture", 32 * kMegabyte},
    {ContentKind::kSound, "sound", 64 * kMegabyte},
}};
static_assert(kKinds.size() == static_cast<std::size_t>(ContentKind::kSound) + 1,
              "a row for every kind of content file");

// A file that is not content is read within the most any content file may be.
constexpr std::uint64_t kLargestFile =
    std::max_element(kKinds.begin(), kKinds.end(), [](const KindRow& a, const KindRow& b) {
      return a.limit < b.limit;
    })->limit;

// The whole of the file `in` reads into `bytes`, or false once it holds more than `limit`
// (whatever its size said when it was looked at: a file may grow, and /proc or a pipe gives
// no size) or when reading fails.
enum class Whole : std::uint8_t { kRead, kTooLarge, kFailed };
Whole ReadWhole(std::ifstream& in, std::uint64_t limit, std::string& bytes) {
  std::array<char, 64 * 1024> block{};
  while (in.read(block.data(), block.size()) || in.gcount() > 0) {
    bytes.append(block.data(), static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > limit) return Whole::kTooLarge;
  }
  return in.bad() ? Whole::kFailed : Whole::kRead;
}

const KindRow& RowOf(ContentKind kind) {
  return *std::find_if(kKinds.begin(), kKinds.end(),
                       [kind](const KindRow& row) { return row.kind == kind; });
}

}  // namespace

std::uint64_t SizeLimit(ContentKind kind) {
  return RowOf(kind).limit;
}

ContentBytes Missing() {
  return {std::nullopt, Refusal::kMissing, "cannot read the file"};
}

ContentBytes Outside() {
  return {std::nullopt, Refusal::kOutside, "leaves the content folder"};
}

ContentBytes NotRegular() {
  return {std::nullopt, Refusal::kNotRegular, "not a regular file"};
}

ContentBytes TooLarge(ContentKind kind) {
  const KindRow& row = RowOf(kind);
  return {std::nullopt, Refusal::kTooLarge,
          "larger than " + std::to_string(row.limit / kMegabyte) + " MB, the most a " + row.name +
              " may be"};
}

std::string Describe(std::string_view relative, const ContentBytes& refused) {
  const std::string quoted = "\"" + std::string(relative) + "\"";
  switch (refused.refusal) {
    case Refusal::kMissing:
      return "missing file " + quoted;
    case Refusal::kOutside:
      return "path " + quoted + " leaves the content folder";
    default:
      return quoted + ": " + refused.fault;
  }
}

bool StaysInside(std::string_view relative) {
  const fs::path path(relative);
  if (relative.empty() || path.is_absolute() || path.has_root_name()) return false;
  return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

std::optional<fs::path> InsideContent(const fs::path& folder, std::string_view relative) {
  if (!StaysInside(relative)) return std::nullopt;
  std::error_code error;
  // Content names thousands of files and the folder resolves the same way for each: resolving
  // it every time cost start-up a readlink per part of its path per file.
  thread_local fs::path lastFolder;
  thread_local fs::path lastBase;
  if (lastFolder.empty() || folder != lastFolder) {
    const fs::path resolved = fs::weakly_canonical(folder, error);
    if (error) return std::nullopt;
    lastFolder = folder;
    lastBase = resolved;
  }
  const fs::path base = lastBase;
  // Below the resolved folder only a link among the file's own parts can lead elsewhere; the
  // parts are looked at one by one, and a path through a link is resolved whole.
  const fs::path path(relative);
  fs::path full = base;
  bool there = true;
  for (const auto& part : path) {
    if (part.empty() || part == ".") continue;
    full /= part;
    if (!there) continue;
    const fs::file_status status = fs::symlink_status(full, error);
    if (error || status.type() == fs::file_type::not_found) {
      there = false;
      continue;
    }
    if (fs::is_symlink(status)) {
      full = fs::weakly_canonical(base / path, error);
      if (error) return std::nullopt;
      break;
    }
  }
  // A link inside the folder may still point elsewhere; the resolved path must stay below.
  const auto [end, _] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
  if (end != base.end()) return std::nullopt;
  return full;
}

Located Locate(const fs::path& folder, std::string_view relative, ContentKind kind) {
  const std::optional<fs::path> full = InsideContent(folder, relative);
  if (!full) return {std::nullopt, Outside()};
  std::error_code error;
  const fs::file_status status = fs::status(*full, error);
  if (error || !fs::exists(status)) return {std::nullopt, Missing()};
  if (!fs::is_regular_file(status)) {
    return {std::nullopt, NotRegular()};
  }
  const std::uintmax_t size = fs::file_size(*full, error);
  if (error) return {std::nullopt, Missing()};
  if (size > SizeLimit(kind)) return {std::nullopt, TooLarge(kind)};
  return {full, {}};
}

ContentBytes FolderFiles::Read(std::string_view relative, ContentKind kind) const {
  Located located = Locate(folder_, relative, kind);
  if (!located.path) return std::move(located.refusal);
  std::ifstream in(*located.path, std::ios::binary);
  if (!in) return Missing();
  std::string bytes;
  switch (ReadWhole(in, SizeLimit(kind), bytes)) {
    case Whole::kTooLarge:
      return TooLarge(kind);
    case Whole::kFailed:
      return Missing();
    case Whole::kRead:
      break;
  }
  return {std::move(bytes), Refusal::kNone, {}};
}

ContentBytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Missing();
  std::string bytes;
  switch (ReadWhole(in, kLargestFile, bytes)) {
    case Whole::kTooLarge:
      return {std::nullopt, Refusal::kTooLarge,
              "larger than " + std::to_string(kLargestFile / kMegabyte) +
                  " MB, the most a file is read whole"};
    case Whole::kFailed:
      return Missing();
    case Whole::kRead:
      break;
  }
  return {std::move(bytes), Refusal::kNone, {}};
}

ContentReader ReaderOf(std::shared_ptr<const ContentFiles> files, ContentKind kind) {
  return [files = std::move(files), kind](const std::string& relative) {
    return files->Read(relative, kind).bytes;
  };
}

}  // namespace toyroom::runtime
