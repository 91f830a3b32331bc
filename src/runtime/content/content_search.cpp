/*
 * Picks one content folder from several candidates by probing the disk; the path it returns may
 * not exist.
 */
#include "runtime/content/content_search.h"

namespace toyroom::runtime {

namespace fs = std::filesystem;

fs::path FindContent(const ContentSearch& search) {
  // Taken without a look at the disk; a variable set to nothing counts as unset.
  if (search.environment && !search.environment->empty()) return *search.environment;
  if (!search.binaryFolder) return "content";
  const fs::path installed = (*search.binaryFolder / search.installed).lexically_normal();
  // With an error code, a place that cannot be examined counts as absent instead of throwing.
  std::error_code error;
  if (fs::is_directory(installed, error)) return installed;
  if (!search.sourceContentFromBuild.empty() &&
      fs::is_regular_file(*search.binaryFolder / "CMakeCache.txt", error)) {
    return (*search.binaryFolder / search.sourceContentFromBuild).lexically_normal();
  }
  return installed;
}

}  // namespace toyroom::runtime
