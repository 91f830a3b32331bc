#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/content/animator_controller.h"
#include "runtime/content/asset_library.h"
#include "runtime/core/scene.h"
#include "scene/object.h"

namespace toyroom::runtime {

// The animators of one scene, advanced by the frame loop only.
//
// Each animator plays one state of its controller at a time: the default state from scene
// start, then whatever a script plays (Play starts the state from its beginning). Time moves
// only while the animator is enabled and its object is active in the hierarchy, so a disabled
// or hidden animator holds its pose and picks up where it stopped. A state that does not loop
// ends at its length and goes to its next state, keeping the time left over, or holds its last
// pose when it has none. An unknown state, or a controller that is missing or malformed,
// animates nothing.
//
// While a state plays, its position, rotation, scale and colour tracks are sampled every frame
// (at whole steps of the state's rate, when it has one) and written through the objects' own
// setters when the value differs from the object's, but quietly: neither traced nor observed. The
// trace keeps what scripts asked for ("play /clock \"tick\"") instead of one line a frame a track,
// and the physics world is told through `moved` instead. Shown tracks are written with a plain
// SetActive when their value steps, so "became shown", sequences and the trace see them as
// they see a script's show.
//
// It observes its scene from construction and never touches it when destroyed.
class Animation final : public SceneObserver {
 public:
  using Moved = std::function<void(scene::Object&)>;

  Animation(Scene& scene, AssetLibrary& assets, Moved moved);
  ~Animation();
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;

  void Advance(double seconds);
  void OnChange(scene::Object& object, scene::Change change) override;
  // Whether the last Advance changed a pose or a colour (quietly, so no notice told anyone).
  // A track whose value is already on its object writes nothing, so a held or stepped key
  // reports no change.
  bool wroteLastAdvance() const { return wrote_; }
  // Seconds from the last Advance until an animator that plays may next write something
  // other than what it wrote (0 while one moves at every frame; the next whole step of a
  // state with a rate; the end of a hold or of a state that hands over); nothing when no
  // animator plays. The host may rest that long without missing a pose.
  std::optional<double> NextChange() const;

  // Seconds into the state that the animator on `object` plays; nothing when it plays none.
  std::optional<double> StateTime(const scene::Object& object) const;
  // Whether the controller of the animator on `object` has a state named `state`.
  bool HasState(const scene::Object& object, std::string_view state) const;

 private:
  struct Player;

  static bool Plays(const Player& player);
  void Scan();
  void Enter(Player& player, const AnimatorState* state, double time);
  void Apply(Player& player, std::vector<std::pair<scene::Object*, bool>>& shows,
             std::vector<scene::Object*>& moved);

  Scene* scene_;
  AssetLibrary* assets_;
  Moved moved_;
  std::vector<std::unique_ptr<Player>> players_;
  std::unordered_map<const scene::Object*, Player*> playerOf_;
  std::size_t scannedObjects_ = 0;
  double clock_ = 0.0;  // seconds advanced since the scene started
  bool wrote_ = false;
};

}  // namespace toyroom::runtime
