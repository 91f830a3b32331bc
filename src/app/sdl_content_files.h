#pragma once

#include <filesystem>

#include "runtime/content/content_files.h"

namespace toyroom::app {

// The game's backend of the content files: SDL_RWops, which on a phone reads the package's
// assets and elsewhere the folder. Where the content lies on a file system (everywhere but
// Android) a file is first located there, so links out of the folder, special files and
// oversized files are refused before SDL opens anything; on Android the assets are the
// package's own regular files and only the path's text and the size are checked.
class SdlContentFiles final : public runtime::ContentFiles {
 public:
  explicit SdlContentFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
  runtime::ContentBytes Read(std::string_view relative, runtime::ContentKind kind) const override;
  const std::filesystem::path& folder() const override { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace toyroom::app
