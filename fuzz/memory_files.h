#pragma once

// Content files held in memory, for fuzz targets that read a whole set of content files the
// way the game reads them, with nothing on disk.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/content/content_files.h"

class MemoryFiles final : public toyroom::runtime::ContentFiles {
 public:
  explicit MemoryFiles(std::map<std::string, std::string, std::less<>> files)
      : files_(std::move(files)) {}
  toyroom::runtime::ContentBytes Read(std::string_view relative,
                                      toyroom::runtime::ContentKind kind) const override {
    if (!toyroom::runtime::StaysInside(relative)) return toyroom::runtime::Outside();
    const auto at = files_.find(relative);
    if (at == files_.end()) return toyroom::runtime::Missing();
    if (at->second.size() > toyroom::runtime::SizeLimit(kind)) {
      return toyroom::runtime::TooLarge(kind);
    }
    return {at->second, toyroom::runtime::Refusal::kNone, {}};
  }
  const std::filesystem::path& folder() const override { return folder_; }

 private:
  std::map<std::string, std::string, std::less<>> files_;
  std::filesystem::path folder_{"fuzz"};
};

// `data` cut at each NUL byte, into at most `count` parts (the last keeps any further NULs).
inline std::vector<std::string> SplitAtNul(const std::uint8_t* data, std::size_t size,
                                           std::size_t count) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && parts.size() < count) {
      parts.emplace_back();
    } else {
      parts.back().push_back(static_cast<char>(data[i]));
    }
  }
  parts.resize(count);
  return parts;
}
