#pragma once

#include <string_view>
#include <vector>

#include "scene/math.h"
#include "scene/menu.h"
#include "scene/object.h"
#include "scene/platform_key.h"
#include "scene/sequence.h"
#include "scene/services.h"

namespace toyroom::scene {

class Script;
class ScriptType;

// A pointer as a drag handler sees it: the screen point in pixels of the 1280 x 720 logical
// screen, y growing downwards, and the finger it belongs to.
struct PointerEvent {
  float x = 0.0F;
  float y = 0.0F;
  std::int32_t finger = 0;
};

// What the platform offers a running script. Implemented by the runtime.
class ScriptContext {
 public:
  // Runs `handler` of `script` once after `seconds`, even if its object is hidden by then.
  virtual void Invoke(Script& script, std::string_view handler, double seconds) = 0;
  virtual void StartSequence(Script& script, Sequence sequence) = 0;
  // The control whose click is being handled, or null outside a click.
  virtual Object* pressedControl() const = 0;
  // Replaces the scene after the current handler has returned.
  virtual void LoadScene(std::string_view name) = 0;
  virtual Ads& ads() = 0;
  virtual Device& device() = 0;
  virtual const StoreSettings& storeSettings() const = 0;
  // The menu's rows as the app's content lists them, each pressed name once.
  virtual const std::vector<MenuRow>& menuRows() const = 0;
  // The main camera's world point for a screen point (x, y in pixels, z the distance from
  // the camera).
  virtual Vec3 ScreenToWorld(Vec3 screen) const = 0;
  // From now on the two colliders pass through each other; a touch between them ends.
  virtual void StopContacts(Collider& a, Collider& b) = 0;

 protected:
  ~ScriptContext() = default;
};

// The base of every behaviour script. A script lives on one object of one scene and dies with
// the scene. Handlers run on the main thread, one at a time; a handler that meets an empty
// reference, an index past an array's end, a missing part or no pressed control ends there.
class Script {
 public:
  Script() = default;
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  virtual ~Script() = default;

  virtual const ScriptType& type() const = 0;

  // After the scene's fields are bound, before the first frame.
  virtual void Start() {}
  // Each time the object becomes active in the hierarchy, including at scene start when it
  // starts so; delivered after the handler that showed it has returned.
  virtual void OnBecameShown() {}
  // Drag events; only scripts whose type takes drags make their object draggable.
  virtual void OnDragStart(const PointerEvent& /*pointer*/) {}
  virtual void OnDrag(const PointerEvent& /*pointer*/) {}
  virtual void OnDragEnd(const PointerEvent& /*pointer*/) {}
  // A begin of contact between this object's collider and `other`'s.
  virtual void OnContact(Object& /*other*/) {}

  Object& object() const { return *object_; }

  // Platform only: done once, before Start.
  void Attach(PlatformKey /*key*/, Object& object, ScriptContext& context) {
    object_ = &object;
    context_ = &context;
  }

 protected:
  ScriptContext& context() const { return *context_; }
  void Invoke(std::string_view handler, double seconds) {
    context_->Invoke(*this, handler, seconds);
  }
  void StartSequence(Sequence sequence) { context_->StartSequence(*this, std::move(sequence)); }
  // The pressed control; ends the handler when there is none.
  Object& Pressed() const {
    Object* pressed = context_->pressedControl();
    if (pressed == nullptr) StopHandler("no control is pressed");
    return *pressed;
  }
  bool PressedIs(std::string_view name) const { return Pressed().name() == name; }
  // Pointer follow: the main camera's world point for the pointer at distance 100.
  Vec3 PointerWorld(const PointerEvent& pointer) const {
    return context_->ScreenToWorld({pointer.x, pointer.y, 100.0F});
  }

 private:
  Object* object_ = nullptr;
  ScriptContext* context_ = nullptr;
};

// The base of a script class T: its type is the one description T gives in T::Type().
template <class T>
class ScriptOf : public Script {
 public:
  const ScriptType& type() const final { return T::Type(); }
};

}  // namespace toyroom::scene
