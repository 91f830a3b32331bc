#pragma once

#include <filesystem>

namespace toyroom::app {

// What a grown-up chose in the parents' corner, kept on the device in one small text file
// ("music on" or "music off"), the only thing the game stores besides its picture cache.
//
// A missing, unreadable or strange file is the defaults: the game never stops for it. Saving
// to an empty path keeps nothing (no folder of its own on this system).
struct ParentSettings {
  static constexpr const char* kFileName = "settings.txt";

  bool music = true;

  static ParentSettings Load(const std::filesystem::path& file);
  // False when the file could not be written; the choice still holds for this run.
  bool Save(const std::filesystem::path& file) const;
};

}  // namespace toyroom::app
