#include "runtime/tools/reach.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/camera.h"
#include "runtime/core/pointer_input.h"

namespace toyroom::runtime {

namespace {

using scene::Object;

// Starts inside out, left and top at the far edges and right and bottom at zero. An object without
// pictures leaves it so, and the grid loops then run zero times.
struct Box {
  float left = Camera::kScreenWidth;
  float top = Camera::kScreenHeight;
  float right = 0.0F;
  float bottom = 0.0F;
};

// The screen box of the pictures of the object and its shown descendants: more than the pointer
// tests, never less.
void Grow(const Object& object, const scene::Pose& pose, Box& box) {
  if (const scene::Image* image = object.findImage()) {
    for (const float x : {-image->width / 2, image->width / 2}) {
      for (const float y : {-image->height / 2, image->height / 2}) {
        const scene::Vec3 at = Camera::WorldToScreen(pose.Apply({x, y, 0.0F}));
        box.left = std::min(box.left, at.x);
        box.right = std::max(box.right, at.x);
        box.top = std::min(box.top, at.y);
        box.bottom = std::max(box.bottom, at.y);
      }
    }
  }
  for (const Object* child : object.children()) {
    // A child switched off takes its whole subtree with it.
    if (child->activeSelf()) Grow(*child, pose.Compose(child->localPose()), box);
  }
}

// Visits the grid points over the object's pictures where `shows` holds, with what the pointer
// picks there, until `visit` returns false.
void ForEachShownPoint(const Scene& scene, Object& object, PictureMasks* masks, float step,
                       decltype(&PointerInput::Shows) shows,
                       const std::function<bool(const Object* picked, float x, float y)>& visit) {
  Box box;
  Grow(object, object.worldPose(), box);
  const float left = std::max(box.left, 0.0F);
  const float top = std::max(box.top, 0.0F);
  const float right = std::min(box.right, Camera::kScreenWidth);
  const float bottom = std::min(box.bottom, Camera::kScreenHeight);
  // Cell centres, so a picture smaller than a cell is still met once.
  for (float y = top + step / 2; y < bottom; y += step) {
    for (float x = left + step / 2; x < right; x += step) {
      if (!shows(scene, object, x, y, masks)) continue;
      if (!visit(PointerInput::Pick(scene, x, y, masks), x, y)) return;
    }
  }
}

bool HasPicture(const Object& object) {
  if (object.findImage() != nullptr) return true;
  return std::any_of(object.children().begin(), object.children().end(),
                     [](const Object* child) { return HasPicture(*child); });
}

// A part of a toy with a drag script of its own, no button and no picture (a brush's painting
// tip): nothing of it can be seen or taken, the finger takes the toy, and the part goes where
// the toy goes.
bool RidesWithAToy(const Scene& scene, const Object& object) {
  const scene::Button* button = object.findButton();
  if ((button != nullptr && button->enabled()) || HasPicture(object)) return false;
  for (const Object* at = object.parent(); at != nullptr; at = at->parent()) {
    if (scene.TakesDrags(*at)) return true;
  }
  return false;
}

}  // namespace

Reach MeasureReach(const Scene& scene, Object& object, PictureMasks* masks, float step) {
  Reach reach{&object};
  ForEachShownPoint(scene, object, masks, step, PointerInput::Shows,
                    [&](const Object* picked, float x, float y) {
                      ++reach.shown;
                      if (picked == &object) ++reach.picked;
                      if (!PointerInput::Draws(scene, object, x, y, masks)) return true;
                      ++reach.drawn;
                      if (PointerInput::Seen(scene, object, x, y, masks)) ++reach.seen;
                      return true;
                    });
  return reach;
}

bool TakenAtItsPicture(const Scene& scene, Object& object, PictureMasks* masks, float step) {
  bool shown = false;
  bool taken = false;
  const auto takes = [&](const Object* picked, float, float) {
    taken = picked == &object || (picked != nullptr && scene.TakesDrags(*picked));
    return !taken;
  };
  ForEachShownPoint(scene, object, masks, step, PointerInput::Seen,
                    [&](const Object* picked, float x, float y) {
                      shown = true;
                      return takes(picked, x, y);
                    });
  if (taken || !shown) return true;
  // Seen only where no tap takes it, such as a face picture drawn a little past the pose that
  // takes the taps, while toys lie over the rest (babies hung in one portrait, one in front of
  // the other): where a tap on its picture takes a toy lying over it, the child moves that toy
  // away and takes it.
  ForEachShownPoint(scene, object, masks, step, PointerInput::Shows, takes);
  return taken;
}

std::vector<Reach> MeasureSceneReach(const Scene& scene, PictureMasks* masks, float step) {
  std::vector<Reach> figures;
  for (Object* object : scene.DrawOrder()) {
    if (!object->activeInHierarchy()) continue;
    const scene::Button* button = object->findButton();
    if ((button == nullptr || !button->enabled()) && !scene.TakesDrags(*object)) continue;
    if (RidesWithAToy(scene, *object)) continue;
    // One that no point takes is the worst case, not one to leave out: a see-through picture
    // whose children are hidden, or a control with no picture at all, answers no tap.
    figures.push_back(MeasureReach(scene, *object, masks, step));
  }
  return figures;
}

}  // namespace toyroom::runtime
