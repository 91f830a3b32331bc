/*
 * Reads app.json and the scenes it lists into a Content, then checks them in separate passes. Load
 * fills the settings, the scene definitions and the list of problems; CheckScenes builds each
 * loaded scene and inspects the result; CheckFiles follows the names of pictures, sounds,
 * controllers and presets to the files behind them. The passes share one rule: a fault becomes a
 * line in problems_ and the work goes on where it can, so one run shows many faults. Load has to
 * come first, since the checks work on what it stored. Factory hands the same scene definitions to
 * the game.
 */
#include "runtime/content/content.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>

#include "runtime/content/asset_check.h"
#include "runtime/content/asset_library.h"
#include "runtime/content/banner_band.h"
#include "runtime/content/content_error.h"
#include "runtime/content/content_keys.h"
#include "runtime/content/inert_context.h"
#include "runtime/content/json_reader.h"
#include "runtime/content/menu_rows.h"
#include "runtime/content/music_score.h"
#include "runtime/content/physics_load.h"
#include "runtime/content/pressed_names.h"
#include "runtime/content/pressed_states.h"
#include "runtime/content/scene_builder.h"
#include "runtime/content/scene_json.h"
#include "runtime/content/settings_table.h"
#include "runtime/core/content_words.h"
#include "runtime/core/trace.h"

namespace toyroom::runtime {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Serves both as the path to read and as the FILE part of fault lines, so the two cannot drift
// apart.
constexpr const char* kAppFile = "app.json";

// A plain host name with an optional port from 1 to 65535: the only form a store host may
// take, so a setting can never change the scheme or the path of a store link.
bool IsPlainHostName(std::string_view host) {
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
  // The length is tested before the conversion: five digits make at most 99999, which fits an int,
  // so std::stoi cannot throw here. An empty port ("example.com:") is refused too, as std::stoi
  // would throw on it.
  if (port.empty() || port.size() > 5 ||
      !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  const int number = std::stoi(std::string(port));
  // Five digits still allow numbers that are no port: 0 and 70000 end here.
  return number >= 1 && number <= 65535;
}

// The group `group` of app.json ("ads"), read key by key through its rows; every key may be
// left out, and one that is there but wrong is a fault that leaves the default in place.
template <class Group, std::size_t N>
void ReadSettings(const JsonReader& in, std::string_view group,
                  const std::array<Setting<Group>, N>& rows, Group& out) {
  // The rows are the one list of valid keys, so a setting added to the table is accepted and read
  // without a change here, as long as its type is one of the kinds handled below.
  in.AllowOnly(KeysOf(rows));
  for (const Setting<Group>& row : rows) {
    const std::string_view key = row.key;
    // What a missing or empty text is called in its fault: "the banner picture is missing".
    const std::string noun = row.unit == Unit::kPicture ? "picture path" : "text";
    const std::string what = row.unit == Unit::kPicture
                                 ? "the " + std::string(key) + " picture"
                                 : "the " + std::string(group) + "'s " + std::string(key);
    // The type of the member pointer in a row picks the lambda that reads it. Each one writes
    // through `out.*member`, which still holds the default at that point.
    const auto read = OnEachKind{
        [&](bool Group::*member) { out.*member = in.Bool(key, out.*member); },
        [&](double Group::*member) {
          out.*member =
              in.Number(key, static_cast<float>(out.*member), static_cast<float>(row.range.low),
                        static_cast<float>(row.range.high));
        },
        [&](std::string Group::*member) {
          // Required treats a missing key as a fault, so a key that may be left out is tested for
          // first. A key that is there with an empty text does reach Required and is reported.
          if (!in.Has(key)) return;
          std::string text = in.Required(key, what);
          if (text.empty()) return;
          if (row.unit == Unit::kHostName && !IsPlainHostName(text)) {
            in.Problem(key,
                       "expected a plain host name such as store.example.com, with a port from "
                       "1 to 65535 if any");
            return;
          }
          out.*member = std::move(text);
        },
        [&](std::vector<std::string> Group::*member) {
          if (!in.Has(key)) return;
          const nlohmann::json& list = in.At(key);
          // An empty array is refused as well: to keep the default list, the key is left out.
          if (!list.is_array() || list.empty()) {
            in.Problem(key, "expected an array of " + noun + "s");
            return;
          }
          std::vector<std::string> texts;
          for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].is_string() && !list[i].get<std::string>().empty()) {
              texts.push_back(list[i].get<std::string>());
            } else {
              // Each bad element gets its own fault and the loop goes on, so a list with three
              // mistakes shows three lines.
              in.Element(key, i).Problem("", "expected a " + noun);
            }
          }
          // The list is taken whole or not at all. With one bad element out of four, texts holds
          // three, the sizes differ and the default list stays.
          if (texts.size() == list.size()) out.*member = std::move(texts);
        },
        [&](NetworkMode Group::*member) {
          out.*member = in.Choice(key, kNetworkModeWords, out.*member);
        },
    };
    std::visit(read, row.member);
  }
}

// The "touchSounds" object of app.json: a clip path (or "" for silence) for each touch kind.
void ReadTouchSounds(const JsonReader& in, TouchSounds& out) {
  for (const auto& [key, value] : in.node().items()) {
    // The valid keys are the names that TouchName gives for kTouches, so there is no second list
    // of words to keep in step.
    const auto touch = std::find_if(std::begin(kTouches), std::end(kTouches),
                                    [&name = key](Touch each) { return TouchName(each) == name; });
    if (touch == std::end(kTouches)) {
      in.Problem(key, "unknown key");
    } else if (!value.is_string()) {
      in.Problem(key, "expected a sound path, or \"\" for none");
    } else {
      // An empty text is stored as it is; CheckFiles skips empty clips, so silence is never looked
      // up as a file.
      out.Of(*touch) = value.get<std::string>();
    }
  }
}

// The "life" object of app.json: a clip path (or "" for silence) for each voice, and the script
// types whose objects are food or drink.
void ReadLife(const JsonReader& in, LifeSettings& out) {
  in.AllowOnly(kLifeKeys);
  // A "voices" entry of the wrong type is reported by Child and skipped, and "food" is still read
  // after it.
  if (in.Has("voices") && in.Child("voices").node().is_object()) {
    const JsonReader voices = in.Member("voices");
    for (const auto& [key, value] : voices.node().items()) {
      const auto voice =
          std::find_if(std::begin(kVoices), std::end(kVoices),
                       [&name = key](Voice each) { return VoiceName(each) == name; });
      if (voice == std::end(kVoices)) {
        voices.Problem(key, "unknown key");
      } else if (!value.is_string()) {
        voices.Problem(key, "expected a sound path, or \"\" for none");
      } else {
        out.Of(*voice) = value.get<std::string>();
      }
    }
  }
  if (in.Has("food")) {
    const nlohmann::json& list = in.At("food");
    if (!list.is_array()) {
      in.Problem("food", "expected an array of script type names");
      return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].is_string() && !list[i].get<std::string>().empty()) {
        // Good names are kept even when a neighbour is bad, unlike the lists in ReadSettings,
        // which are stored whole or not at all.
        out.food.push_back(list[i].get<std::string>());
      } else {
        in.Element("food", i).Problem("", "expected a script type name");
      }
    }
  }
}

// The "music" object of app.json: for each scene, the tune and the ambience it plays.
void ReadMusic(const JsonReader& in, std::map<std::string, SoundtrackDef, std::less<>>& out) {
  for (const auto& [scene, entry] : in.node().items()) {
    if (!entry.is_object()) {
      in.Problem(scene, "expected {\"tune\": a music file, \"ambience\": a music file}");
      // A bad entry costs only its own scene its music; the entries after it are still read.
      continue;
    }
    const JsonReader one = in.Member(scene);
    one.AllowOnly(kSoundtrackKeys);
    SoundtrackDef def{one.String("tune"), one.String("ambience")};
    // One of the two may be empty, but an entry with neither would look like a setting and play
    // nothing, so it is a fault and is not stored.
    if (def.tune.empty() && def.ambience.empty()) {
      one.Problem("", "expected a tune, an ambience or both");
      continue;
    }
    out.emplace(scene, std::move(def));
  }
}

}  // namespace

Content Content::Load(const fs::path& folder, bool firstSceneOnly) {
  return Load(std::make_shared<FolderFiles>(folder), firstSceneOnly);
}

// Only four faults end the reading early: app.json cannot be read, cannot be parsed, is not an
// object, or has no "scenes" object. In each case the Content comes back with its problems and no
// scenes. Other faults are collected and the reading goes on.
Content Content::Load(std::shared_ptr<const ContentFiles> files, bool firstSceneOnly) {
  Content content;
  content.folder_ = files->folder();
  content.firstSceneOnly_ = firstSceneOnly;
  // Stored before the first early return, so CheckFiles can still read files for a Content whose
  // app.json was refused.
  content.files_ = files;
  // The readers below write straight into the Content's own list through this reference, so their
  // faults need no copying at the end.
  std::vector<std::string>& problems = content.problems_;
  const ContentBytes appFile = files->Read(kAppFile, ContentKind::kJson);
  const std::optional<std::string>& text = appFile.bytes;
  if (!text) {
    problems.push_back((content.folder_ / kAppFile).string() + ": " + appFile.fault);
    return content;
  }
  std::optional<JsonDocument> parsed = JsonDocument::Parse(*text, kAppFile, problems);
  if (!parsed) return content;
  const auto app = std::make_shared<const JsonDocument>(std::move(*parsed));
  content.app_ = app;
  const JsonReader in(*app, problems);
  if (!in.RequireObject()) return content;
  in.AllowOnly(kAppKeys);
  AppSettings& settings = content.settings_;
  // Each of these objects may be left out; Child reports one that is not an object.
  auto group = [&](std::string_view key, const auto& rows, auto& out) {
    if (in.Has(key) && in.Child(key).node().is_object())
      ReadSettings(in.Member(key), key, rows, out);
  };
  group("ads", kAdsSettings, settings.ads);
  group("device", kDeviceSettings, settings.device);
  group("store", kStoreSettings, settings.store);
  if (in.Has("touchSounds") && in.Child("touchSounds").node().is_object()) {
    ReadTouchSounds(in.Member("touchSounds"), settings.touchSounds);
  }
  if (in.Has("life") && in.Child("life").node().is_object()) {
    ReadLife(in.Member("life"), settings.life);
  }
  if (in.Has("music") && in.Child("music").node().is_object()) {
    ReadMusic(in.Member("music"), settings.music);
  }
  // Read before the scenes, because the loop below compares each name with it when only the first
  // scene is wanted.
  settings.firstScene = in.Required("firstScene", "the name of the first scene");
  if (!in.Has("scenes") || !in.At("scenes").is_object()) {
    in.Problem("scenes", "expected an object of scene names and their files");
    return content;
  }
  // A prefab that is there but refused (a FIFO, a giant) is its own fault line; a missing
  // one is the prefab reader's to report where it is named.
  const ContentReader reader = [&files](const std::string& prefab) {
    ContentBytes read = files->Read(prefab, ContentKind::kJson);
    if (read.refusal == Refusal::kNotRegular || read.refusal == Refusal::kTooLarge) {
      throw ContentError(prefab, "", "", read.fault);
    }
    return std::move(read.bytes);
  };
  const JsonReader scenes = in.Member("scenes");
  for (const auto& [name, file] : in.At("scenes").items()) {
    // Skipped scenes are not looked at in any way, so with firstSceneOnly even an entry that is
    // not a file name goes unreported.
    if (firstSceneOnly && name != content.settings_.firstScene) continue;
    if (!file.is_string()) {
      scenes.Problem(name, "expected a file name");
      continue;
    }
    const std::string relative = file.get<std::string>();
    const ContentBytes sceneFile = files->Read(relative, ContentKind::kJson);
    const std::optional<std::string>& sceneText = sceneFile.bytes;
    if (!sceneText) {
      scenes.Problem(name, Describe(relative, sceneFile));
      continue;
    }
    // Stored whatever ReadScene reported, so a scene with faults still takes part in the later
    // checks.
    content.scenes_.emplace(name, ReadScene(*sceneText, relative, name, reader, problems));
  }
  // Named against the list, so a listed scene that could not be read is one fault, not two.
  if (!settings.firstScene.empty() && !in.At("scenes").contains(settings.firstScene)) {
    in.Problem("firstScene", "no scene named " + Quote(settings.firstScene));
  }
  // Comes after the scenes and firstScene because ReadMenu takes both. It gets the list from
  // app.json, not the loaded scenes, so it works the same when only the first scene was read.
  if (in.Has("menu") && in.Child("menu").node().is_object()) {
    settings.menu = ReadMenu(in.Member("menu"), scenes, settings.firstScene);
  }
  // Compared with the list in app.json as well; checking against scenes_ would report the music of
  // every other scene when only the first was read.
  for (const auto& [name, soundtrack] : settings.music) {
    if (!in.At("scenes").contains(name))
      in.Member("music").Problem(name, "no scene named " + Quote(name));
  }
  return content;
}

const SceneDef* Content::Find(std::string_view name) const {
  const auto at = scenes_.find(name);
  return at == scenes_.end() ? nullptr : &at->second;
}

// Adds to problems_ without clearing it, so a second call would list the same faults again.
void Content::CheckScenes(const scene::ScriptRegistry& registry) {
  // A food type that no script has would leave members never chewing, without a word.
  for (std::size_t i = 0; i < settings_.life.food.size(); ++i) {
    const std::string& type = settings_.life.food[i];
    if (registry.Find(type) != nullptr) continue;
    const TextSpot spot = app_ ? app_->SpotOf("/life/food/" + std::to_string(i)) : TextSpot{};
    problems_.push_back(FaultLine(kAppFile, spot, "", "life.food[" + std::to_string(i) + "]",
                                  "unknown script type \"" + type + "\""));
  }
  // One context, one set of menu controls and one asset library serve the whole loop. The set has
  // to gather names across scenes for the check after it, and the library parses a controller or
  // preset once however many scenes use it.
  InertContext context;
  std::set<std::string> menuControls;
  // Without files the library gets an empty reader, and calling an empty std::function throws. The
  // test of files_ before CheckPressedStates keeps it from being used.
  AssetLibrary assets(files_ ? ReaderOf(files_, ContentKind::kJson) : ContentReader{});
  for (const auto& [name, def] : scenes_) {
    // The scene lasts for one pass of the loop. The checks after BuildScene look at the built
    // objects, so they have to stay below it.
    Scene scene(name, context, context.trace());
    scene.SetBuilding(true);
    BuildScene(def, registry, scene, problems_);
    CheckMenuControls(scene, def.file, settings_.menu, menuControls, problems_);
    // With ads off no banner is ever drawn, so nothing can lie under it.
    if (settings_.ads.enabled) CheckBannerBand(scene, def.file, problems_);
    CheckPressedNames(scene, def.file, problems_);
    if (files_) CheckPressedStates(scene, def.file, assets, problems_);
    CheckPhysicsLoad(scene, def.file, ContentLimits{}, problems_);
  }
  // A row counts as used if some scene has its control, which can only be told once all scenes
  // were built. After a first-scene load, rows meant for other scenes would look unused, so the
  // check is left out.
  if (app_ && !firstSceneOnly_) CheckMenuRowsUsed(*app_, settings_.menu, menuControls, problems_);
}

void Content::CheckFiles(const FileCheck& check) {
  if (!files_) return;
  // What was found of each file, so a picture that many objects show is read and decoded once.
  std::map<std::pair<std::string, FileKind>, std::optional<std::string>> verdicts;
  auto verdict = [&](const std::string& relative, FileKind kind) -> std::optional<std::string> {
    // Controllers and presets both fall to the last branch and are read as JSON.
    const ContentKind read = kind == FileKind::kImage   ? ContentKind::kPicture
                             : kind == FileKind::kSound ? ContentKind::kSound
                                                        : ContentKind::kJson;
    const ContentBytes bytes = files_->Read(relative, read);
    if (!bytes.bytes) return Describe(relative, bytes);
    // Without a `check` a file passes as soon as it can be read; its content is not looked at.
    if (check) return check(*bytes.bytes, relative, kind);
    return std::nullopt;
  };
  // One file that content names: inside the folder, there, readable and (when asked)
  // decodable.
  const CheckOne checkFile = [&](const std::string& file, TextSpot spot, const std::string& path,
                                 const std::string& field, FileKind kind,
                                 const std::string& relative) {
    auto at = verdicts.find({relative, kind});
    if (at == verdicts.end())
      at = verdicts.emplace(std::pair{relative, kind}, verdict(relative, kind)).first;
    // The verdict is shared but the fault is not: if ten objects show one missing picture, it is
    // looked up once and reported ten times, each line with the place that names it.
    if (at->second) problems_.push_back(FaultLine(file, spot, path, field, *at->second));
  };
  // A std::function rather than `auto`, because the lambda calls itself for the children and needs
  // a type that is known before its body.
  const std::function<void(const SceneDef&, const ObjectDef&, const std::string&)> visit =
      [&](const SceneDef& scene, const ObjectDef& object, const std::string& parent) {
        // Top-level objects get an empty parent, so paths start with a slash: "Cup" under "Table"
        // becomes "/Table/Cup".
        const std::string path = parent + "/" + object.name;
        // Empty names were reported by the reader as missing.
        auto named = [&](const char* field, FileKind kind, const std::string& relative) {
          if (relative.empty()) return;
          checkFile(scene.file, scene.SpotOf(object, field), path, field, kind, relative);
        };
        if (object.image) named("image.src", FileKind::kImage, object.image->source);
        if (object.sound) named("sound.clip", FileKind::kSound, object.sound->clip);
        if (object.pressSound) named("pressSound", FileKind::kSound, *object.pressSound);
        if (object.animator) {
          named("animator.controller", FileKind::kController, object.animator->controller);
        }
        if (object.particles)
          named("particles.preset", FileKind::kParticles, object.particles->preset);
        for (const ObjectDef& child : object.children)
          visit(scene, child, path);
      };
  for (const auto& [name, scene] : scenes_) {
    if (scene.pressSound && !scene.pressSound->empty()) {
      // The scene's own press sound belongs to no object, so its path is empty and FaultLine
      // prints "-" for it.
      const TextSpot spot = scene.source ? scene.source->SpotOf("/pressSound") : TextSpot{};
      checkFile(scene.file, spot, "", "pressSound", FileKind::kSound, *scene.pressSound);
    }
    for (const ObjectDef& object : scene.objects)
      visit(scene, object, "");
  }
  // Without a parsed app.json there is no place to name, and the fault line carries a default
  // TextSpot.
  auto appSpot = [&](const std::string& pointer) {
    return app_ ? app_->SpotOf(pointer) : TextSpot{};
  };
  for (const Touch touch : kTouches) {
    const std::string& clip = settings_.touchSounds.Of(touch);
    const std::string name(TouchName(touch));
    if (!clip.empty()) {
      checkFile(kAppFile, appSpot("/touchSounds/" + name), "", "touchSounds." + name,
                FileKind::kSound, clip);
    }
  }
  for (const Voice voice : kVoices) {
    const std::string& clip = settings_.life.Of(voice);
    const std::string name(VoiceName(voice));
    if (!clip.empty()) {
      checkFile(kAppFile, appSpot("/life/voices/" + name), "", "life.voices." + name,
                FileKind::kSound, clip);
    }
  }
  // Passing checkFile on lets ambience clips share the verdicts found above, so a clip that an
  // object also plays is not read again.
  CheckMusic(checkFile);
  // With ads off the creatives are never shown, so they need not be shipped; without a
  // readable app.json there are no settings to check.
  for (const Setting<AdsSettings>& row : kAdsSettings) {
    if (app_ == nullptr || !settings_.ads.enabled || row.unit != Unit::kPicture) continue;
    const std::string key(row.key);
    auto picture = [&](const std::string& pointer, const std::string& field,
                       const std::string& relative) {
      if (!relative.empty())
        checkFile(kAppFile, appSpot(pointer), "", field, FileKind::kImage, relative);
    };
    // Only a text or a list of texts can hold picture paths. The generic lambda takes the other
    // member types, which std::visit must be able to call too.
    std::visit(OnEachKind{
                   [&](std::string AdsSettings::*member) {
                     picture("/ads/" + key, "ads." + key, settings_.ads.*member);
                   },
                   [&](std::vector<std::string> AdsSettings::*member) {
                     const std::vector<std::string>& pictures = settings_.ads.*member;
                     for (std::size_t i = 0; i < pictures.size(); ++i) {
                       const std::string at = std::to_string(i);
                       picture("/ads/" + key + "/" + at, "ads." + key + "[" + at + "]",
                               pictures[i]);
                     }
                   },
                   [](auto) {},
               },
               row.member);
  }
  // What controllers and presets hold, and what they ask of the objects that use them; missing
  // files were reported above.
  AssetLibrary assets(ReaderOf(files_, ContentKind::kJson));
  // One checker for all scenes: it remembers which files it has reported, and a new one for each
  // scene would repeat the faults inside a shared controller. `false` keeps it quiet about missing
  // files, which already have their lines.
  AssetCheck assetCheck(assets, false);
  for (const auto& [name, scene] : scenes_)
    assetCheck.Check(scene, problems_);
  // Replaces the earlier warnings, while problems_ only grows, so calling CheckFiles twice doubles
  // the faults but not the warnings.
  warnings_ = assetCheck.warnings();
}

void Content::CheckMusic(const CheckOne& checkFile) {
  if (!app_) return;
  // Each file once, however many scenes play it.
  std::set<std::string> read;
  for (const auto& [scene, soundtrack] : settings_.music) {
    // A first scene read alone (play's start) checks its own music only.
    if (Find(scene) == nullptr) continue;
    const std::string at = "/music/" + JsonDocument::Step(scene);
    const std::string field = "music." + scene + ".";
    auto text = [&](const std::string& relative,
                    const std::string& key) -> std::optional<std::string> {
      // The path is marked as read before the reading is tried, so a missing file named by five
      // scenes gives one fault, at the first scene that names it. Empty, repeated and unreadable
      // files all come back as nothing, and the caller skips them.
      if (relative.empty() || !read.insert(relative).second) return std::nullopt;
      ContentBytes bytes = files_->Read(relative, ContentKind::kJson);
      if (!bytes.bytes) {
        problems_.push_back(FaultLine(kAppFile, app_->SpotOf(at + "/" + key), "", field + key,
                                      Describe(relative, bytes)));
      }
      return std::move(bytes.bytes);
    };
    // Parsed only for the faults it adds; the tune itself is not kept.
    if (const auto tune = text(soundtrack.tune, "tune"))
      ParseTune(*tune, soundtrack.tune, problems_);
    const auto ambienceText = text(soundtrack.ambience, "ambience");
    if (!ambienceText) continue;
    const auto ambience = ParseAmbience(*ambienceText, soundtrack.ambience, problems_);
    if (!ambience) continue;
    for (std::size_t e = 0; e < ambience->events.size(); ++e) {
      const AmbienceEventDef& event = ambience->events[e];
      for (std::size_t c = 0; c < event.clips.size(); ++c) {
        // The fault is placed in the ambience file, where the clip is named, not in app.json.
        // clipSpots is indexed along with clips, so the two must have the same length.
        checkFile(soundtrack.ambience, event.clipSpots[c], "",
                  "events[" + std::to_string(e) + "].clips[" + std::to_string(c) + "]",
                  FileKind::kSound, event.clips[c]);
      }
    }
  }
}

SceneFactory Content::Factory(const scene::ScriptRegistry& registry) const {
  // The factory holds a pointer to this Content and a reference to the registry, so both must
  // outlive it and the Content must not be moved after the factory is made.
  return [this, &registry](std::string_view name, Scene& scene) {
    const SceneDef* def = Find(name);
    // An unknown name returns false before the scene is touched; after a failed build the scene
    // may be partly filled.
    if (def == nullptr) return false;
    // A local list, because Factory is const and must not add to problems_; only whether it is
    // empty matters.
    std::vector<std::string> problems;
    scene.SetTouchSounds(settings_.touchSounds);
    scene.SetLife(settings_.life);
    BuildScene(*def, registry, scene, problems);
    // Content is checked before play; a scene that still fails to build is not entered.
    return problems.empty();
  };
}

}  // namespace toyroom::runtime
