/*
 * Estimates how much of each usable object's picture falls beneath the banner and reports those
 * with more than half of it there. CheckBannerBand narrows the draw list to active objects that
 * take presses or drags and show an enabled image, then ShareUnderBand carries sample points
 * through the world pose and the camera.
 */
#include "runtime/content/banner_band.h"

#include "runtime/content/content_error.h"
#include "runtime/core/camera.h"

namespace toyroom::runtime {

namespace {

// The share of the picture under the band, sampled on a grid over the picture (so turned and
// scaled pictures count right).
float ShareUnderBand(const scene::Object& object, const scene::Image& image) {
  constexpr int kSteps = 8;
  const scene::Pose pose = object.worldPose();
  int under = 0;
  for (int i = 0; i < kSteps; ++i) {
    for (int j = 0; j < kSteps; ++j) {
      // Samples cell centres, measured from the picture's middle: at width 80, i = 0 gives -35 and
      // i = 7 gives 35.
      const scene::Vec3 local{image.width * ((static_cast<float>(i) + 0.5F) / kSteps - 0.5F),
                              image.height * ((static_cast<float>(j) + 0.5F) / kSteps - 0.5F),
                              0.0F};
      const scene::Vec3 screen = Camera::WorldToScreen(pose.Apply(local));
      if (kBannerBand.Contains(screen.x, screen.y)) ++under;
    }
  }
  return static_cast<float>(under) / (kSteps * kSteps);
}

}  // namespace

void CheckBannerBand(const Scene& scene, const std::string& file,
                     std::vector<std::string>& problems) {
  for (const scene::Object* object : scene.DrawOrder()) {
    if (!object->activeInHierarchy()) continue;
    const bool pressable = object->findButton() != nullptr && object->findButton()->enabled();
    if (!pressable && !scene.TakesDrags(*object)) continue;
    const scene::Image* image = object->findImage();
    if (image == nullptr || !image->enabled()) continue;
    // Exactly half, 32 of the 64 points, passes; 33 is reported.
    if (ShareUnderBand(*object, *image) > 0.5F) {
      problems.push_back(ContentError(file, object->Path(), "image",
                                      "lies mostly under the banner at the top of the screen")
                             .what());
    }
  }
}

}  // namespace toyroom::runtime
