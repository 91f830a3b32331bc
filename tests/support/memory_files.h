#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "runtime/content/asset_library.h"

namespace toyroom::testing {

// Content files held in memory, by path inside the content folder: a reader that answers each
// path given and nothing for any other, as a folder missing that file would.
inline runtime::ContentReader MemoryFiles(std::map<std::string, std::string> files) {
  return [files = std::move(files)](const std::string& path) -> std::optional<std::string> {
    const auto at = files.find(path);
    if (at == files.end()) return std::nullopt;
    return at->second;
  };
}

}  // namespace toyroom::testing
