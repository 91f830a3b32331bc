#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/content/asset_library.h"
#include "runtime/content/scene_def.h"

namespace toyroom::runtime {

// Checks the animator controllers and particle presets that scenes name, for the content
// checker. Each fault is one line, FILE: OBJECT-PATH: FIELD: what is wrong:
// - a missing or unreadable file, and what the controller asks of the object that uses it
//   (tracks that name no object under it, colour tracks on objects without an image), under
//   the scene file and the object's path;
// - faults inside a controller or preset file under that file, reported once however many
//   objects and scenes use it.
// It also warns, without failing the content, where a position track would move an object
// more than kFarPixels from where its scene places it (an absolute position authored for
// another placement makes the toy leap across the screen).
//
// Content::CheckFiles also reports files that are missing; a checker that runs both passes
// reportMissingFiles = false so that each fault is one line.
class AssetCheck {
 public:
  explicit AssetCheck(AssetLibrary& assets, bool reportMissingFiles = true)
      : assets_(&assets), reportMissing_(reportMissingFiles) {}

  // Screen pixels on the 1280 x 720 screen.
  static constexpr float kFarPixels = 50.0F;

  void Check(const SceneDef& scene, std::vector<std::string>& problems);
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  // `pixels` is how many screen pixels one local unit of the object's parent spans.
  void CheckObject(const SceneDef& scene, const ObjectDef& object, const std::string& path,
                   float pixels, std::vector<std::string>& problems);
  void CheckAnimator(const SceneDef& scene, const ObjectDef& object, const std::string& path,
                     float pixels, std::vector<std::string>& problems);
  void WarnIfFar(const SceneDef& scene, const ObjectDef& object, const std::string& path,
                 const AnimatorState& state, const std::string& named, const ObjectDef& target,
                 const Track& track, float pixels);
  void CheckParticles(const SceneDef& scene, const ObjectDef& object, const std::string& path,
                      std::vector<std::string>& problems);
  // True the first time a file is seen.
  bool FirstTime(const std::string& file) { return reported_.insert(file).second; }

  AssetLibrary* assets_;
  bool reportMissing_;
  std::set<std::string> reported_;
  std::vector<std::string> warnings_;
};

}  // namespace toyroom::runtime
