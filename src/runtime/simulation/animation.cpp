#include "runtime/simulation/animation.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "scene/platform.h"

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

// The time a state `time` seconds in is sampled at, the animators' clock being at `clock`:
// with a rate, the time it had at the clock's last whole step of that rate (the clock's, so that
// every loop of one rate takes its poses on the same frames, and a scene draws once a step however
// many of them move); within its length.
double SampleTime(const AnimatorState& state, double time, double clock) {
  // The end is always reached, so a state that holds its last pose holds that pose exactly.
  if (time >= static_cast<double>(state.length)) return state.length;
  if (state.rate <= 0.0F) return time;
  const double step = 1.0 / static_cast<double>(state.rate);
  return std::max(time - (clock - std::floor(clock / step) * step), 0.0);
}

// Seconds from `time` until the track's value next differs from its value at `time`: 0 while
// it moves between two keys, the rest of a hold between two equal keys (or before the first
// key, or after the last, until the state starts over).
double UntilMoves(const Track& track, double time, const AnimatorState& state) {
  const std::vector<Keyframe>& keys = track.keys;
  const auto after = std::upper_bound(
      keys.begin(), keys.end(), time,
      [](double t, const Keyframe& key) { return t < static_cast<double>(key.time); });
  if (after == keys.end()) {
    return state.loop ? std::max(static_cast<double>(state.length) - time, 0.0)
                      : std::numeric_limits<double>::infinity();
  }
  if (after == keys.begin() || track.property == TrackProperty::kShown ||
      std::prev(after)->value == after->value) {
    return static_cast<double>(after->time) - time;
  }
  return 0.0;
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

bool Animation::Plays(const Player& player) {
  return player.state != nullptr && !player.holding && player.animator->enabled() &&
         player.object->activeInHierarchy();
}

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
      if (animator->state().empty())
        animator->EnterState(scene::kPlatform, player->controller->defaultState);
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
  // A state played once the object is back in view is what it shows now, rather than the
  // default state a restart would play over it.
  if (object.activeInHierarchy()) player.waited = false;
}

void Animation::Advance(double seconds) {
  Scan();
  clock_ += seconds;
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
        player.animator->EnterState(scene::kPlatform, player.controller->defaultState);
        Enter(player, player.controller->Find(player.controller->defaultState), 0.0);
      }
      if (!Plays(player)) continue;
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
        player.animator->EnterState(scene::kPlatform, next->name);
        Enter(player, next, player.time - length);
      }
      Apply(player, shows, moved);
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
  const double time = SampleTime(*player.state, player.time, clock_);
  bool wrote = false;
  for (Player::Bound& bound : player.bound) {
    if (bound.target == nullptr) continue;
    Object& target = *bound.target;
    const std::array<float, 4> v = Sample(*bound.track, time);
    // A value that is already there is not written again: a held key, a stepped tick or a
    // slow loop between its samples changes nothing on screen, so it must not cost a frame.
    // Compared with the object's own value rather than the last one written, so that a pose a
    // script set in between is still put back.
    switch (bound.track->property) {
      case TrackProperty::kPosition: {
        const scene::Vec3 position{v[0], v[1], v[2]};
        if (target.localPosition() == position) break;
        target.SetLocalPosition(position);
        moved.push_back(&target);
        wrote = true;
        break;
      }
      case TrackProperty::kRotation:
        if (target.localRotation() == v[0]) break;
        target.SetLocalRotation(v[0]);
        moved.push_back(&target);
        wrote = true;
        break;
      case TrackProperty::kScale: {
        const scene::Vec3 scale{v[0], v[1], v[2]};
        if (target.localScale() == scale) break;
        target.SetLocalScale(scale);
        moved.push_back(&target);
        wrote = true;
        break;
      }
      case TrackProperty::kColor: {
        scene::Image* image = target.findImage();
        const scene::Color color{v[0], v[1], v[2], v[3]};
        if (image == nullptr || image->color() == color) break;
        image->SetColor(color);
        wrote = true;
        break;
      }
      case TrackProperty::kShown:
        if (v[0] != bound.shown) {
          bound.shown = v[0];
          shows.emplace_back(&target, v[0] != 0.0F);
        }
        break;
    }
  }
  wrote_ = wrote_ || wrote;
}

std::optional<double> Animation::NextChange() const {
  std::optional<double> soonest;
  for (const auto& entry : players_) {
    const Player& player = *entry;
    if (!Plays(player)) continue;
    const AnimatorState& state = *player.state;
    const double time = std::min(player.time, static_cast<double>(state.length));
    // What is drawn is the pose at the sampled time, which a state with a rate keeps until its
    // next step: a change due since then (a move that ended) is due now.
    const double sampled = SampleTime(state, time, clock_);
    // The end of a state that does not loop hands over to its next state (or holds).
    double wait = state.loop ? std::numeric_limits<double>::infinity() : state.length - time;
    for (const Player::Bound& bound : player.bound) {
      if (bound.target == nullptr) continue;
      wait = std::min(wait, UntilMoves(*bound.track, sampled, state) - (time - sampled));
    }
    if (state.rate > 0.0F && std::isfinite(wait)) {
      // Poses are taken at the clock's whole steps only: the first step at or after the
      // change, and never the step already drawn.
      const double step = 1.0 / static_cast<double>(state.rate);
      const double drawn = std::floor(clock_ / step);
      wait = std::max(std::ceil((clock_ + wait) / step), drawn + 1.0) * step - clock_;
    }
    if (std::isfinite(wait) && (!soonest || wait < *soonest)) soonest = std::max(wait, 0.0);
  }
  return soonest;
}

std::optional<double> Animation::StateTime(const Object& object) const {
  const auto at = playerOf_.find(&object);
  if (at == playerOf_.end() || at->second->state == nullptr) return std::nullopt;
  return at->second->time;
}

bool Animation::HasState(const Object& object, std::string_view state) const {
  const auto at = playerOf_.find(&object);
  return at != playerOf_.end() && at->second->controller != nullptr &&
         at->second->controller->Find(state) != nullptr;
}

}  // namespace toyroom::runtime
