#include "runtime/core/pick_tree.h"

namespace toyroom::runtime {

void PickTree::Refresh(const Scene& scene, const scene::Object& root, std::uint64_t changes,
                       Receives receives) {
  if (built_ && builtAt_ == changes) return;
  nodes_.clear();
  links_.clear();
  pending_.clear();
  // The root is kept whatever it holds, so that a pick always has a place to start. The tree
  // hands out the scene's objects as the scene's own tree does, to be changed by what is picked.
  auto& top = const_cast<scene::Object&>(root);
  nodes_.push_back(Node{&top, 0, 0});
  std::uint32_t index = kRoot;
  Add(scene, top, true, receives, index);
  builtAt_ = changes;
  built_ = true;
}

bool PickTree::Add(const Scene& scene, scene::Object& object, bool isRoot, Receives receives,
                   std::uint32_t& index) {
  if (!isRoot) {
    index = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back(Node{&object, 0, 0});
  }
  const std::size_t mark = pending_.size();
  for (scene::Object* child : object.children()) {
    std::uint32_t at = 0;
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

}  // namespace toyroom::runtime
