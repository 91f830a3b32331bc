#pragma once

#include <filesystem>
#include <optional>

namespace toyroom::runtime {

// The places a content folder may be when none is asked for on the command line (--content
// comes before all of them), in the order they are tried.
struct ContentSearch {
  // The TOYROOM_CONTENT environment variable.
  std::optional<std::filesystem::path> environment;
  // The folder of the running binary, when the platform can tell it.
  std::optional<std::filesystem::path> binaryFolder;
  // Where an install keeps the content, relative to its binary's folder
  // (../share/toyroom/content), so an install moved to another prefix still finds it.
  std::filesystem::path installed;
  // Where the source tree's content is, relative to the build folder the binary was made in
  // (../../content): a binary that still sits in a build folder (one with a CMakeCache.txt)
  // plays the content it was built beside. Relative, so that no folder of the machine that
  // built it is written into the binary, and two builds of one commit are the same.
  std::filesystem::path sourceContentFromBuild;
};

// The content folder to read. The first of: the environment's, the
// installed content beside the binary, the source tree's for a binary in a build folder.
// When none is there it is the installed place (or, without a binary folder, the relative
// path "content", which is where a phone's package keeps its assets), so the fault names
// where the content should have been.
std::filesystem::path FindContent(const ContentSearch& search);

}  // namespace toyroom::runtime
