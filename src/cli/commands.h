#pragma once

#include <string>

namespace toyroom::cli {

std::string DefaultContentFolder();

}  // namespace toyroom::cli

namespace toyroom::runtime {
class Content;
}
namespace toyroom::scene {
class ScriptRegistry;
}

namespace toyroom::cli {

// Loads `folder` into `content` and builds every scene once; prints each fault on stderr and
// returns false when there is any.
bool LoadChecked(const std::string& folder, const scene::ScriptRegistry& registry,
                 runtime::Content& content);

struct PlayOptions {
  std::string content = DefaultContentFolder();
  bool headless = false;
  double seconds = 6.0;
};
// Plays the first scene. Returns the process exit code.
int Play(const PlayOptions& options);

struct CheckOptions {
  std::string content = DefaultContentFolder();
};
// Loads and builds every scene; prints each fault on its own line. 0 when there is none.
int Check(const CheckOptions& options);

}  // namespace toyroom::cli
