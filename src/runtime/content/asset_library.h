#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/content/animator_controller.h"
#include "runtime/content/particle_preset.h"
#include "runtime/content/prefabs.h"

namespace toyroom::runtime {

// A reader of the files under `folder` (paths that leave it read as missing).
ContentReader FolderReader(std::filesystem::path folder);

// The animator controllers and particle presets of a content folder, each file read and
// parsed once and kept for the whole run, so a scene load reads nothing it has read before.
// Files that are missing or malformed give null: the game then plays no animation or no
// particles for them and says nothing; the checker reports them before play.
class AssetLibrary {
 public:
  template <class T>
  struct Asset {
    bool found = false;                 // the file could be read
    std::optional<T> value;             // parsed, when the file has no fault
    std::vector<std::string> problems;  // one line each, as the checker prints them
  };

  explicit AssetLibrary(ContentReader reader) : reader_(std::move(reader)) {}

  const AnimatorController* Controller(std::string_view path);
  const ParticlePreset* Preset(std::string_view path);
  const Asset<AnimatorController>& ControllerAsset(std::string_view path);
  const Asset<ParticlePreset>& PresetAsset(std::string_view path);
  // Whether a content file can be read (pictures that presets name).
  bool Exists(std::string_view path) const { return reader_(std::string(path)).has_value(); }

 private:
  ContentReader reader_;
  // Node-based maps: the game keeps pointers to the parsed assets.
  std::map<std::string, Asset<AnimatorController>, std::less<>> controllers_;
  std::map<std::string, Asset<ParticlePreset>, std::less<>> presets_;
};

}  // namespace toyroom::runtime
