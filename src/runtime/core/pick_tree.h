#pragma once

#include <cstdint>
#include <vector>

#include "scene/object.h"

namespace toyroom::runtime {

class Scene;

// The part of a scene's tree that a pick has to walk: every object that can take the pointer
// (a receiver) and every object above one, each with its children of the same kind, in the
// tree's order. A subtree that holds no receiver (most of a scene's decoration) is left out, so
// a pick never looks at it; what a pick finds is what a walk of the whole tree finds.
//
// Built again on the first pick after the scene's shape or its receivers changed
// (Scene::pickChanges: an object made, moved under another parent or brought to the front, a
// script or a button binding added). Whether an object is shown, and whether its button is on,
// is read as the pick walks, so a show or a hide costs nothing here.
class PickTree {
 public:
  // Whether the pointer can take the object at all, whatever its state.
  using Receives = bool (*)(const Scene& scene, const scene::Object& object);
  static constexpr std::uint32_t kRoot = 0;

  struct Node {
    scene::Object* object = nullptr;
    // This node's children, in tree order, are links()[firstChild, firstChild + childCount).
    std::uint32_t firstChild = 0;
    std::uint32_t childCount = 0;
    // Whether the object itself takes the pointer, or only lies above one that does.
    bool receives = false;
  };

  // Builds the tree of `scene`, whose root is `root`, unless it was built when the scene's
  // pickChanges() were `changes`; node kRoot is the root.
  void Refresh(const Scene& scene, const scene::Object& root, std::uint64_t changes,
               Receives receives);
  const Node& node(std::uint32_t index) const { return nodes_[index]; }
  std::uint32_t link(std::uint32_t index) const { return links_[index]; }
  std::size_t size() const { return nodes_.size(); }

 private:
  // Adds `object`'s node when its subtree holds a receiver; its index, or nothing.
  bool Add(const Scene& scene, scene::Object& object, bool isRoot, Receives receives,
           std::uint32_t& index);

  std::vector<Node> nodes_;
  std::vector<std::uint32_t> links_;
  // Children found below the node being built, before they are linked to it.
  std::vector<std::uint32_t> pending_;
  std::uint64_t builtAt_ = 0;
  bool built_ = false;
};

}  // namespace toyroom::runtime
