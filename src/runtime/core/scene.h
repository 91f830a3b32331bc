#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/core/life_settings.h"
#include "runtime/core/pick_tree.h"
#include "runtime/core/scheduler.h"
#include "runtime/core/touch_sounds.h"
#include "runtime/core/trace.h"
#include "scene/object.h"
#include "scene/platform.h"
#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom::runtime {

// Watches script work as it runs (the random tester checks its invariants with it).
class WorkWatch {
 public:
  virtual void OnWorkStart(scene::Script& script) = 0;
  virtual void OnWorkEnd(scene::Script& script) = 0;
  // After every script of `object` has handled one drag move.
  virtual void OnDragMoved(scene::Object& /*object*/) {}

 protected:
  ~WorkWatch() = default;
};

// Told of every change to a scene's objects after the scene has handled it (physics,
// animation, audio).
class SceneObserver {
 public:
  virtual void OnChange(scene::Object& object, scene::Change change) = 0;
  // The platform answered a touch of `object` with `clip`, a sound no object carries.
  virtual void OnTouchSound(Touch /*touch*/, scene::Object& /*object*/,
                            const std::string& /*clip*/) {}
  // A member says `clip`, a sound no object carries, quieter than the props' sounds.
  virtual void OnVoice(Voice /*voice*/, scene::Object& /*member*/, const std::string& /*clip*/) {}

 protected:
  ~SceneObserver() = default;
};

// One loaded scene: its object tree, its script instances, its click bindings and its pending
// delayed calls and sequences. Destroying it discards all of them.
//
// Script work runs through Run(), which ends a handler quietly on HandlerStopped and then
// delivers "became shown" to objects that the work showed, so no handler is ever entered
// while another one of the same event runs.
class Scene final : public scene::ObjectHost {
 public:
  struct Binding {
    scene::Script* script;
    const scene::HandlerInfo* handler;
  };

  Scene(std::string name, scene::ScriptContext& context, Trace& trace);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  scene::Object& root() { return *root_; }
  const scene::Object& root() const { return *root_; }

  // Building. Objects are created under `parent` (the root when null), in drawing order.
  scene::Object& Create(std::string name, scene::Object* parent = nullptr);
  scene::Script& AddScript(scene::Object& object, const scene::ScriptType& type);
  template <class T>
  T& AddScript(scene::Object& object) {
    return static_cast<T&>(AddScript(object, T::Type()));
  }
  void Bind(scene::Object& button, scene::Script& script, const scene::HandlerInfo& handler);
  // Binds by handler name; false when the script has no such handler.
  bool Bind(scene::Object& button, scene::Script& script, std::string_view handler);
  // While building, changes are neither traced nor observed.
  void SetBuilding(bool building) { building_ = building; }

  // Runs each script's Start in creation order, then "became shown" for the scripts of
  // objects active in the hierarchy, in tree order.
  void StartScripts();
  // Starts one script added after the scene started (tests).
  void StartScript(scene::Script& script);

  void Run(scene::Script& script, const std::function<void()>& work);

  const std::vector<Binding>& BindingsOf(const scene::Object& button) const;
  // Inline: the pointer asks it of every object it passes.
  bool TakesDrags(const scene::Object& object) const {
    return !object.scripts().empty() && dragTakers_.contains(&object);
  }
  const std::vector<scene::Script*>& scripts() const { return scripts_; }
  // Every object but the root, in drawing order (parents before children, siblings in order).
  std::vector<scene::Object*> DrawOrder() const;
  std::size_t objectCount() const { return objects_.size(); }
  // Counts objects made and moved under another parent, building and quiet writes included, so
  // that what keeps objects found by name in the tree knows when to look again.
  std::uint64_t shapeChanges() const { return shapeChanges_; }
  // Counts what changes which objects a pick must walk: objects made, moved under another
  // parent or brought to the front, scripts added, buttons bound. A part added to an object
  // once the scene is picked in (a button, a picture that blocks the pointer) counts with the
  // next of these.
  std::uint64_t pickChanges() const { return pickChanges_; }
  // The receivers' part of the tree, brought up to date by the pointer before each pick.
  PickTree& pickTree() const { return pickTree_; }
  // Platform only: the object's pose was written without a notice (the physics following a
  // body, a toy put back in view); what picks the pointer follows it all the same.
  void MovedQuietly(const scene::Object& object) { pickTree_.Moved(object); }
  // The first object in drawing order whose path is `path` ("/a/b") or whose name is `name`.
  scene::Object* FindPath(std::string_view path) const;
  scene::Object* FindNamed(std::string_view name) const;

  Scheduler& scheduler() { return scheduler_; }
  void AddObserver(SceneObserver& observer) { observers_.push_back(&observer); }
  void SetWorkWatch(WorkWatch* watch) { watch_ = watch; }
  void RemoveObserver(SceneObserver& observer);
  // Depth of script work running now; 0 between events.
  std::int32_t depth() const { return depth_; }

  void OnChange(scene::Object& object, scene::Change change) override;

  // How the platform answers touches in this scene (content's choice over the game's).
  void SetTouchSounds(TouchSounds sounds) { touchSounds_ = std::move(sounds); }
  const TouchSounds& touchSounds() const { return touchSounds_; }
  // A press sound of the button's own, over the scene's default.
  void SetPressSound(const scene::Object& button, std::string clip);
  // The button's own press sound, else the scene's; empty for none.
  const std::string& PressSoundOf(const scene::Object& button) const;
  // Traced as "touch KIND PATH CLIP", then handed to the observers to play.
  void PlayTouchSound(Touch touch, scene::Object& object, const std::string& clip);
  // How the scene's members live (content's choice).
  void SetLife(LifeSettings life) { life_ = std::move(life); }
  const LifeSettings& life() const { return life_; }
  // Handed to the observers to play; not traced, as the members' life is no row's effect.
  void PlayVoice(Voice voice, scene::Object& member, const std::string& clip);

 private:
  void TraceChange(scene::Object& object, scene::Change change);
  // The one trace line of a handler that ended at a step that met nothing.
  void Stopped(const scene::Script& script, const scene::HandlerStopped& stopped);
  void QueueShown(scene::Object& object);
  void FlushShown();

  std::string name_;
  scene::ScriptContext* context_;
  Trace* trace_;
  std::vector<std::unique_ptr<scene::Object>> objects_;
  scene::Object* root_;
  std::vector<scene::Script*> scripts_;
  // The objects with a script that takes drags.
  std::unordered_set<const scene::Object*> dragTakers_;
  std::unordered_map<const scene::Object*, std::vector<Binding>> bindings_;
  std::vector<scene::Object*> pendingShown_;
  // The walk of a show, kept so that a show does not allocate; it ends before any handler runs.
  std::vector<scene::Object*> showWalk_;
  std::vector<SceneObserver*> observers_;
  TouchSounds touchSounds_;
  LifeSettings life_;
  std::unordered_map<const scene::Object*, std::string> pressSounds_;
  WorkWatch* watch_ = nullptr;
  Scheduler scheduler_;
  bool building_ = false;
  std::int32_t depth_ = 0;
  std::uint64_t shapeChanges_ = 0;
  std::uint64_t pickChanges_ = 0;
  // A cache of what the tree holds, so kept even where the scene is only read.
  mutable PickTree pickTree_;
};

// "(x, y, z)" with up to six significant digits, as the trace and the replay tool print.
std::string FormatVec(scene::Vec3 value);
std::string FormatFloat(float value);

}  // namespace toyroom::runtime
