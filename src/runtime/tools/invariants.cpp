/*
 * Watches a running game and keeps the first broken rule it meets as a sentence. The watch
 * registers itself with the game on construction, together with a callback that runs CheckFrame,
 * and takes itself off again on destruction. The work hooks maintain a stack of the scripts whose
 * handlers are running, which is how re-entry is noticed. CheckFrame compares time, object count
 * and slots with what it saw before or with fixed rules, while CheckRest judges where toys ended
 * up once no drag is going on.
 */
#include "runtime/tools/invariants.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/camera.h"
#include "runtime/tools/reach.h"
#include "runtime/tools/replay.h"

namespace toyroom::runtime {

namespace {

using scene::Object;

// Screen pixels between the taps that look for a spot where a toy at rest can be taken: a
// fingertip covers several of them.
constexpr float kRestReachStep = 8.0F;

// Whether any of the object's picture (its centre, when it has none) is on the screen: a toy
// that peeks in from the edge can still be seen and taken.
bool InsideScreen(const Object& object) {
  // The screen is taken as centred on the world's origin. Scale is used without its sign, since a
  // mirrored picture is as wide as a plain one; rotation is not counted. If half the screen were 5
  // units, a picture 2 wide at x = 5.8 would count as inside (5.8 - 1 = 4.8), and at 6.2 it would
  // not.
  const scene::Pose pose = object.worldPose();
  const scene::Image* image = object.findImage();
  const float halfWidth = image == nullptr ? 0.0F : image->width * std::abs(pose.scale.x) / 2;
  const float halfHeight = image == nullptr ? 0.0F : image->height * std::abs(pose.scale.y) / 2;
  const float screenX = Camera::kScreenWidth / 2 / Camera::kPixelsPerUnit;
  const float screenY = Camera::kScreenHeight / 2 / Camera::kPixelsPerUnit;
  return std::abs(pose.position.x) - halfWidth <= screenX &&
         std::abs(pose.position.y) - halfHeight <= screenY;
}

}  // namespace

// Collects the objects named by every field marked as slots, on all scripts of the object, whether
// the field holds one object or a list. Nulls are left out, so callers may dereference each
// result; a slot named twice appears twice.
std::vector<Object*> SlotsOf(const Object& object) {
  std::vector<Object*> slots;
  for (const auto& script : object.scripts()) {
    for (const scene::FieldInfo& field : script->type().fields()) {
      if (!field.slots) continue;
      const scene::FieldValue value = field.get(*script);
      if (const auto* one = std::get_if<Object*>(&value)) {
        if (*one != nullptr) slots.push_back(*one);
      } else if (const auto* many = std::get_if<std::vector<Object*>>(&value)) {
        for (Object* slot : *many) {
          if (slot != nullptr) slots.push_back(slot);
        }
      }
    }
  }
  return slots;
}

// The callback holds this watch's address and the destructor calls the game, so the game must
// outlive the watch.
InvariantWatch::InvariantWatch(Game& game) : game_(game) {
  game_.SetWatch(this, [this] { CheckFrame(); });
}

InvariantWatch::~InvariantWatch() {
  game_.SetWatch(nullptr);
}

// Only the first violation is kept; later ones, which may just follow from it, do not overwrite
// it.
void InvariantWatch::Violation(std::string what) {
  if (!violation_) violation_ = std::move(what);
}

// Scripts are compared by address, so a handler may set off another script of the same type, but
// not its own script again. The script is pushed even after a violation, so that each end still
// finds its start.
void InvariantWatch::OnWorkStart(scene::Script& script) {
  if (std::find(running_.begin(), running_.end(), &script) != running_.end()) {
    Violation("a " + script.type().name() + " script on " + QuoteWord(script.object().Path()) +
              " was entered while one of its handlers ran");
  }
  if (game_.clicking() && game_.pressedControl() == nullptr) {
    Violation("a click handler of " + QuoteWord(script.object().Path()) +
              " ran without a pressed control");
  }
  running_.push_back(&script);
}

void InvariantWatch::OnWorkEnd(scene::Script& script) {
  // Searched from the back to remove the innermost entry: with A, B, A running, the end of A
  // leaves A, B. The base of a reverse iterator lies one element further on, hence the std::next.
  const auto at = std::find(running_.rbegin(), running_.rend(), &script);
  if (at != running_.rend()) running_.erase(std::next(at).base());
}

void InvariantWatch::CheckFrame() {
  if (!game_.hasScene()) return;
  Scene& scene = game_.scene();
  if (game_.now() <= lastFrame_) Violation("game time did not advance");
  lastFrame_ = game_.now();
  // A negative time is passed over. Something due exactly now is not late yet: at time 500, a call
  // due at 500 passes and one due at 499 is reported.
  const Micros due = scene.scheduler().nextDue();
  if (due >= 0 && due < game_.now())
    Violation("a delayed call or sequence step that was due did not run");

  // A new scene name sets a new baseline for the count; under the same name the count must stay
  // what it was.
  if (scene.name() != sceneName_) {
    sceneName_ = scene.name();
    objectCount_ = scene.objectCount();
  } else if (scene.objectCount() != objectCount_) {
    Violation("objects were lost from " + QuoteWord(sceneName_));
  }

  for (const scene::Script* script : scene.scripts()) {
    if (!script->type().takesDrags()) continue;
    const std::vector<Object*> slots = SlotsOf(script->object());
    // A toy that snaps into slots is kinematic only there; anywhere else it would hang in the
    // air for good once the finger is gone.
    const Object& toy = script->object();
    const scene::Body* body = toy.findBody();
    if (body != nullptr && body->type() == scene::BodyType::kKinematic && !body->held() &&
        !slots.empty() && toy.activeInHierarchy() &&
        std::find(slots.begin(), slots.end(), toy.parent()) == slots.end()) {
      Violation(QuoteWord(toy.Path()) + " stays kinematic with no finger on it, outside its slots");
    }
    // Only a slot with exactly one child is judged here. An empty slot whose collider is off is
    // looked at in OnDragMoved, straight after the move.
    for (Object* slot : slots) {
      const scene::BoxCollider* collider = slot->findCollider();
      if (collider == nullptr) continue;
      if (slot->childCount() == 1 && collider->enabled()) {
        Violation("slot " + QuoteWord(slot->Path()) + " holds one child with its collider on");
      }
    }
  }
}

void InvariantWatch::OnDragMoved(Object& dragged) {
  for (Object* slot : SlotsOf(dragged)) {
    const scene::BoxCollider* collider = slot->findCollider();
    if (collider != nullptr && slot->childCount() == 0 && !collider->enabled()) {
      Violation("slot " + QuoteWord(slot->Path()) + " stayed off after a drag move left it empty");
    }
  }
}

void InvariantWatch::CheckRest() {
  // A toy that is still being dragged has not come to rest, so nothing is judged until no drag
  // target is left.
  if (!game_.hasScene() || !game_.pointers().dragTargets().empty()) return;
  // All toys are tested for being off screen before any is tested for taps, so the second loop
  // deals only with toys in sight.
  for (Object* object : game_.scene().DrawOrder()) {
    if (game_.scene().TakesDrags(*object) && object->activeInHierarchy() &&
        !InsideScreen(*object)) {
      Violation(QuoteWord(object->Path()) + " came to rest off screen at " +
                FormatVec(object->position()));
      return;
    }
  }
  // A toy the child cannot take back is as lost as one off screen.
  for (Object* object : game_.scene().DrawOrder()) {
    if (!game_.scene().TakesDrags(*object) || !object->activeInHierarchy()) continue;
    if (!TakenAtItsPicture(game_.scene(), *object, game_.masks(), kRestReachStep)) {
      Violation(QuoteWord(object->Path()) +
                " came to rest in sight but where no tap takes it, at " +
                FormatVec(object->position()));
      return;
    }
  }
}

}  // namespace toyroom::runtime
