// Where the binary finds its content when no --content is given.

#include "runtime/content/content_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace toyroom::testing {
namespace {

namespace fs = std::filesystem;

TEST(ContentSearchTest, EnvironmentThenBesideTheBinaryThenTheSourceTreeForItsOwnBuild) {
  std::random_device random;
  // The random suffix keeps runs at the same time out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("toyroom-search-" + std::to_string(random()));
  const fs::path installed = root / "prefix/share/toyroom/content";
  const fs::path source = root / "source/content";
  const fs::path build = root / "source/build";
  fs::create_directories(root / "prefix/bin");
  fs::create_directories(root / "bare/bin");
  fs::create_directories(installed);
  fs::create_directories(source);
  fs::create_directories(build);
  // This file is what tells the two folders under source apart: build and elsewhere both sit
  // beside the same content, but only build, which has the cache, is expected to lead to it.
  std::ofstream(build / "CMakeCache.txt") << "# a build folder\n";
  fs::create_directories(root / "source/elsewhere");

  struct Case {
    const char* what;
    std::optional<fs::path> environment;
    std::optional<fs::path> binary;
    fs::path found;
  };
  // Paths compare by their spelling, so answers must come back with .. already folded: prefix/bin
  // plus ../share/toyroom/content has to read prefix/share/toyroom/content. The rows for bare/bin
  // and source/elsewhere expect folders that do not exist, since the search names a place even
  // when nothing is there.
  const Case cases[] = {
      {"the environment first", fs::path("/elsewhere"), root / "prefix/bin", "/elsewhere"},
      {"an empty variable is no answer", fs::path(""), root / "prefix/bin", installed},
      {"an install, wherever its prefix", std::nullopt, root / "prefix/bin", installed},
      {"a binary in its build folder", std::nullopt, build, source},
      {"a folder that is no build folder", std::nullopt, root / "source/elsewhere",
       root / "source/share/toyroom/content"},
      {"an install without content names where it looked", std::nullopt, root / "bare/bin",
       root / "bare/share/toyroom/content"},
      {"no binary folder: the package's assets", std::nullopt, std::nullopt, "content"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runtime::ContentSearch search;
    search.environment = c.environment;
    search.binaryFolder = c.binary;
    // Both relative paths start from the binary's folder.
    search.installed = "../share/toyroom/content";
    search.sourceContentFromBuild = "../content";
    EXPECT_EQ(runtime::FindContent(search), c.found);
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace toyroom::testing
