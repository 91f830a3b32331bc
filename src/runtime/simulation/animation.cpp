#include "runtime/simulation/animation.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace toyroom::runtime {

using scene::Change;
using scene::Object;

namespace {

// Writes made inside it are neither traced nor observed.
class QuietWrites {
 public:
  explicit QuietWrites(Scene& scene) : scene_(&scene) { scene.SetBuilding(true); }
  ~QuietWrites() { scene_->SetBuilding(false); }
  QuietWrites(const QuietWrites&) = delete;
  QuietWrites& operator=(const QuietWrites&) = delete;

 private:
  Scene* scene_;
};

Object* Resolve(Object& from, const std::string& path) {
  Object* at = &from;
  std::size_t begin = 0;
  while (at != nullptr && begin < path.size()) {
    const std::size_t end = std::min(path.find('/', begin), path.size());
    at = at->FindChild(std::string_view(path).substr(begin, end - begin));
    begin = end + 1;
  }
  return at;
}

}  // namespace

struct Animation::Player {
  struct Bound {
    const Track* track;
    Object* target;       // null when the path names nothing (the track is skipped)
    float shown = -1.0F;  // the shown value last written in this state; -1 for none yet
  };

  Object* object = nullptr;
  scene::Animator* animator = nullptr;
  const AnimatorController* controller = nullptr;
  const AnimatorState* state = nullptr;
  double time = 0.0;
  bool holding = false;  // ended with no next state: the last pose stays, nothing is written
  bool waited = false;   // its object was out of the hierarchy at the last advance
  std::vector<Bound> bound;
  // The targets of the tracks of each state entered, found by name for the tree's shape at
  // `shape`: a state played again (at every press of a button) looks up no names, and one
  // played while the tree changes finds them again without allocating.
  struct Resolved {
    const AnimatorState* state;
    std::uint64_t shape;
    std::vector<Object*> targets;
  };
  std::vector<Resolved> resolved;
};

Animation::Animation(Scene& scene, AssetLibrary& assets, Moved moved)
    : scene_(&scene), assets_(&assets), moved_(std::move(moved)) {
  Scan();
  scene.AddObserver(*this);
}

Animation::~Animation() = default;

void Animation::Scan() {
  if (scene_->objectCount() == scannedObjects_) return;
  scannedObjects_ = scene_->objectCount();
  for (Object* object : scene_->DrawOrder()) {
    scene::Animator* animator = object->findAnimator();
    if (animator == nullptr || playerOf_.contains(object)) continue;
    auto player = std::make_unique<Player>();
    player->object = object;
    player->animator = animator;
    player->controller =
        animator->controller.empty() ? nullptr : assets_->Controller(animator->controller);
    if (player->controller != nullptr) {
      if (animator->state().empty()) animator->EnterState(player->controller->defaultState);
      Enter(*player, player->controller->Find(animator->state()), 0.0);
    }
    playerOf_.emplace(object, player.get());
    players_.push_back(std::move(player));
  }
}

void Animation::Enter(Player& player, const AnimatorState* state, double time) {
  player.state = state;
  player.time = time;
  player.holding = false;
  player.bound.clear();
  if (state == nullptr) return;
  const std::uint64_t shape = scene_->shapeChanges();
  auto resolved = std::find_if(player.resolved.begin(), player.resolved.end(),
                               [&](const Player::Resolved& entry) { return entry.state == state; });
  if (resolved == player.resolved.end()) {
    player.resolved.push_back({state, shape + 1, {}});
    resolved = std::prev(player.resolved.end());
  }
  if (resolved->shape != shape) {
    resolved->shape = shape;
    resolved->targets.clear();
    for (const Track& track : state->tracks)
      resolved->targets.push_back(Resolve(*player.object, track.target));
  }
  for (std::size_t i = 0; i < state->tracks.size(); ++i) {
    player.bound.push_back({&state->tracks[i], resolved->targets[i]});
  }
}

void Animation::OnChange(Object& object, Change change) {
  if (change != Change::kAnimatorPlay) return;
  Scan();
  const auto at = playerOf_.find(&object);
  if (at == playerOf_.end() || at->second->controller == nullptr) return;
  Player& player = *at->second;
  Enter(player, player.controller->Find(player.animator->state()), 0.0);
}

void Animation::Advance(double seconds) {
  Scan();
  std::vector<std::pair<Object*, bool>> shows;
  std::vector<Object*> moved;
  wrote_ = false;
  {
    const QuietWrites quiet(*scene_);
    for (const auto& entry : players_) {
      Player& player = *entry;
      if (!player.object->activeInHierarchy()) {
        player.waited = true;
        continue;
      }
      if (std::exchange(player.waited, false) && player.controller != nullptr &&
          player.controller->restartWhenShown) {
        player.animator->EnterState(player.controller->defaultState);
        Enter(player, player.controller->Find(player.controller->defaultState), 0.0);
      }
      if (player.state == nullptr || player.holding || !player.animator->enabled()) continue;
      player.time += seconds;
      // A chain of states shorter than one frame moves on at most once a state a frame.
      for (std::size_t hops = 0; hops <= player.controller->states.size(); ++hops) {
        const AnimatorState& state = *player.state;
        const double length = state.length;
        if (state.loop) {
          player.time = length > 0.0 ? std::fmod(player.time, length) : 0.0;
          break;
        }
        if (player.time < length) break;
        const AnimatorState* next =
            state.next.empty() ? nullptr : player.controller->Find(state.next);
        if (next == nullptr) break;
        player.animator->EnterState(next->name);
        Enter(player, next, player.time - length);
      }
      Apply(player, shows, moved);
      wrote_ = wrote_ || !player.bound.empty();
      const AnimatorState& now = *player.state;
      if (!now.loop && player.time >= now.length &&
          (now.next.empty() || player.controller->Find(now.next) == nullptr)) {
        player.holding = true;
      }
    }
  }
  if (moved_) {
    for (Object* object : moved) {
      moved_(*object);
    }
  }
  // Shows go through the scene as a script's would; their handlers may play other states,
  // which is safe now that no player is being stepped.
  for (const auto& [object, shown] : shows) {
    object->SetActive(shown);
  }
}

void Animation::Apply(Player& player, std::vector<std::pair<Object*, bool>>& shows,
                      std::vector<Object*>& moved) {
  const double time = std::min(player.time, static_cast<double>(player.state->length));
  for (Player::Bound& bound : player.bound) {
    if (bound.target == nullptr) continue;
    Object& target = *bound.target;
    const std::array<float, 4> v = Sample(*bound.track, time);
    switch (bound.track->property) {
      case TrackProperty::kPosition:
        target.SetLocalPosition({v[0], v[1], v[2]});
        moved.push_back(&target);
        break;
      case TrackProperty::kRotation:
        target.SetLocalRotation(v[0]);
        moved.push_back(&target);
        break;
      case TrackProperty::kScale:
        target.SetLocalScale({v[0], v[1], v[2]});
        moved.push_back(&target);
        break;
      case TrackProperty::kColor:
        if (scene::Image* image = target.findImage()) image->SetColor({v[0], v[1], v[2], v[3]});
        break;
      case TrackProperty::kShown:
        if (v[0] != bound.shown) {
          bound.shown = v[0];
          shows.emplace_back(&target, v[0] != 0.0F);
        }
        break;
    }
  }
}

std::optional<double> Animation::StateTime(const Object& object) const {
  const auto at = playerOf_.find(&object);
  if (at == playerOf_.end() || at->second->state == nullptr) return std::nullopt;
  return at->second->time;
}

}  // namespace toyroom::runtime
