#pragma once

#include "runtime/core/scene.h"
#include "runtime/core/touch_sounds.h"

namespace toyroom::runtime {

// Watches what the scripts' work for one event changed, so the platform can tell whether that
// work sounded by itself and, for a contact, what kind of touch it was. The game opens a
// window around each click, drag start, drag end and contact (Begin, End) and reads it in
// between; outside a window nothing is noted, so no scene is held past its event.
class TouchWatch final : public SceneObserver {
 public:
  void Begin(const Scene& scene);
  void End() { scene_ = nullptr; }
  bool playedOwnSound() const { return soundPlayed_; }
  // What a contact did, first match: a seat, a ride, a paint stroke by `dragged` (the object
  // a finger drags, or null). False when it was none of them. `subject` is the object that
  // sat or rode, or `dragged` for a stroke.
  bool ContactTouch(scene::Object* dragged, Touch& touch, scene::Object*& subject) const;
  // Whether the work set an animation going (played a state or enabled an animator): a seat
  // on a spring rider or a seesaw that starts to rock.
  bool startedMotion() const { return motion_; }
  // The last object with an animator that the work showed (the figure that rides a slide in
  // a member's place), or null.
  scene::Object* shownFigure() const { return figure_; }

  void OnChange(scene::Object& object, scene::Change change) override;

 private:
  const Scene* scene_ = nullptr;
  bool soundPlayed_ = false;
  scene::Object* seated_ = nullptr;
  scene::Object* rode_ = nullptr;
  bool painted_ = false;
  bool motion_ = false;
  scene::Object* figure_ = nullptr;
};

}  // namespace toyroom::runtime
