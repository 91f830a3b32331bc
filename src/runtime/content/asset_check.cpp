#include "runtime/content/asset_check.h"

#include <algorithm>
#include <cmath>

#include "runtime/content/content_error.h"
#include "runtime/core/camera.h"
#include "runtime/core/scene.h"

namespace toyroom::runtime {

namespace {

// The object that a track's relative path names below `from`, as the game finds it: the
// first child of each name. `pixels` goes from the screen pixels of a unit of `from`'s
// parent to those of a unit of the found object's parent.
const ObjectDef* Resolve(const ObjectDef& from, const std::string& path, float* pixels = nullptr) {
  // An empty path skips the loop, so a track without a target resolves to `from` itself and leaves
  // `pixels` as it was.
  const ObjectDef* at = &from;
  std::size_t begin = 0;
  while (at != nullptr && begin < path.size()) {
    // Multiplies in the scale of each object stepped through, but not that of the object found,
    // because its position is in its parent's units. With 100 pixels, `from` at scale 2 and "a" at
    // scale 0.5, the path "a/b" gives 100 * 2 * 0.5 = 100.
    if (pixels != nullptr) *pixels *= std::abs(at->pose.scale.x);
    const std::size_t end = std::min(path.find('/', begin), path.size());
    const std::string name = path.substr(begin, end - begin);
    const ObjectDef* found = nullptr;
    for (const ObjectDef& child : at->children) {
      if (child.name == name) {
        found = &child;
        break;
      }
    }
    at = found;
    // After the last name `end` is path.size(), so `begin` lands past the end and the loop stops.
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
    CheckObject(scene, object, "/" + object.name, Camera::kPixelsPerUnit, problems);
  }
}

void AssetCheck::CheckObject(const SceneDef& scene, const ObjectDef& object,
                             const std::string& path, float pixels,
                             std::vector<std::string>& problems) {
  if (object.animator) CheckAnimator(scene, object, path, pixels, problems);
  if (object.particles) CheckParticles(scene, object, path, problems);
  for (const ObjectDef& child : object.children) {
    // A child's position is measured in this object's scaled units. The absolute value matters for
    // mirrored objects: a negative factor would make distances negative, and they would never pass
    // kFarPixels.
    CheckObject(scene, child, path + "/" + child.name, pixels * std::abs(object.pose.scale.x),
                problems);
  }
}

void AssetCheck::CheckAnimator(const SceneDef& scene, const ObjectDef& object,
                               const std::string& path, float pixels,
                               std::vector<std::string>& problems) {
  const std::string& file = object.animator->controller;
  auto problem = [&](const std::string& what) {
    problems.push_back(FaultLine(scene.file, scene.SpotOf(object, "animator.controller"), path,
                                 "animator.controller", what));
  };
  if (file.empty()) {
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
  // Hidden at the start and put where a state says each time it is shown, the object is never
  // seen where the scene places it, so no state can leap from there (a slide's rider, one
  // state a slide).
  const bool hidden = !object.active;
  const bool restarts = asset.value->restartWhenShown;
  for (const AnimatorState& state : asset.value->states) {
    for (const Track& track : state.tracks) {
      const std::string named = track.target.empty() ? "this object" : Quote(track.target);
      float targetPixels = pixels;
      const ObjectDef* target = Resolve(object, track.target, &targetPixels);
      if (target == nullptr) {
        problem("state " + Quote(state.name) + " animates " + named + ", which is not under " +
                "this object");
      } else if (track.property == TrackProperty::kColor && !target->image) {
        problem("state " + Quote(state.name) + " colours " + named + ", which has no image");
      } else if (track.property == TrackProperty::kPosition && !(hidden && restarts)) {
        WarnIfFar(scene, object, path, state, named, *target, track, targetPixels);
      }
    }
  }
}

void AssetCheck::WarnIfFar(const SceneDef& scene, const ObjectDef& object, const std::string& path,
                           const AnimatorState& state, const std::string& named,
                           const ObjectDef& target, const Track& track, float pixels) {
  // A clip that travels (a car driving off, rain sweeping by) passes by its placement on its
  // way from key to key; one whose whole path lies far from it was written for another place.
  const float x = target.pose.position.x;
  const float y = target.pose.position.y;
  float nearest = 0.0F;
  const Keyframe* near = nullptr;
  for (std::size_t i = 0; i < track.keys.size(); ++i) {
    const Keyframe& key = track.keys[i];
    // The last key is paired with itself, a stretch of zero length, so a track with a single key
    // is still measured.
    const Keyframe& next = track.keys[std::min(i + 1, track.keys.size() - 1)];
    const float dx = next.value[0] - key.value[0];
    const float dy = next.value[1] - key.value[1];
    const float length = dx * dx + dy * dy;
    // `length` is the squared length, and t is the object's projection onto the stretch, held
    // between its two ends. For keys (0, 0) and (10, 0) and an object at (4, 3), t is 40 / 100 =
    // 0.4 and the nearest point is (4, 0), 3 units off; at 20 pixels a unit that is 60 px, enough
    // to warn. The zero test avoids dividing by zero when two keys share a position.
    const float t =
        length == 0.0F
            ? 0.0F
            : std::clamp(((x - key.value[0]) * dx + (y - key.value[1]) * dy) / length, 0.0F, 1.0F);
    const float distance =
        std::hypot(key.value[0] + t * dx - x, key.value[1] + t * dy - y) * pixels;
    if (near == nullptr || distance < nearest) {
      nearest = distance;
      near = &key;
    }
  }
  // A track without keys leaves `near` null and has nothing to compare; a distance of exactly
  // kFarPixels still passes.
  if (near == nullptr || nearest <= kFarPixels) return;
  warnings_.push_back(
      ContentError(scene.file, path, "animator.controller",
                   "state " + Quote(state.name) + " moves " + named + " no nearer than (" +
                       FormatFloat(near->value[0]) + ", " + FormatFloat(near->value[1]) + "), " +
                       std::to_string(std::lround(nearest)) + " px from where the scene places it",
                   scene.SpotOf(object, "animator.controller"))
          .what());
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
  // What follows depends on the preset alone, not on the object, so it runs once per file. The
  // missing-file report above comes before this test and is therefore made for each object that
  // names the file.
  if (!FirstTime(file)) return;
  problems.insert(problems.end(), asset.problems.begin(), asset.problems.end());
  // Reported even when reportMissing_ is false, since Content::CheckFiles looks at the files
  // objects name and not at the pictures named inside presets.
  if (asset.value && !asset.value->image.empty() && !assets_->Exists(asset.value->image)) {
    problems.push_back(ContentError(file, "", "image", Missing(asset.value->image)).what());
  }
}

}  // namespace toyroom::runtime
