/*
 * Holds a scene's objects and scripts and turns each change to them into pick updates, "became
 * shown" deliveries, trace lines and observer notices. Script work goes through Run, which counts
 * nesting in depth_; shows made inside it collect in pendingShown_ and are delivered once the
 * outermost Run ends. Changes arrive at OnChange, which updates what picking relies on even while
 * building, then handles shows and hides, and then traces and notifies. Objects and scripts have
 * to be in place before StartScripts, since it starts what scripts_ holds and then queues the
 * active objects that carry scripts.
 */
#include "runtime/core/scene.h"

#include <algorithm>
#include <cstdio>

#include "runtime/core/content_words.h"

namespace toyroom::runtime {

using scene::Change;
using scene::Object;
using scene::Script;

std::string FormatFloat(float value) {
  char text[32];
  // Values that differ only below a micro-unit read the same; -0 reads as 0.
  const float shown = (value > -5e-7F && value < 5e-7F) ? 0.0F : value;
  // Six significant digits keep float noise out of the trace: 0.1F prints as 0.1, and 1234567 as
  // 1.23457e+06. The longest result is far shorter than the 32-character buffer.
  std::snprintf(text, sizeof text, "%.6g", static_cast<double>(shown));
  return text;
}

std::string FormatVec(scene::Vec3 value) {
  return "(" + FormatFloat(value.x) + ", " + FormatFloat(value.y) + ", " + FormatFloat(value.z) +
         ")";
}

Scene::Scene(std::string name, scene::ScriptContext& context, Trace& trace)
    : name_(std::move(name)),
      context_(&context),
      trace_(&trace),
      scheduler_([this](Script& script, const std::function<void()>& work) { Run(script, work); },
                 [this](Script& script, const scene::HandlerInfo& handler) {
                   // Checked first so that no path or text is built when nothing records.
                   if (!trace_->recording()) return;
                   trace_->Record("call " + script.object().Path() + " " + script.type().name() +
                                  "." + handler.name);
                 }) {
  objects_.push_back(std::make_unique<Object>(*this, ""));
  // The pointer stays good as objects_ grows, because the vector moves its unique_ptrs and not the
  // objects they own.
  root_ = objects_.front().get();
}

Scene::~Scene() = default;

Object& Scene::Create(std::string name, Object* parent) {
  objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
  Object& object = *objects_.back();
  const bool building = building_;
  // Building mode lets the parent change reach the counters in OnChange but not the trace or the
  // observers. The earlier value is put back afterwards, so a Create inside a longer build does
  // not end that build.
  building_ = true;
  object.SetParent(parent == nullptr ? *root_ : *parent, false);
  building_ = building;
  return object;
}

Script& Scene::AddScript(Object& object, const scene::ScriptType& type) {
  Script& script = object.AddScript(scene::kPlatform, type.Create());
  script.Attach(scene::kPlatform, object, *context_);
  // The order of this list is the order in which StartScripts runs each Start; adding a script
  // does not start it.
  scripts_.push_back(&script);
  if (type.takesDrags()) dragTakers_.insert(&object);
  ++pickChanges_;
  return script;
}

void Scene::Bind(Object& button, Script& script, const scene::HandlerInfo& handler) {
  // Bindings add up in call order, and binding the same handler twice keeps two entries. The
  // handler's address is stored, so the HandlerInfo must outlive the scene's use of it.
  bindings_[&button].push_back(Binding{&script, &handler});
  ++pickChanges_;
}

bool Scene::Bind(Object& button, Script& script, std::string_view handler) {
  const scene::HandlerInfo* info = script.type().FindHandler(handler);
  if (info == nullptr) return false;
  Bind(button, script, *info);
  return true;
}

const std::vector<Scene::Binding>& Scene::BindingsOf(const Object& button) const {
  // Static, so that the reference returned for a button without bindings stays valid after the
  // call.
  static const std::vector<Binding> kNone;
  const auto at = bindings_.find(&button);
  return at == bindings_.end() ? kNone : at->second;
}

void Scene::StartScripts() {
  for (Script* script : scripts_)
    Run(*script, [script] { script->Start(); });
  // The whole queue is filled before the flush below, so an object that an earlier delivery hides
  // is still skipped when its turn comes.
  for (Object* object : DrawOrder()) {
    if (!object->scripts().empty() && object->activeInHierarchy()) QueueShown(*object);
  }
  if (depth_ == 0) FlushShown();
}

void Scene::StartScript(Script& script) {
  Run(script, [&script] { script.Start(); });
  // Asked after Start has run, so a script whose Start hides its own object gets no "became
  // shown".
  if (script.object().activeInHierarchy()) {
    Run(script, [&script] { script.OnBecameShown(); });
  }
}

// Calls may nest: each level catches its own HandlerStopped, so a stopped inner handler does not
// end the outer one, and the watch hears the end of stopped work too. If a handler shows two
// objects, both wait in the queue until depth_ falls from 1 to 0.
void Scene::Run(Script& script, const std::function<void()>& work) {
  ++depth_;
  if (watch_ != nullptr) watch_->OnWorkStart(script);
  try {
    work();
  } catch (const scene::HandlerStopped& stopped) {
    // The handler ends at the step that met an empty reference; what it did stays done. One
    // line says where, so a content mistake that ends a handler is seen in a replay's trace.
    Stopped(script, stopped);
  }
  if (watch_ != nullptr) watch_->OnWorkEnd(script);
  --depth_;
  if (depth_ == 0) FlushShown();
}

void Scene::Stopped(const Script& script, const scene::HandlerStopped& stopped) {
  if (!trace_->recording()) return;
  trace_->Record("stopped " + script.object().Path() + " " + script.type().name() + ": " +
                 stopped.why);
}

void Scene::QueueShown(Object& object) {
  // Delivered entries stay in the list until the flush ends, so an object gets at most one turn
  // per flush. Two objects whose handlers keep showing each other therefore cannot loop forever.
  if (std::find(pendingShown_.begin(), pendingShown_.end(), &object) == pendingShown_.end()) {
    pendingShown_.push_back(&object);
  }
}

void Scene::FlushShown() {
  // Each delivery may show more objects; they join the queue and are delivered in turn.
  ++depth_;
  // Walks by index because a delivery may append to the vector, which can move its storage and
  // would invalidate iterators.
  for (std::size_t i = 0; i < pendingShown_.size(); ++i) {
    Object& object = *pendingShown_[i];
    // Work done since the object was queued may have hidden it again.
    if (!object.activeInHierarchy()) continue;
    // Run watches and guards each delivery as it does any script work; the depth held above
    // keeps it from flushing again from inside this loop.
    for (const auto& script : object.scripts())
      Run(*script, [&script] { script->OnBecameShown(); });
  }
  pendingShown_.clear();
  --depth_;
}

std::vector<Object*> Scene::DrawOrder() const {
  std::vector<Object*> order;
  order.reserve(objects_.size());
  // Children go onto the stack in reverse so that the first is popped first. With A (holding A1)
  // and B under the root, the stack starts as B, A and the result is A, A1, B.
  std::vector<Object*> stack(root_->children().rbegin(), root_->children().rend());
  while (!stack.empty()) {
    Object* object = stack.back();
    stack.pop_back();
    order.push_back(object);
    stack.insert(stack.end(), object->children().rbegin(), object->children().rend());
  }
  return order;
}

Object* Scene::FindPath(std::string_view path) const {
  // Hidden objects are searched too. Each call builds the full draw order, and a path for each
  // object it tests, so callers that look often should keep the result.
  for (Object* object : DrawOrder()) {
    if (object->Path() == path) return object;
  }
  return nullptr;
}

Object* Scene::FindNamed(std::string_view name) const {
  for (Object* object : DrawOrder()) {
    if (object->name() == name) return object;
  }
  return nullptr;
}

void Scene::RemoveObserver(SceneObserver& observer) {
  std::erase(observers_, &observer);
}

// The order matters: the counters and the pick tree come before the building check, because
// picking must know of objects placed while building.
void Scene::OnChange(Object& object, Change change) {
  if (change == Change::kParent) ++shapeChanges_;
  if (change == Change::kParent || change == Change::kSiblingOrder) ++pickChanges_;
  // Building and the animators' writes are told here too, so the pick's bounds follow them.
  if (change == Change::kLocalPosition || change == Change::kLocalRotation ||
      change == Change::kLocalScale || change == Change::kLook || change == Change::kImageEnabled) {
    pickTree_.Moved(object);
  }
  if (building_) return;
  if (change == Change::kActive) {
    // An object switched on under a hidden ancestor takes the other branch: nothing is queued, as
    // it is still out of the hierarchy.
    if (object.activeInHierarchy()) {
      // The object and every descendant that it brought into the hierarchy become shown.
      std::vector<Object*>& stack = showWalk_;
      stack.assign(1, &object);
      while (!stack.empty()) {
        Object* at = stack.back();
        stack.pop_back();
        // A descendant switched off itself stays hidden, and so does all under it, so the walk
        // does not go below it.
        if (!at->activeSelf()) continue;
        if (!at->scripts().empty()) QueueShown(*at);
        // Pushed in forward order, so the last sibling is queued first: showing P with children A
        // and B queues P, B, A, unlike the drawing order StartScripts uses.
        stack.insert(stack.end(), at->children().begin(), at->children().end());
      }
      // Inside script work the outermost Run delivers later, after this change is traced. With no
      // script running, the handlers run here, ahead of this change's own trace line and observer
      // notices.
      if (depth_ == 0) FlushShown();
    } else {
      scheduler_.EndHiddenSequences();
    }
  }
  // Look changes are left out of the trace but still reach the observers below.
  if (trace_->recording() && change != Change::kLook) TraceChange(object, change);
  for (SceneObserver* observer : observers_)
    observer->OnChange(object, change);
}

void Scene::SetPressSound(const Object& button, std::string clip) {
  pressSounds_[&button] = std::move(clip);
}

const std::string& Scene::PressSoundOf(const Object& button) const {
  const auto at = pressSounds_.find(&button);
  // A button given an empty clip of its own stays silent, as an entry in the map wins over the
  // scene's default even when empty.
  return at != pressSounds_.end() ? at->second : touchSounds_.press;
}

void Scene::PlayTouchSound(Touch touch, Object& object, const std::string& clip) {
  if (trace_->recording()) {
    trace_->Record("touch " + std::string(TouchName(touch)) + " " + object.Path() + " " + clip);
  }
  for (SceneObserver* observer : observers_)
    observer->OnTouchSound(touch, object, clip);
}

void Scene::PlayVoice(Voice voice, Object& member, const std::string& clip) {
  for (SceneObserver* observer : observers_)
    observer->OnVoice(voice, member, clip);
}

// Cases that read an image, button, body or other part use it without a null check, so such a
// change must come from an object that has that part. There is no default case: a new kind of
// change writes nothing until it gets one here.
void Scene::TraceChange(Object& object, Change change) {
  const std::string path = object.Path();
  auto onOff = [](bool on) { return on ? " on" : " off"; };
  switch (change) {
    case Change::kActive:
    case Change::kActiveUnchanged:
      // Reports the object's own switch, so "show" can appear for an object that a hidden ancestor
      // keeps out of view.
      trace_->Record((object.activeSelf() ? "show " : "hide ") + path);
      break;
    case Change::kParent:
      // The move has already happened, so the first path lies under the new parent: moving x from
      // /a to /b reads "parent /b/x -> /b".
      trace_->Record("parent " + path + " -> " + object.parent()->Path());
      break;
    case Change::kSiblingOrder:
      trace_->Record("front " + path);
      break;
    case Change::kLocalPosition:
      trace_->Record("position " + path + " " + FormatVec(object.localPosition()));
      break;
    case Change::kLocalRotation:
      trace_->Record("rotation " + path + " " + FormatFloat(object.localRotation()));
      break;
    case Change::kLocalScale:
      trace_->Record("scale " + path + " " + FormatVec(object.localScale()));
      break;
    case Change::kImageEnabled:
      trace_->Record("image " + path + onOff(object.findImage()->enabled()));
      break;
    case Change::kImageColor: {
      const scene::Color color = object.findImage()->color();
      trace_->Record("color " + path + " (" + FormatFloat(color.r) + ", " + FormatFloat(color.g) +
                     ", " + FormatFloat(color.b) + ", " + FormatFloat(color.a) + ")");
      break;
    }
    case Change::kButtonEnabled:
      trace_->Record("button " + path + onOff(object.findButton()->enabled()));
      break;
    case Change::kColliderEnabled:
      trace_->Record("collider " + path + onOff(object.findCollider()->enabled()));
      break;
    case Change::kGravityScale:
      trace_->Record("gravity " + path + " " + FormatFloat(object.findBody()->gravityScale()));
      break;
    case Change::kBodyType:
      trace_->Record("bodytype " + path + " " +
                     std::string(NameOf(kBodyTypeWords, object.findBody()->type())));
      break;
    case Change::kConstraints:
      trace_->Record("constraints " + path + " " +
                     std::to_string(object.findBody()->constraints()));
      break;
    case Change::kAnimatorEnabled:
      trace_->Record("animator " + path + onOff(object.findAnimator()->enabled()));
      break;
    case Change::kAnimatorPlay:
      trace_->Record("play " + path + " \"" + object.findAnimator()->state() + "\"");
      break;
    case Change::kSoundPlay: {
      // The clip is what a child hears: two sounds swapped in the content must show.
      const std::string& clip = object.findSound()->clip;
      // A sound without a clip leaves no trailing space: "sound /a play" against "sound /a play
      // pop".
      trace_->Record("sound " + path + " play" + (clip.empty() ? "" : " " + clip));
      break;
    }
    case Change::kSoundStop:
      trace_->Record("sound " + path + " stop");
      break;
    case Change::kParticlesPlay:
      trace_->Record("particles " + path + " play");
      break;
    case Change::kParticlesStop:
      trace_->Record("particles " + path + " stop");
      break;
    case Change::kLook:
      // The platform's own look (faces, breathing) is no effect of a row, so the rows' trace
      // and the stories that read it stay as they were.
      break;
  }
}

}  // namespace toyroom::runtime
