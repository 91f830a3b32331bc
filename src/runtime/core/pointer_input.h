#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "runtime/core/picture_masks.h"
#include "scene/object.h"
#include "scene/script.h"

namespace toyroom::runtime {

class Scene;

// What pointer input plays into: the scene it picks in, the masks it picks by and the work its
// clicks and drags start. The frame loop is the game's one receiver; each call runs the event's
// work before it returns, so the next event picks in the scene as that work left it.
class PointerReceiver {
 public:
  virtual Scene& scene() = 0;
  virtual PictureMasks* masks() const = 0;
  virtual void Click(scene::Object& control) = 0;
  virtual void DragStart(scene::Object& object, const scene::PointerEvent& pointer) = 0;
  virtual void Drag(scene::Object& object, const scene::PointerEvent& pointer) = 0;
  virtual void DragEnd(scene::Object& object, const scene::PointerEvent& pointer) = 0;

 protected:
  ~PointerReceiver() = default;
};

// Turns pointer downs, moves and ups into clicks and drags. Each finger is its own pointer
// with its own drag.
//
// The pointer picks the topmost object under it, in drawing order, where its image is opaque
// (or a picture of its own that a child shows, such as a book's open pages), among the objects
// that can receive the event: an active button, an object whose scripts take drags, or a
// covering picture that blocks the pointer (and receives nothing). A transparent margin never
// steals a tap from what lies under it; an image marked to pick by its rectangle, and a covering
// picture, catch on their whole area. Without masks every picture counts as opaque over its
// rectangle. Collider state plays no part, so seated members stay draggable. A button on an object
// that takes no drags clicks as the finger goes down; on an object that also takes drags it clicks
// on release, and only if no drag started. A drag starts once the pointer has moved 10 pixels
// from where it went down; the move that starts it is also the first drag move. Pointer
// positions are held to the screen.
class PointerInput {
 public:
  static constexpr float kDragThreshold = 10.0F;

  enum class Kind : std::uint8_t { kDown, kMove, kUp };
  struct Event {
    Kind kind;
    std::int32_t finger;
    float x;
    float y;
  };

  void Queue(Event event) { queue_.push_back(event); }
  // Handles every queued event in arrival order.
  void Dispatch(PointerReceiver& game);
  // A scene load drops every pointer's target with the old scene.
  void Reset() { fingers_.clear(); }
  // Brings the scene's pick tree up to date ahead of the next pick (a scene that has just
  // started), so that the first touch does not build it.
  static void Prepare(const Scene& scene);
  // The receiver under a screen point, or null.
  static scene::Object* Pick(const Scene& scene, float x, float y, PictureMasks* masks = nullptr);
  // Whether the object's own picture (as the pick sees it) holds the screen point, whatever
  // lies over it.
  static bool Shows(const Scene& scene, const scene::Object& object, float x, float y,
                    PictureMasks* masks);
  // Whether the topmost picture drawn opaque at the screen point is the object's own: a child
  // can see it there.
  static bool Seen(const Scene& scene, const scene::Object& object, float x, float y,
                   PictureMasks* masks);
  // Whether the object's own picture (or one its plain children show for it) is drawn opaque
  // at the screen point, whatever lies over it: see-through tap areas draw nothing.
  static bool Draws(const Scene& scene, const scene::Object& object, float x, float y,
                    PictureMasks* masks);
  bool dragging(std::int32_t finger) const;
  // The objects being dragged now, one a dragging finger.
  std::vector<scene::Object*> dragTargets() const;

 private:
  struct Finger {
    scene::Object* target = nullptr;
    float downX = 0.0F;
    float downY = 0.0F;
    bool dragging = false;
  };
  void Handle(PointerReceiver& game, const Event& event);

  std::deque<Event> queue_;
  std::map<std::int32_t, Finger> fingers_;
};

}  // namespace toyroom::runtime
