/*
 * Checks the animator controllers and particle presets that scene objects name, adding each fault
 * to the caller's list as text. Check walks a scene's objects depth first, building each path on
 * the way down, and sends those with an animator or particles to the matching check. A file's own
 * faults are added behind FirstTime, while the fit between a controller and its object is tested
 * for each object that uses it.
 */
#include "runtime/asset_check.h"

#include <algorithm>

#include "runtime/content_error.h"

namespace toyroom::runtime {

namespace {

// The object that a track's relative path names below `from`, as the game finds it: the
// first child of each name.
const ObjectDef* Resolve(const ObjectDef& from, const std::string& path) {
  // An empty path skips the loop and gives `from` itself. For "arm/hand" the first pass takes
  // "arm" (0 to 3) and the second "hand" from 4; the end is capped at the size because find gives
  // npos after the last slash.
  const ObjectDef* at = &from;
  std::size_t begin = 0;
  while (at != nullptr && begin < path.size()) {
    const std::size_t end = std::min(path.find('/', begin), path.size());
    const std::string name = path.substr(begin, end - begin);
    const ObjectDef* found = nullptr;
    for (const ObjectDef& child : at->children) {
      if (child.name == name) {
        found = &child;
        break;
      }
    }
    // A name without a match leaves null here, which ends the loop and becomes the result.
    at = found;
    begin = end + 1;
  }
  return at;
}

std::string Missing(const std::string& file) {
  return "no file " + Quote(file) + " in the content folder";
}

}  // namespace

void AssetCheck::Check(const SceneDef& scene, std::vector<std::string>& problems) {
  for (const ObjectDef& object : scene.objects) {
    CheckObject(scene, object, "/" + object.name, problems);
  }
}

void AssetCheck::CheckObject(const SceneDef& scene, const ObjectDef& object,
                             const std::string& path, std::vector<std::string>& problems) {
  if (object.animator) CheckAnimator(scene, object, path, problems);
  if (object.particles) CheckParticles(scene, object, path, problems);
  for (const ObjectDef& child : object.children) {
    CheckObject(scene, child, path + "/" + child.name, problems);
  }
}

void AssetCheck::CheckAnimator(const SceneDef& scene, const ObjectDef& object,
                               const std::string& path, std::vector<std::string>& problems) {
  const std::string& file = object.animator->controller;
  auto problem = [&](const std::string& what) {
    problems.push_back(FaultLine(scene.file, scene.SpotOf(object, "animator.controller"), path,
                                 "animator.controller", what));
  };
  if (file.empty()) {
    // With reportMissing_ off, an empty name or an absent file is passed over in silence.
    if (reportMissing_) problem("the controller is missing");
    return;
  }
  const auto& asset = assets_->ControllerAsset(file);
  if (!asset.found) {
    if (reportMissing_) problem(Missing(file));
    return;
  }
  if (!asset.value) {
    if (FirstTime(file))
      problems.insert(problems.end(), asset.problems.begin(), asset.problems.end());
    return;
  }
  // Not behind FirstTime: targets are resolved below the object that holds the animator, so one
  // controller can fit one object and not another.
  for (const AnimatorState& state : asset.value->states) {
    for (const Track& track : state.tracks) {
      const std::string named = track.target.empty() ? "this object" : Quote(track.target);
      const ObjectDef* target = Resolve(object, track.target);
      if (target == nullptr) {
        problem("state " + Quote(state.name) + " animates " + named + ", which is not under " +
                "this object");
      } else if (track.property == TrackProperty::kColor && !target->image) {
        problem("state " + Quote(state.name) + " colours " + named + ", which has no image");
      }
    }
  }
}

void AssetCheck::CheckParticles(const SceneDef& scene, const ObjectDef& object,
                                const std::string& path, std::vector<std::string>& problems) {
  const std::string& file = object.particles->preset;
  auto problem = [&](const std::string& what) {
    problems.push_back(FaultLine(scene.file, scene.SpotOf(object, "particles.preset"), path,
                                 "particles.preset", what));
  };
  if (file.empty()) {
    if (reportMissing_) problem("the preset is missing");
    return;
  }
  const auto& asset = assets_->PresetAsset(file);
  if (!asset.found) {
    if (reportMissing_) problem(Missing(file));
    return;
  }
  // Nothing below depends on the object, so unlike a controller's states it need not run again for
  // the next user of the preset.
  if (!FirstTime(file)) return;
  problems.insert(problems.end(), asset.problems.begin(), asset.problems.end());
  if (asset.value && !asset.value->image.empty() && !assets_->Exists(asset.value->image)) {
    // The fault is placed in the preset file, as the image is named there and not in the scene.
    problems.push_back(ContentError(file, "", "image", Missing(asset.value->image)).what());
  }
}

}  // namespace toyroom::runtime
