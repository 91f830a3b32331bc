#include "runtime/core/game.h"

#include <algorithm>

#include "runtime/core/camera.h"
#include "scene/platform.h"

namespace toyroom::runtime {

using scene::Object;
using scene::Script;

// The trace, the ads and the device are borrowed, not owned: they must outlive the game.
Game::Game(SceneFactory scenes, GameServices services, Trace& trace)
    : scenes_(std::move(scenes)), services_(std::move(services)), trace_(&trace) {}

Game::~Game() {
  // Systems observe the scene; the scene goes first so nothing observes a dead system.
  scene_.reset();
  sceneSystems_.reset();
}

bool Game::Start(std::string_view name) {
  return Replace(name);
}

bool Game::Replace(std::string_view name) {
  auto next = std::make_unique<Scene>(std::string(name), *this, *trace_);
  next->SetBuilding(true);
  if (!scenes_(name, *next)) {
    trace_->Record("scene missing \"" + std::string(name) + "\"");
    return false;
  }
  next->SetBuilding(false);
  pointers_.Reset();
  keepInView_ = KeepInView{};
  pressed_ = nullptr;
  scene_.reset();
  sceneSystems_.reset();
  scene_ = std::move(next);
  scene_->SetWorkWatch(watch_);
  scene_->AddObserver(touch_);
  scene_->AddObserver(shownSounds_);
  scene_->AddObserver(keepInView_);
  if (systems_) sceneSystems_ = systems_(*scene_);
  physicsDebt_ = 0.0;
  trace_->Record("scene \"" + scene_->name() + "\"");
  scene_->StartScripts();
  ShownSounds::Start(*scene_);
  life_.Start(*scene_, now_);
  // What a touch walks is found now, with the scene as its first frame shows it.
  PointerInput::Prepare(*scene_);
  return true;
}

void Game::Step(double seconds) {
  ++frame_;
  now_ += ToMicros(seconds);
  trace_->SetTime(now_);
  if (scene_ == nullptr) {
    // Nothing runs before the first scene; a load asked for before it still takes effect.
    if (loadRequested_) {
      loadRequested_ = false;
      Replace(std::string(pendingLoad_));
    }
    return;
  }

  pointers_.Dispatch(*this);

  physicsDebt_ += seconds;
  while (physicsDebt_ >= kFixedStep - 1e-9) {
    physicsDebt_ -= kFixedStep;
    if (sceneSystems_) {
      sceneSystems_->FixedStep(kFixedStep, [this](Object& a, Object& b) { Contact(a, b); });
    }
  }
  keepInView_.Check(*scene_, [this](Object& object) {
    if (sceneSystems_) sceneSystems_->MovedQuietly(object);
  });

  scene_->scheduler().RunDue(now_);
  if (sceneSystems_) sceneSystems_->Advance(seconds);
  life_.Advance(now_);

  if (loadRequested_) {
    loadRequested_ = false;
    Replace(std::string(pendingLoad_));
  }
  if (frameEnd_) frameEnd_();
}

Micros Game::nextDue() const {
  if (scene_ == nullptr) return -1;
  const Micros calls = scene_->scheduler().nextDue();
  const Micros look = life_.nextDue();
  if (calls < 0) return look;
  return look < 0 ? calls : std::min(calls, look);
}

// The watch is not owned, and null is allowed. The present scene gets it here, later ones in
// Replace.
void Game::SetWatch(WorkWatch* watch, std::function<void()> frameEnd) {
  watch_ = watch;
  frameEnd_ = std::move(frameEnd);
  if (scene_) scene_->SetWorkWatch(watch);
}

void Game::PointerDown(std::int32_t finger, float x, float y) {
  pointers_.Queue({PointerInput::Kind::kDown, finger, x, y});
}

void Game::PointerMove(std::int32_t finger, float x, float y) {
  pointers_.Queue({PointerInput::Kind::kMove, finger, x, y});
}

void Game::PointerUp(std::int32_t finger, float x, float y) {
  pointers_.Queue({PointerInput::Kind::kUp, finger, x, y});
}

void Game::Click(Object& control) {
  const scene::Button* button = control.findButton();
  if (button == nullptr && control.activeInHierarchy() && scene_->TakesDrags(control)) {
    // A quick tap on a toy with nothing to press (a family member, a tool): no row answers it,
    // so it answers as if taken up for a moment, and no touch goes unheard.
    touch_.Begin(*scene_);
    AnswerTouch(Touch::kPickUp, control);
    return;
  }
  if (button == nullptr || !button->enabled() || !control.activeInHierarchy()) return;
  if (trace_->recording()) trace_->Record("press " + control.Path());
  // By index, up to the count at the press and a copy of each: a handler binds nothing new, and
  // a binding made during the press would move the list, not change what this press calls.
  const std::vector<Scene::Binding>& bindings = scene_->BindingsOf(control);
  const std::size_t count = bindings.size();
  touch_.Begin(*scene_);
  clicking_ = true;
  for (std::size_t i = 0; i < count; ++i) {
    const Scene::Binding binding = bindings[i];
    pressed_ = &control;
    scene_->Run(*binding.script, [&] { binding.handler->call(*binding.script); });
    pressed_ = nullptr;
  }
  clicking_ = false;
  AnswerTouch(Touch::kPress, control);
}

void Game::AnswerTouch(Touch touch, Object& object) {
  // Closes the watch each caller opened with Begin before its scripts ran. An empty clip means the
  // touch stays silent.
  touch_.End();
  if (touch_.playedOwnSound()) return;
  const std::string& clip =
      touch == Touch::kPress ? scene_->PressSoundOf(object) : scene_->touchSounds().Of(touch);
  if (!clip.empty()) scene_->PlayTouchSound(touch, object, clip);
}

void Game::ForEachScript(Object& object, const std::function<void(Script&)>& work) {
  // Index loop: the list of scripts of an object never changes after the scene is built.
  for (std::size_t i = 0; i < object.scripts().size(); ++i) {
    Script& script = *object.scripts()[i];
    scene_->Run(script, [&] { work(script); });
  }
}

void Game::Contact(Object& a, Object& b) {
  auto takesPart = [](const Object& object) {
    const scene::BoxCollider* collider = object.findCollider();
    return object.activeInHierarchy() && (collider == nullptr || collider->enabled());
  };
  if (!takesPart(a) || !takesPart(b)) return;
  if (trace_->recording()) trace_->Record("contact " + a.Path() + " " + b.Path());
  touch_.Begin(*scene_);
  ForEachScript(a, [&](Script& script) { script.OnContact(b); });
  ForEachScript(b, [&](Script& script) { script.OnContact(a); });
  const std::vector<Object*> dragged = pointers_.dragTargets();
  Object* stroke = nullptr;
  // A part of the held toy counts as the toy: a brush paints with its tip.
  const auto heldBy = [](const Object* object, const Object* held) {
    for (; object != nullptr; object = object->parent()) {
      if (object == held) return true;
    }
    return false;
  };
  for (Object* held : dragged) {
    if (heldBy(&a, held) || heldBy(&b, held)) stroke = held;
  }
  Touch touch{};
  Object* subject = nullptr;
  if (touch_.ContactTouch(stroke, touch, subject)) {
    const bool moving = touch_.startedMotion();
    Object* figure = touch_.shownFigure();
    AnswerTouch(touch, *subject);
    if (touch == Touch::kRide && figure != nullptr) RideFigure(*figure, subject == &a ? b : a);
    if (touch == Touch::kSit) life_.Seated(*subject, moving, now_);
    if (touch == Touch::kRide) life_.Rode(*subject, now_);
  } else {
    touch_.End();
  }
}

void Game::RideFigure(Object& figure, const Object& ridden) {
  // One figure may ride for more than one slide: its controller says how it goes down the
  // one the member was dropped on by a state of that object's name, played over the default.
  if (sceneSystems_ && sceneSystems_->HasState(figure, ridden.name())) {
    figure.findAnimator()->Play(ridden.name());
  }
}

void Game::DragStart(Object& object, const scene::PointerEvent& pointer) {
  if (trace_->recording()) trace_->Record("drag start " + object.Path());
  if (scene::Body* body = object.findBody()) body->Hold(scene::kPlatform);
  touch_.Begin(*scene_);
  ForEachScript(object, [&](Script& script) { script.OnDragStart(pointer); });
  AnswerTouch(Touch::kPickUp, object);
  life_.PickedUp(object, now_);
}

void Game::Drag(Object& object, const scene::PointerEvent& pointer) {
  ForEachScript(object, [&](Script& script) { script.OnDrag(pointer); });
  if (watch_ != nullptr) watch_->OnDragMoved(object);
  life_.Carried(object, now_);
}

void Game::DragEnd(Object& object, const scene::PointerEvent& pointer) {
  if (trace_->recording()) trace_->Record("drag end " + object.Path());
  touch_.Begin(*scene_);
  ForEachScript(object, [&](Script& script) { script.OnDragEnd(pointer); });
  if (scene::Body* body = object.findBody()) body->Release(scene::kPlatform);
  AnswerTouch(Touch::kDrop, object);
  life_.Dropped(object, now_);
}

void Game::Invoke(Script& script, std::string_view handler, double seconds) {
  const scene::HandlerInfo* info = script.type().FindHandler(handler);
  // A name that is no handler of the script is a mistake of the script's own: it is said, in
  // the handler's stop line, rather than leaving a call that never comes.
  if (info == nullptr) scene::StopHandler("no handler \"" + std::string(handler) + "\" to call");
  scene_->scheduler().Call(script, *info, now_ + ToMicros(seconds));
}

void Game::StartSequence(Script& script, scene::Sequence sequence) {
  scene_->scheduler().Start(script, std::move(sequence), now_);
}

void Game::LoadScene(std::string_view name) {
  trace_->Record("load \"" + std::string(name) + "\"");
  // Of several requests in one frame the last wins, though each leaves its trace line.
  pendingLoad_ = name;
  loadRequested_ = true;
}

scene::Vec3 Game::ScreenToWorld(scene::Vec3 screen) const {
  return Camera::ScreenToWorld(screen);
}

void Game::StopContacts(scene::Collider& a, scene::Collider& b) {
  if (trace_->recording()) {
    trace_->Record("stop contacts " + a.object().Path() + " " + b.object().Path());
  }
  if (sceneSystems_) sceneSystems_->StopContacts(a, b);
}

}  // namespace toyroom::runtime
