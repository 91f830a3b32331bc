#include "runtime/content/content_search.h"

namespace toyroom::runtime {

namespace fs = std::filesystem;

fs::path FindContent(const ContentSearch& search) {
  if (search.environment && !search.environment->empty()) return *search.environment;
  if (!search.binaryFolder) return "content";
  const fs::path installed = (*search.binaryFolder / search.installed).lexically_normal();
  std::error_code error;
  if (fs::is_directory(installed, error)) return installed;
  if (!search.buildFolder.empty() &&
      fs::equivalent(*search.binaryFolder, search.buildFolder, error)) {
    return search.sourceContent;
  }
  return installed;
}

}  // namespace toyroom::runtime
