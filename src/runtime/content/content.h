#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/content/content_files.h"
#include "runtime/content/scene_def.h"
#include "runtime/core/app_settings.h"
#include "runtime/core/life_settings.h"
#include "runtime/core/scene_factory.h"
#include "runtime/core/touch_sounds.h"
#include "scene/menu.h"
#include "scene/script_registry.h"
#include "scene/services.h"

namespace toyroom::runtime {

// What plays under a scene's own sounds: a tune and a place's ambience, content paths of
// music files (either may be empty).
struct SoundtrackDef {
  std::string tune;
  std::string ambience;

  bool operator==(const SoundtrackDef&) const = default;
};

// The app's settings, read from content/app.json.
struct AppSettings {
  std::string firstScene;
  scene::StoreSettings store;
  AdsSettings ads;
  DeviceSettings device;
  TouchSounds touchSounds;
  LifeSettings life;
  // The controls the menu answers, by pressed name.
  std::vector<scene::MenuRow> menu;
  // By scene name; a scene that is not listed plays no music.
  std::map<std::string, SoundtrackDef, std::less<>> music;
};

// A content folder: app.json and every scene it lists, read once at start-up.
class Content {
 public:
  // Reads the folder. Faults are collected in problems() as one line each, every fault of
  // every file; scenes with faults are kept as far as they could be read, so the checks below
  // can still look at them. A Content with problems must not be played. With `firstSceneOnly`
  // only app.json and the first scene (with its prefabs) are read: what a first frame needs,
  // while the rest waits.
  static Content Load(const std::filesystem::path& folder, bool firstSceneOnly = false);
  // Reads the content through `files` (the front end's own backend).
  static Content Load(std::shared_ptr<const ContentFiles> files, bool firstSceneOnly = false);

  const AppSettings& settings() const { return settings_; }
  const SceneDef* Find(std::string_view name) const;
  const std::map<std::string, SceneDef, std::less<>>& scenes() const { return scenes_; }
  const std::filesystem::path& folder() const { return folder_; }
  // How this content's files are read; null in a Content that was never loaded.
  const std::shared_ptr<const ContentFiles>& files() const { return files_; }
  const std::vector<std::string>& problems() const { return problems_; }
  // What CheckFiles found that is allowed but most likely a mistake, one line each.
  const std::vector<std::string>& warnings() const { return warnings_; }

  // Builds every scene once with `registry` and adds what the builder finds to problems().
  void CheckScenes(const scene::ScriptRegistry& registry);

  // The kinds of file that objects name.
  enum class FileKind : std::uint8_t { kImage, kSound, kController, kParticles };
  // Tells what is wrong with the bytes of content file `file` ("cannot decode ..."), or
  // nothing.
  using FileCheck = std::function<std::optional<std::string>(
      const std::string& bytes, const std::filesystem::path& file, FileKind kind)>;
  // Adds a problem for every image, sound, controller and particle file that objects name but
  // that is missing, outside the folder, or (when `check` is given) found wanting by `check`.
  void CheckFiles(const FileCheck& check = {});
  // A scene factory for Game that builds scenes of this content.
  SceneFactory Factory(const scene::ScriptRegistry& registry) const;

 private:
  // One named file checked, its fault (if any) placed at FILE, SPOT, PATH, FIELD.
  using CheckOne =
      std::function<void(const std::string& file, TextSpot spot, const std::string& path,
                         const std::string& field, FileKind kind, const std::string& relative)>;
  // The tunes and ambiences app.json names, read and checked, and the clips they play.
  void CheckMusic(const CheckOne& checkFile);

  std::filesystem::path folder_;
  // Only the first scene was read: what holds across scenes cannot be checked.
  bool firstSceneOnly_ = false;
  std::shared_ptr<const ContentFiles> files_;
  AppSettings settings_;
  std::map<std::string, SceneDef, std::less<>> scenes_;
  std::vector<std::string> problems_;
  std::vector<std::string> warnings_;
  // app.json as read, so later checks can name the line of a setting.
  std::shared_ptr<const JsonDocument> app_;
};

}  // namespace toyroom::runtime
