#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/game.h"
#include "runtime/core/scene.h"

namespace toyroom::runtime {

// The invariants a child's play must never break, checked while a game runs:
//  - nothing lost: every object of the scene still exists, and every draggable that is shown
//    and not held by a finger comes to rest inside the screen, and where a child can see it a
//    tap picks it or a toy lying over it (CheckRest, after a settling wait);
//  - slots: a slot holding exactly one child has its collider off, and after a drag move a
//    slot of the dragged object's lists with no children has it on;
//  - nothing stuck: a toy that snaps into slots and is kinematic, with no finger holding it,
//    sits in one of its slots;
//  - a pressed control is set during every click handler, and no script is entered while one
//    of its handlers runs;
//  - game time advances and every delayed call or sequence step that is due has run.
// Installed on a game, it checks after every frame; the first violation is kept.
// The slots (seats, hands) that the scripts of `object` name in their slot fields.
std::vector<scene::Object*> SlotsOf(const scene::Object& object);

class InvariantWatch final : public WorkWatch {
 public:
  explicit InvariantWatch(Game& game);
  ~InvariantWatch();
  InvariantWatch(const InvariantWatch&) = delete;
  InvariantWatch& operator=(const InvariantWatch&) = delete;

  // Checks that every draggable at rest is on screen and can be picked where it is seen.
  void CheckRest();
  const std::optional<std::string>& violation() const { return violation_; }
  // Records a violation found by the caller.
  void Violation(std::string what);

  void OnWorkStart(scene::Script& script) override;
  void OnWorkEnd(scene::Script& script) override;
  // Right after a drag move, before contacts of the same frame move anything again.
  void OnDragMoved(scene::Object& object) override;

 private:
  void CheckFrame();

  Game& game_;
  std::vector<scene::Script*> running_;
  std::optional<std::string> violation_;
  Micros lastFrame_ = -1;
  std::size_t objectCount_ = 0;
  std::string sceneName_;
};

}  // namespace toyroom::runtime
