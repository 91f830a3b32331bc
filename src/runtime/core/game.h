#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/clock.h"
#include "runtime/core/keep_in_view.h"
#include "runtime/core/member_life.h"
#include "runtime/core/pointer_input.h"
#include "runtime/core/scene.h"
#include "runtime/core/scene_factory.h"
#include "runtime/core/shown_sounds.h"
#include "runtime/core/touch_watch.h"
#include "runtime/core/trace.h"
#include "scene/script.h"
#include "scene/services.h"

namespace toyroom::runtime {

// Per-scene systems that live beside the tree: physics, animators, particles. Made for each
// scene as it is built and dropped with it.
class SceneSystems {
 public:
  virtual ~SceneSystems() = default;
  // Fixed-rate simulation; begin contacts found are handed to `contact` after the step.
  virtual void FixedStep(double /*seconds*/,
                         const std::function<void(scene::Object&, scene::Object&)>& /*contact*/) {}
  virtual void StopContacts(scene::Collider& /*a*/, scene::Collider& /*b*/) {}
  // Animators and particles.
  virtual void Advance(double /*seconds*/) {}
  // `object` and what is under it moved without a change notice; the physics takes their poses
  // before the next step.
  virtual void MovedQuietly(scene::Object& /*object*/) {}
  // True when, since the last call, the systems changed what the scene looks like without a
  // change notice: a body moved by the simulation, an animator playing, particles alive. The
  // front end draws only when this or a notice says that something changed.
  virtual bool TakeUnannouncedChange() { return false; }
  // Whether the animator on `object` has a state named `state` (its controller is the
  // systems' to read).
  virtual bool HasState(const scene::Object& /*object*/, std::string_view /*state*/) const {
    return false;
  }
};
using SystemsFactory = std::function<std::unique_ptr<SceneSystems>(Scene& scene)>;

struct GameServices {
  scene::Ads& ads;
  scene::Device& device;
  scene::StoreSettings store;
  std::vector<scene::MenuRow> menu;
};

// The frame loop and the scene manager, and what scripts see of the platform.
//
// One frame (Step): (1) queued pointer input in arrival order; (2) physics in fixed 0.02 s
// steps, contacts delivered after each step; (3) delayed calls and sequence steps that are
// due; (4) animators and particles; (5) a requested scene load. Drawing is the front end's.
// Time is passed in: nothing advances but through Step.
class Game final : public scene::ScriptContext, public PointerReceiver {
 public:
  static constexpr double kFixedStep = 0.02;

  Game(SceneFactory scenes, GameServices services, Trace& trace);
  ~Game();

  void SetSystemsFactory(SystemsFactory factory) { systems_ = std::move(factory); }
  // The masks the pointer picks by; without them every picture is opaque over its rectangle.
  void SetMasks(std::shared_ptr<PictureMasks> masks) { masks_ = std::move(masks); }
  PictureMasks* masks() const override { return masks_.get(); }
  // Watches the script work of every scene from now on, and is told at the end of each frame.
  void SetWatch(WorkWatch* watch, std::function<void()> frameEnd = {});
  // True while a click's handlers run.
  bool clicking() const { return clicking_; }

  // Loads a scene at once (start-up, tests); false when there is no such scene.
  bool Start(std::string_view name);
  void Step(double seconds);

  // Pointer input in screen pixels of the logical screen; handled in the next Step.
  void PointerDown(std::int32_t finger, float x, float y);
  void PointerMove(std::int32_t finger, float x, float y);
  void PointerUp(std::int32_t finger, float x, float y);

  // Immediate dispatch, as the event system and the physics step do it.
  void Click(scene::Object& control) override;
  void Contact(scene::Object& a, scene::Object& b);
  void DragStart(scene::Object& object, const scene::PointerEvent& pointer) override;
  void Drag(scene::Object& object, const scene::PointerEvent& pointer) override;
  void DragEnd(scene::Object& object, const scene::PointerEvent& pointer) override;

  // The open scene. Before the first scene has started (or when it could not be built) there is
  // none: asking then is a caller's mistake, said as one, not a crash on a null scene.
  Scene& scene() override {
    if (scene_ == nullptr) throw std::logic_error("no scene is open (check hasScene() first)");
    return *scene_;
  }
  bool hasScene() const { return scene_ != nullptr; }
  Micros now() const { return now_; }
  std::int64_t frame() const { return frame_; }
  Trace& trace() { return *trace_; }
  const std::string& pendingLoad() const { return pendingLoad_; }
  PointerInput& pointers() { return pointers_; }
  SceneSystems* systems() { return sceneSystems_.get(); }
  // The members' faces, breathing and voices.
  const MemberLife& life() const { return life_; }
  // The game time at which the next thing is due that a host resting between frames must wake
  // for (a delayed call, a sequence step, a member's look); -1 when nothing is.
  Micros nextDue() const;

  // ScriptContext.
  void Invoke(scene::Script& script, std::string_view handler, double seconds) override;
  void StartSequence(scene::Script& script, scene::Sequence sequence) override;
  scene::Object* pressedControl() const override { return pressed_; }
  void LoadScene(std::string_view name) override;
  scene::Ads& ads() override { return services_.ads; }
  scene::Device& device() override { return services_.device; }
  const scene::StoreSettings& storeSettings() const override { return services_.store; }
  const std::vector<scene::MenuRow>& menuRows() const override { return services_.menu; }
  scene::Vec3 ScreenToWorld(scene::Vec3 screen) const override;
  void StopContacts(scene::Collider& a, scene::Collider& b) override;

 private:
  bool Replace(std::string_view name);
  // After an event's work: the platform's own sound for the touch, unless the work sounded.
  void AnswerTouch(Touch touch, scene::Object& object);
  // A ride showed `figure` in the place of a member dropped on `ridden`.
  void RideFigure(scene::Object& figure, const scene::Object& ridden);
  void ForEachScript(scene::Object& object, const std::function<void(scene::Script&)>& work);

  SceneFactory scenes_;
  SystemsFactory systems_;
  GameServices services_;
  Trace* trace_;
  std::shared_ptr<PictureMasks> masks_;
  std::unique_ptr<SceneSystems> sceneSystems_;
  std::unique_ptr<Scene> scene_;
  PointerInput pointers_;
  KeepInView keepInView_;
  scene::Object* pressed_ = nullptr;
  TouchWatch touch_;
  ShownSounds shownSounds_;
  MemberLife life_;
  bool clicking_ = false;
  WorkWatch* watch_ = nullptr;
  std::function<void()> frameEnd_;
  std::string pendingLoad_;
  bool loadRequested_ = false;
  Micros now_ = 0;
  double physicsDebt_ = 0.0;
  std::int64_t frame_ = 0;
};

}  // namespace toyroom::runtime
