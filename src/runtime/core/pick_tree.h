#pragma once

#include <cstdint>
#include <utility>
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
//
// Each node also keeps a box in world units round everything below it that a pick could take,
// so a pick passes over a branch whose box misses the point without composing a pose inside it.
// A box is found again, on the next pick, only where a pose or a picture under it was told to
// have changed (Moved): a pick after a frame in which one toy moved looks again at that toy's
// branch alone. The box only ever passes over what the exact test would miss: it ignores whether
// objects are shown or buttons are on, and a receiver without a shown picture of its own (whose
// hit comes from its children's pictures) has no bound at all.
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
    // Whether this node's box is to be found again: `moved` for the whole branch (its own pose
    // or picture changed), `below` for some branch under it.
    bool moved = true;
    bool below = true;
    std::uint32_t parent = kRoot;
    // World units; empty (low above high) when nothing below can be taken.
    float lowX = 0.0F;
    float lowY = 0.0F;
    float highX = 0.0F;
    float highY = 0.0F;
    // Whether the point can lie on something this branch takes.
    bool Covers(float x, float y) const {
      return x >= lowX && x <= highX && y >= lowY && y <= highY;
    }
  };

  // Builds the tree of `scene`, whose root is `root`, unless it was built when the scene's
  // pickChanges() were `changes`; node kRoot is the root.
  void Refresh(const Scene& scene, const scene::Object& root, std::uint64_t changes,
               Receives receives);
  // Tells the tree that the object's pose, or whether its picture is shown, changed (told or
  // written quietly); what it holds is found again on the next Bound. Cheap for objects outside
  // the tree, which nothing in it depends on.
  void Moved(const scene::Object& object);
  // Brings every box up to date: to be called after Refresh, before the boxes are read.
  void Bound();
  const Node& node(std::uint32_t index) const { return nodes_[index]; }
  std::uint32_t link(std::uint32_t index) const { return links_[index]; }
  std::size_t size() const { return nodes_.size(); }

 private:
  // Adds `object`'s node when its subtree holds a receiver; its index, or nothing.
  bool Add(const Scene& scene, scene::Object& object, bool isRoot, Receives receives,
           std::uint32_t& index);

  void BoundIn(std::uint32_t index, const scene::Pose& above, bool moved);

  std::vector<Node> nodes_;
  // One of a thousand bits an object's address picks: most objects told to have moved are not
  // in the tree, and most of those are told so by their bit alone.
  static std::uint32_t BitOf(const scene::Object& object) {
    const auto address = reinterpret_cast<std::uintptr_t>(&object);
    return static_cast<std::uint32_t>((address >> 4) * 0x9E3779B97F4A7C15ULL >> 54);
  }
  // Each node's object with its index, sorted by address: looked up at every pose notice.
  std::vector<std::pair<const scene::Object*, std::uint32_t>> indexOf_;
  std::uint64_t held_[16] = {};
  std::vector<std::uint32_t> links_;
  // Children found below the node being built, before they are linked to it.
  std::vector<std::uint32_t> pending_;
  std::uint64_t builtAt_ = 0;
  bool built_ = false;
};

}  // namespace toyroom::runtime
