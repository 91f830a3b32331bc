#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/core/scene.h"
#include "scene/object.h"
#include "scene/parts.h"

class b2Body;
class b2Fixture;
class b2World;

namespace toyroom::runtime {

// The physics of one scene: one Box2D world, gravity (0, -9.81), in world units.
//
// An object with a body part is a Box2D body of its type, gravity scale and constraints. A box
// collider is a box fixture on the body of the nearest object at or above it that has a body,
// or on a static body of its own when there is none; its size and offset are in the collider
// object's units, scaled by its world scale.
//
// Transforms and bodies stay in step. Before each step: a dynamic body is moved to its
// object's pose when a script, a re-parent or an animation moved the object or an ancestor
// (told by change notices, or by Moved for quiet writes); kinematic and static bodies, and
// dynamic bodies frozen in both position axes, follow their objects. After the step a dynamic
// body that is not frozen in both position axes writes its pose back to its object, unobserved.
//
// Settings (type, gravity scale, constraints, a finger's hold, collider enabled flags and
// sizes, which objects are active in the hierarchy) take effect at the next step, whichever
// handler changed them. Only what may have changed is looked at again: colliders whose object
// or an ancestor was told of a change (or whose size fields differ), and bodies whose object or
// an ancestor was told of one, whose settings differ from what was last read, or that lie under
// a body the last step wrote back. A place with many still bodies and colliders pays for what
// moved, not for what it holds. A disabled collider or an object that is not active in the
// hierarchy takes part in no contacts; a body whose object is hidden is not simulated. A
// picture's look (Change::kLook) moves no body and reshapes no collider, but a body that follows
// its object reads its pose again.
//
// Begin contacts found during a step are queued (the world is locked while it steps) and
// handed out after it, each pair of colliders once a step, as the pair of the objects that
// own the colliders. A contact whose collider was disabled, whose object was hidden, or whose
// pair was stopped earlier in the same hand-out is dropped.
//
// The world observes its scene from construction. It never touches the scene when destroyed,
// because the game drops a scene before its systems.
class PhysicsWorld final : public SceneObserver {
 public:
  using ContactCallback = std::function<void(scene::Object&, scene::Object&)>;

  static constexpr float kGravity = -9.81F;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Step(double seconds, const ContactCallback& contact);
  // The two colliders pass through each other from now on; a contact between them ends.
  void StopContacts(const scene::Collider& a, const scene::Collider& b);
  // `object` and everything under it moved without a change notice (an animator's quiet
  // writes); dynamic bodies among them take their objects' poses before the next step.
  void Moved(const scene::Object& object);

  void OnChange(scene::Object& object, scene::Change change) override;
  // Whether the last step moved an object noticeably (its writes back are not announced).
  bool movedLastStep() const { return movedLastStep_; }

  // What the simulation holds for the body that carries `object`'s collider, or for its own
  // body; nothing when it has neither. For tests and debug drawing.
  struct BodyState {
    float x = 0.0F;
    float y = 0.0F;
    float rotation = 0.0F;  // degrees
    float velocityX = 0.0F;
    float velocityY = 0.0F;
    bool enabled = false;
  };
  std::optional<BodyState> Inspect(const scene::Object& object) const;
  std::size_t bodyCount() const;

 private:
  struct BodyEntry;
  struct ColliderEntry;
  class Callbacks;
  using ColliderPair = std::pair<const scene::BoxCollider*, const scene::BoxCollider*>;

  void Scan();
  void Sync();
  void SyncAll();
  // The object's world pose, bit for bit as Object::worldPose composes it, and whether it is
  // active in the hierarchy. During a sync nothing in the tree changes, so each object's are
  // found once and kept for the rest of it: the colliders that follow an animated seesaw share
  // most of their ancestors, and a turned ancestor costs a sine and a cosine at every level
  // below it.
  scene::Pose WorldPose(const scene::Object& object);
  bool Active(const scene::Object& object);
  bool TakesPart(const ColliderEntry& entry);
  void SyncBody(BodyEntry& entry);
  // Whether the last write-back moved the object of a body above this one's object.
  bool AboveWrote(const BodyEntry& entry) const;
  void SyncCollider(ColliderEntry& entry);
  // The collider's size and its box on its carrier read again, the fixture reshaped if it
  // changed.
  void Reshape(ColliderEntry& entry);
  void MarkDirty(ColliderEntry& entry);
  enum class Touch : std::uint8_t {
    kMoved,            // a pose or the parent: bodies take their objects' poses
    kShownOrSwitched,  // shown, hidden, a collider switched: read again in full
    kLook,             // a picture's look: bodies that follow their objects read them again
  };
  // Marks the bodies and (but for a look) the colliders at and under `object` for the next
  // sync.
  void Touched(const scene::Object& object, Touch touch);
  void WriteBack();
  BodyEntry* NearestBody(const scene::Object& object) const;
  void Attach(ColliderEntry& entry, BodyEntry* carrier);
  void Detach(ColliderEntry& entry);
  b2Body* CarrierOf(const ColliderEntry& entry) const;
  const scene::Object& CarrierObject(const ColliderEntry& entry) const;
  bool Ignored(const scene::BoxCollider& a, const scene::BoxCollider& b) const;
  void BeginContact(b2Fixture& a, b2Fixture& b);
  static ColliderPair Key(const scene::BoxCollider& a, const scene::BoxCollider& b);

  Scene* scene_;
  std::unique_ptr<Callbacks> callbacks_;
  std::unique_ptr<b2World> world_;
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::vector<std::unique_ptr<ColliderEntry>> colliders_;
  std::unordered_map<const scene::Object*, BodyEntry*> bodyOf_;
  std::unordered_map<const scene::Object*, ColliderEntry*> colliderOf_;
  std::size_t scannedObjects_ = 0;
  std::set<ColliderPair> ignored_;
  std::vector<std::pair<ColliderEntry*, ColliderEntry*>> begun_;
  std::set<ColliderPair> begunPairs_;
  // Pairs that touched when their body changed type. Box2D drops and remakes a body's contacts
  // on a type change; the remade ones are the same touch, not a new one, so they are not handed
  // out again (a cup snapped into a hand would otherwise be taken again at the next step).
  std::set<ColliderPair> stillTouching_;
  // Colliders to sync before the next step, a bit each by index (so that they are gone through
  // in creation order without sorting); every other collider is as the world has it.
  std::vector<std::uint64_t> dirty_;
  bool movedLastStep_ = false;
  // Counts of re-parents and scans (the tree's shape), and of write-backs.
  std::uint64_t structure_ = 0;
  std::uint64_t writeBacks_ = 0;
  // The order of free_ holds for this shape of the tree, unless a body started or stopped
  // writing back since.
  std::uint64_t freeAt_ = 0;
  bool freeChanged_ = true;
  // The bodies and colliders at and under an object that was touched, kept for the tree's
  // shape they were found in: an animated seesaw moves its riders, and a dragged member its
  // hands, many times over.
  struct Below {
    std::uint64_t at = 0;  // structure_ when found
    std::vector<BodyEntry*> bodies;
    std::vector<ColliderEntry*> colliders;
  };
  const Below& BelowOf(const scene::Object& object);
  std::unordered_map<const scene::Object*, Below> below_;
  // The walk of BelowOf, kept so that it allocates once.
  std::vector<const scene::Object*> walk_;
  // What the current sync found of each object it asked about; an entry stamped with an
  // earlier sync's number is out of date. Kept between syncs so that a sync allocates nothing.
  struct Known {
    std::uint64_t poseAt = 0;
    scene::Pose pose;
    std::uint64_t activeAt = 0;
    bool active = false;
  };
  std::unordered_map<const scene::Object*, Known> known_;
  std::uint64_t syncs_ = 0;
  bool syncing_ = false;
  // Bodies whose mass the sync's last pass looks at.
  std::vector<BodyEntry*> weigh_;
  // The bodies WriteBack writes, kept so that it allocates once.
  std::vector<std::pair<std::int32_t, BodyEntry*>> free_;
};

}  // namespace toyroom::runtime
