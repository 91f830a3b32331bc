/*
 * Loads app.json and the scenes it lists into a Content, checks them and supplies the function
 * that builds scenes for play. Load gathers faults in problems_ and returns whatever could be
 * read. CheckScenes and CheckFiles add to the same list, the first by building each scene against
 * the script registry, the second by reading the files that scenes and settings name. Factory's
 * function looks scenes up in the same map, so it depends on the Content it came from.
 */
#include "runtime/content.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/asset_check.h"
#include "runtime/asset_library.h"
#include "runtime/banner_band.h"
#include "runtime/content_error.h"
#include "runtime/json_reader.h"
#include "runtime/inert_context.h"
#include "runtime/scene_builder.h"
#include "runtime/scene_json.h"
#include "runtime/trace.h"

namespace toyroom::runtime {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kAppFile = "app.json";

// A plain host name with an optional port: the only form a store host may take, so a setting
// can never change the scheme or the path of a store link.
bool IsPlainHostName(std::string_view host) {
  // "shop:8080" splits at 4 into "shop" and "8080". Without a colon, substr takes the whole text
  // as the name; a second colon falls into the port part and fails its digits test.
  const auto colon = host.find(':');
  const std::string_view name = host.substr(0, colon);
  if (name.empty() || name.front() == '.' || name.front() == '-') return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  if (colon == std::string_view::npos) return true;
  const std::string_view port = host.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  return std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The "ads" and "device" objects of app.json; every key may be left out.
void ReadAdsAndDevice(const json& app, AppSettings& settings,
                      const std::function<void(const std::string&, const std::string&)>& problem) {
  // Null stands both for a key left out and for a value of the wrong type, and only the second is
  // a problem. The pointer leads into `app`, so it must not outlive the parsed document.
  auto object = [&](const char* key) -> const json* {
    if (!app.contains(key)) return nullptr;
    if (!app[key].is_object()) {
      problem(key, "expected an object");
      return nullptr;
    }
    return &app[key];
  };
  // Writes `out` only for a value of the right type, so a missing or faulty key leaves the setting
  // as it was.
  auto flag = [&](const json& in, const std::string& where, const char* key, bool& out) {
    if (!in.contains(key)) return;
    if (in[key].is_boolean()) {
      out = in[key].get<bool>();
    } else {
      problem(where + "." + key, "expected true or false");
    }
  };
  // Both ends of the range are allowed: with a `high` of 3, the value 3 is taken, while 3.5 is
  // reported as "expected seconds from 0 to 3" and changes nothing. The message cuts `high` to a
  // whole number, so limits should be whole.
  auto seconds = [&](const json& in, const std::string& where, const char* key, double high,
                     double& out) {
    if (!in.contains(key)) return;
    if (in[key].is_number() && in[key].get<double>() >= 0 && in[key].get<double>() <= high) {
      out = in[key].get<double>();
    } else {
      problem(where + "." + key,
              "expected seconds from 0 to " + std::to_string(static_cast<int>(high)));
    }
  };
  // Takes the value itself instead of an object and a key, because it also reads the elements of
  // the interstitials array.
  auto picture = [&](const json& value, const std::string& where, std::string& out) {
    if (value.is_string() && !value.get<std::string>().empty()) {
      out = value.get<std::string>();
    } else {
      problem(where, "expected a picture path");
    }
  };
  if (const json* ads = object("ads")) {
    for (const auto& [key, value] : ads->items()) {
      // A key read below must be listed here too, or it would be reported as unknown and still be
      // applied.
      static constexpr std::string_view kKeys[] = {
          "enabled",         "appOpenAds",         "loadSeconds", "firstAdSeconds",
          "cooldownSeconds", "closeButtonSeconds", "banner",      "interstitials"};
      if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
        problem("ads." + key, "unknown key");
      }
    }
    AdsSettings& out = settings.ads;
    flag(*ads, "ads", "enabled", out.enabled);
    flag(*ads, "ads", "appOpenAds", out.appOpenAds);
    seconds(*ads, "ads", "loadSeconds", 60, out.loadSeconds);
    seconds(*ads, "ads", "firstAdSeconds", 86400, out.firstAdSeconds);
    seconds(*ads, "ads", "cooldownSeconds", 86400, out.cooldownSeconds);
    // The close button never waits more than 3 seconds.
    seconds(*ads, "ads", "closeButtonSeconds", 3, out.closeButtonSeconds);
    if (ads->contains("banner")) picture((*ads)["banner"], "ads.banner", out.banner);
    if (ads->contains("interstitials")) {
      const json& list = (*ads)["interstitials"];
      if (!list.is_array() || list.empty()) {
        problem("ads.interstitials", "expected an array of picture paths");
      } else {
        // The list in the file replaces the one already in the settings instead of adding to it.
        // It is cleared only after the array test, so a value of the wrong type leaves the old
        // list in place.
        out.interstitials.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
          std::string path;
          picture(list[i], "ads.interstitials[" + std::to_string(i) + "]", path);
          // A faulty element leaves `path` empty; it has been reported under its index, and the
          // rest of the list is still read.
          if (!path.empty()) out.interstitials.push_back(path);
        }
      }
    }
  }
  if (const json* device = object("device")) {
    for (const auto& [key, value] : device->items()) {
      if (key != "parentalGate" && key != "network") problem("device." + key, "unknown key");
    }
    flag(*device, "device", "parentalGate", settings.device.parentalGate);
    if (device->contains("network")) {
      static constexpr std::pair<std::string_view, NetworkMode> kModes[] = {
          {"system", NetworkMode::kSystem},
          {"online", NetworkMode::kOnline},
          {"offline", NetworkMode::kOffline}};
      const json& value = (*device)["network"];
      // A value that is not a string matches no mode and so gets the same message as an unknown
      // word. The type test must come first, as get would throw on a number.
      const auto at = std::find_if(std::begin(kModes), std::end(kModes), [&](const auto& mode) {
        return value.is_string() && value.get<std::string>() == mode.first;
      });
      if (at == std::end(kModes)) {
        problem("device.network", "expected system, online or offline");
      } else {
        settings.device.network = at->second;
      }
    }
  }
}

// The "touchSounds" object of app.json: a clip path (or "" for silence) for each touch kind.
void ReadTouchSounds(const json& app, TouchSounds& out,
                     const std::function<void(const std::string&, const std::string&)>& problem) {
  if (!app.contains("touchSounds")) return;
  const json& sounds = app["touchSounds"];
  if (!sounds.is_object()) {
    problem("touchSounds", "expected an object");
    return;
  }
  for (const auto& [key, value] : sounds.items()) {
    // The init-capture gives the structured binding an ordinary name, since a C++17 lambda cannot
    // capture the binding `key` itself.
    const auto touch = std::find_if(std::begin(kTouches), std::end(kTouches),
                                    [&name = key](Touch each) { return TouchName(each) == name; });
    if (touch == std::end(kTouches)) {
      problem("touchSounds." + key, "unknown key");
    } else if (!value.is_string()) {
      problem("touchSounds." + key, "expected a sound path, or \"\" for none");
    } else {
      out.Of(*touch) = value.get<std::string>();
    }
  }
}

}  // namespace

// Binary mode keeps the bytes as they are on disk. An empty file sets the fail bit on `text` only,
// so it gives an empty string, whereas a file that cannot be opened gives null.
std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

Content Content::Load(const fs::path& folder) {
  return Load(std::make_shared<FolderFiles>(folder));
}

// Keeps going after a fault wherever it can, so that one run lists many of them. It returns early
// only when nothing more can be read: app.json is unreadable, malformed or not an object, or there
// is no object of scenes. A Content comes back in those cases too, so the caller has to look at
// the problems to tell a good load from a partial one.
Content Content::Load(std::shared_ptr<const ContentFiles> files) {
  Content content;
  content.folder_ = files->folder();
  content.files_ = files;
  auto problem = [&](const std::string& field, const std::string& what) {
    content.problems_.push_back(ContentError(kAppFile, "", field, what).what());
  };
  const ContentBytes appFile = files->Read(kAppFile, ContentKind::kJson);
  const std::optional<std::string>& text = appFile.bytes;
  if (!text) {
    content.problems_.push_back((content.folder_ / kAppFile).string() + ": " + appFile.fault);
    return content;
  }
  std::string malformed;
  const std::optional<json> parsed = TryParseJson(*text, malformed);
  if (!parsed) {
    problem("", malformed);
    return content;
  }
  const json& app = *parsed;
  if (!app.is_object()) {
    problem("", "expected an object");
    return content;
  }
  for (const auto& [key, value] : app.items()) {
    if (key != "firstScene" && key != "scenes" && key != "store" && key != "ads" &&
        key != "device" && key != "touchSounds") {
      problem(key, "unknown key");
    }
  }
  ReadAdsAndDevice(app, content.settings_, problem);
  ReadTouchSounds(app, content.settings_.touchSounds, problem);
  if (!app.contains("firstScene") || !app["firstScene"].is_string()) {
    problem("firstScene", "expected the name of the first scene");
  } else {
    content.settings_.firstScene = app["firstScene"].get<std::string>();
  }
  if (app.contains("store")) {
    const json& store = app["store"];
    scene::StoreSettings& settings = content.settings_.store;
    // The pointers lead straight into the settings, so one loop reads all three strings, and a key
    // that is absent or faulty leaves its old value standing.
    const std::pair<const char*, std::string*> keys[] = {{"host", &settings.host},
                                                         {"appPackage", &settings.appPackage},
                                                         {"developerId", &settings.developerId}};
    if (!store.is_object()) problem("store", "expected an object");
    for (const auto& [key, target] : keys) {
      if (!store.is_object() || !store.contains(key)) continue;
      if (!store[key].is_string() || store[key].get<std::string>().empty()) {
        problem(std::string("store.") + key, "expected a non-empty string");
      } else {
        *target = store[key].get<std::string>();
      }
    }
    // Tests the host that results, whether it came from the file or was already in the settings.
    // This runs only when app.json has a "store" key.
    if (!IsPlainHostName(settings.host)) {
      problem("store.host", "expected a plain host name such as store.example.com");
    }
  }
  if (!app.contains("scenes") || !app["scenes"].is_object()) {
    problem("scenes", "expected an object of scene names and their files");
    return content;
  }
  // A scene that cannot be read is reported under its own name and skipped, so the others still
  // load.
  for (const auto& [name, file] : app["scenes"].items()) {
    const std::string field = "scenes." + name;
    if (!file.is_string()) {
      problem(field, "expected a file name");
      continue;
    }
    const std::string relative = file.get<std::string>();
    const ContentBytes sceneFile = files->Read(relative, ContentKind::kJson);
    const std::optional<std::string>& sceneText = sceneFile.bytes;
    if (!sceneText) {
      problem(field, Describe(relative, sceneFile));
      continue;
    }
    // A ContentError thrown while parsing, or by the prefab reader below, drops the whole scene:
    // emplace is never reached, so the map holds no half-read scene. The error becomes one line
    // and the loop goes on.
    try {
      // A prefab that is there but refused (a FIFO, a giant) is its own fault line; a missing
      // one is the prefab reader's to report where it is named.
      const ContentReader reader = [&files](const std::string& prefab) {
        ContentBytes read = files->Read(prefab, ContentKind::kJson);
        if (read.refusal == Refusal::kNotRegular || read.refusal == Refusal::kTooLarge) {
          throw ContentError(prefab, "", "", read.fault);
        }
        return std::move(read.bytes);
      };
      content.scenes_.emplace(name, ParseScene(*sceneText, relative, name, reader));
    } catch (const ContentError& error) {
      content.problems_.push_back(error.what());
    }
  }
  // Asked only when nothing else went wrong. A scene that failed to load is absent from the map as
  // well, and would otherwise get a second, misleading line here for the same fault.
  if (!content.settings_.firstScene.empty() &&
      content.Find(content.settings_.firstScene) == nullptr && content.problems_.empty()) {
    problem("firstScene", "no scene named \"" + content.settings_.firstScene + "\"");
  }
  return content;
}

const SceneDef* Content::Find(std::string_view name) const {
  const auto at = scenes_.find(name);
  // The pointer leads into the map, so it is good only while this Content lives and keeps the
  // scene.
  return at == scenes_.end() ? nullptr : &at->second;
}

// Builds each scene in a throwaway Scene on an inert context, so that faults which show only when
// objects and scripts are put together reach problems_ before play.
void Content::CheckScenes(const scene::ScriptRegistry& registry) {
  InertContext context;
  for (const auto& [name, def] : scenes_) {
    Scene scene(name, context, context.trace());
    scene.SetBuilding(true);
    BuildScene(def, registry, scene, problems_);
    // Looks at the Scene that BuildScene has just filled, so it has to come second.
    CheckBannerBand(scene, def.file, problems_);
  }
}

// Follows the file references of objects, scenes, touch sounds and ads, then tests what
// controllers and presets contain. `check` may be empty; a file then only has to be readable.
void Content::CheckFiles(const FileCheck& check) {
  // Without a source of files there is nothing to read, and files_ is used below without another
  // test.
  if (!files_) return;
  // What was found of each file, so a picture that many objects show is read and decoded once.
  std::map<std::pair<std::string, FileKind>, std::optional<std::string>> verdicts;
  // Gives the text of the fault, or null for a file that is in order. The kind belongs to the
  // cache key because one path may be asked for both as a picture and as a sound, with different
  // results. Controllers and presets are both read as JSON.
  auto verdict = [&](const std::string& relative, FileKind kind) -> std::optional<std::string> {
    const ContentKind read = kind == FileKind::kImage   ? ContentKind::kPicture
                             : kind == FileKind::kSound ? ContentKind::kSound
                                                        : ContentKind::kJson;
    const ContentBytes bytes = files_->Read(relative, read);
    if (!bytes.bytes) return Describe(relative, bytes);
    if (check) return check(*bytes.bytes, relative, kind);
    return std::nullopt;
  };
  // One file that content names: inside the folder, there, readable and (when asked)
  // decodable.
  auto checkFile = [&](const std::string& file, const std::string& path, const std::string& field,
                       FileKind kind, const std::string& relative) {
    // The verdict is cached, but the report is not: a broken picture shown by three objects is
    // read once and gives three lines, each with the path of its own object.
    auto at = verdicts.find({relative, kind});
    if (at == verdicts.end())
      at = verdicts.emplace(std::pair{relative, kind}, verdict(relative, kind)).first;
    if (at->second) problems_.push_back(ContentError(file, path, field, *at->second).what());
  };
  // A std::function, because the lambda calls itself for the children. The scene is passed along
  // so that each fault names the right file, and `parent` grows by one name a level: "" gives
  // "/room", then "/room/lamp".
  const std::function<void(const SceneDef&, const ObjectDef&, const std::string&)> visit =
      [&](const SceneDef& scene, const ObjectDef& object, const std::string& parent) {
        const std::string path = parent + "/" + object.name;
        if (object.image && !object.image->source.empty()) {
          checkFile(scene.file, path, "image.src", FileKind::kImage, object.image->source);
        }
        if (object.sound) {
          checkFile(scene.file, path, "sound.clip", FileKind::kSound, object.sound->clip);
        }
        // The sound can be unset or set to an empty string; neither names a file, so both are
        // skipped.
        if (object.pressSound && !object.pressSound->empty()) {
          checkFile(scene.file, path, "pressSound", FileKind::kSound, *object.pressSound);
        }
        if (object.animator && !object.animator->controller.empty()) {
          checkFile(scene.file, path, "animator.controller", FileKind::kController,
                    object.animator->controller);
        }
        if (object.particles && !object.particles->preset.empty()) {
          checkFile(scene.file, path, "particles.preset", FileKind::kParticles,
                    object.particles->preset);
        }
        for (const ObjectDef& child : object.children)
          visit(scene, child, path);
      };
  // A scene's own press sound belongs to no object, hence the empty path; its top objects start
  // from an empty parent.
  for (const auto& [name, scene] : scenes_) {
    if (scene.pressSound && !scene.pressSound->empty()) {
      checkFile(scene.file, "", "pressSound", FileKind::kSound, *scene.pressSound);
    }
    for (const ObjectDef& object : scene.objects)
      visit(scene, object, "");
  }
  for (const Touch touch : kTouches) {
    const std::string& clip = settings_.touchSounds.Of(touch);
    if (!clip.empty()) {
      checkFile("app.json", "", "touchSounds." + std::string(TouchName(touch)), FileKind::kSound,
                clip);
    }
  }
  // With ads off the creatives are never shown, so they need not be shipped.
  if (settings_.ads.enabled) {
    checkFile("app.json", "", "ads.banner", FileKind::kImage, settings_.ads.banner);
  }
  // The flag is part of the loop condition, so with ads off the body never runs.
  for (std::size_t i = 0; settings_.ads.enabled && i < settings_.ads.interstitials.size(); ++i) {
    checkFile("app.json", "", "ads.interstitials[" + std::to_string(i) + "]", FileKind::kImage,
              settings_.ads.interstitials[i]);
  }
  // What controllers and presets hold, and what they ask of the objects that use them; missing
  // files were reported above.
  AssetLibrary assets(ReaderOf(files_, ContentKind::kJson));
  // These faults need the parsed file and the object side by side, which the verdicts above, kept
  // for each file alone, cannot show.
  AssetCheck assetCheck(assets, false);
  for (const auto& [name, scene] : scenes_)
    assetCheck.Check(scene, problems_);
}

SceneFactory Content::Factory(const scene::ScriptRegistry& registry) const {
  // Captures this Content and the registry by address, so both must outlive the function and the
  // Content must not be moved afterwards. False means that the name is unknown or the build had
  // problems.
  return [this, &registry](std::string_view name, Scene& scene) {
    const SceneDef* def = Find(name);
    if (def == nullptr) return false;
    // The list serves only to tell whether the build succeeded; its text is dropped with it.
    std::vector<std::string> problems;
    scene.SetTouchSounds(settings_.touchSounds);
    BuildScene(*def, registry, scene, problems);
    // Content is checked before play; a scene that still fails to build is not entered.
    return problems.empty();
  };
}

}  // namespace toyroom::runtime
