#include "runtime/core/pick_tree.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace toyroom::runtime {

namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

}  // namespace

void PickTree::Refresh(const Scene& scene, const scene::Object& root, std::uint64_t changes,
                       Receives receives) {
  if (built_ && builtAt_ == changes) return;
  nodes_.clear();
  links_.clear();
  pending_.clear();
  indexOf_.clear();
  // The root is kept whatever it holds, so that a pick always has a place to start. The tree
  // hands out the scene's objects as the scene's own tree does, to be changed by what is picked.
  auto& top = const_cast<scene::Object&>(root);
  nodes_.push_back(Node{&top, 0, 0});
  std::uint32_t index = kRoot;
  Add(scene, top, true, receives, index);
  std::fill(std::begin(held_), std::end(held_), 0);
  for (std::uint32_t i = 0; i < nodes_.size(); ++i) {
    indexOf_.emplace_back(nodes_[i].object, i);
    const std::uint32_t bit = BitOf(*nodes_[i].object);
    held_[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
  // By address, compared as std::less does, the one order pointers of different objects have.
  std::sort(indexOf_.begin(), indexOf_.end());
  builtAt_ = changes;
  built_ = true;
}

bool PickTree::Add(const Scene& scene, scene::Object& object, bool isRoot, Receives receives,
                   std::uint32_t& index) {
  if (!isRoot) {
    const std::uint32_t parent = index;
    index = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back(Node{&object, 0, 0});
    nodes_.back().parent = parent;
  }
  const std::size_t mark = pending_.size();
  for (scene::Object* child : object.children()) {
    std::uint32_t at = index;
    if (Add(scene, *child, false, receives, at)) pending_.push_back(at);
  }
  const std::size_t found = pending_.size() - mark;
  const bool takes = !isRoot && receives(scene, object);
  if (!isRoot && found == 0 && !takes) {
    // Nothing here takes the pointer: the node goes, and with it nothing else was added.
    nodes_.pop_back();
    return false;
  }
  Node& node = nodes_[index];
  node.firstChild = static_cast<std::uint32_t>(links_.size());
  node.childCount = static_cast<std::uint32_t>(found);
  node.receives = takes;
  links_.insert(links_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(mark), pending_.end());
  pending_.resize(mark);
  return true;
}

void PickTree::Moved(const scene::Object& object) {
  const std::uint32_t bit = BitOf(object);
  if ((held_[bit / 64] >> (bit % 64) & 1U) == 0) return;
  // An object outside the tree holds no receiver, and no receiver's bound reads its pose: a
  // bounded receiver is bounded by its own picture alone.
  const auto found = std::lower_bound(indexOf_.begin(), indexOf_.end(),
                                      std::pair<const scene::Object*, std::uint32_t>{&object, 0});
  if (found == indexOf_.end() || found->first != &object) return;
  std::uint32_t at = found->second;
  nodes_[at].moved = true;
  // Every node marked has its ancestors marked, so the walk up stops at the first one that is.
  while (at != kRoot) {
    at = nodes_[at].parent;
    if (nodes_[at].below) break;
    nodes_[at].below = true;
  }
}

void PickTree::Bound() {
  if (nodes_.empty()) return;
  BoundIn(kRoot, scene::Pose{}, false);
}

void PickTree::BoundIn(std::uint32_t index, const scene::Pose& above, bool moved) {
  Node& node = nodes_[index];
  moved = moved || node.moved;
  if (!moved && !node.below) return;
  node.moved = false;
  node.below = false;
  const scene::Object& object = *node.object;
  // Many a group sits where its parent does: its pose is the parent's, not composed.
  static constexpr scene::Pose kStill{};
  const scene::Pose& local = object.localPose();
  const scene::Pose pose = index == kRoot || std::memcmp(&local, &kStill, sizeof local) != 0
                               ? (index == kRoot ? local : above.Compose(local))
                               : above;
  float lowX = kFar;
  float lowY = kFar;
  float highX = -kFar;
  float highY = -kFar;
  for (std::uint32_t i = 0; i < node.childCount; ++i) {
    const std::uint32_t at = links_[node.firstChild + i];
    BoundIn(at, pose, moved);
    const Node& child = nodes_[at];
    lowX = std::min(lowX, child.lowX);
    lowY = std::min(lowY, child.lowY);
    highX = std::max(highX, child.highX);
    highY = std::max(highY, child.highY);
  }
  if (node.receives) {
    const scene::Image* own = object.findImage();
    if (own == nullptr || !own->enabled()) {
      // Taken by what its children show, pictures the tree does not follow: no bound.
      lowX = lowY = -kFar;
      highX = highY = kFar;
    } else if (own->width > 0 && own->height > 0) {
      // The box round the picked rectangle (centred on the object, turned with it), with room to
      // spare for the rounding of the exact test's turn the other way.
      const scene::detail::Turn turn = scene::detail::TurnOf(pose.rotation);
      const float w = std::abs(own->width * pose.scale.x) / 2;
      const float h = std::abs(own->height * pose.scale.y) / 2;
      const float c = std::abs(turn.cos);
      const float n = std::abs(turn.sin);
      const float x = pose.position.x;
      const float y = pose.position.y;
      const float wide = c * w + n * h;
      const float high = n * w + c * h;
      const float slack = 1e-3F + (std::abs(x) + std::abs(y) + wide + high) * 1e-4F;
      if (std::isnan(slack)) {
        // A pose that is not a number bounds nothing: such a branch is always walked.
        lowX = lowY = -kFar;
        highX = highY = kFar;
      } else {
        lowX = std::min(lowX, x - wide - slack);
        lowY = std::min(lowY, y - high - slack);
        highX = std::max(highX, x + wide + slack);
        highY = std::max(highY, y + high + slack);
      }
    }
  }
  node.lowX = lowX;
  node.lowY = lowY;
  node.highX = highX;
  node.highY = highY;
}

}  // namespace toyroom::runtime
