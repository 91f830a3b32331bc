#include "runtime/simulation/physics_world.h"

#include <box2d/box2d.h>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "scene/platform.h"

namespace toyroom::runtime {

using scene::BodyType;
using scene::Change;
using scene::Object;

namespace {

constexpr std::int32_t kVelocityIterations = 8;
constexpr std::int32_t kPositionIterations = 3;
// Box2D cannot give mass to a box without area; a collider of no size is a speck this big.
constexpr float kMinHalfExtent = 0.005F;
// Box2D turns in float radians; the value is computed in float, as every pose was.
constexpr float kFloatRadiansPerDegree = std::numbers::pi_v<float> / 180.0F;
constexpr float kPinnedMass = 1e9F;
// Less than this is not seen on screen: a quarter of a pixel of the 1280 x 720 screen, and a
// turn that moves the end of a long arm by about as much.
constexpr float kNoticeableMove = 0.25F / 72.0F;
constexpr float kNoticeableTurn = 0.05F;

// Where an object stands in the physics plane: x, y and the angle in radians.
struct PlanePose {
  float x = 0.0F;
  float y = 0.0F;
  float angle = 0.0F;
};

PlanePose PlaneOf(const scene::Pose& world) {
  return {world.position.x, world.position.y, world.rotation * kFloatRadiansPerDegree};
}

b2BodyType ToBox2d(BodyType type) {
  switch (type) {
    case BodyType::kDynamic:
      return b2_dynamicBody;
    case BodyType::kKinematic:
      return b2_kinematicBody;
    case BodyType::kStatic:
      return b2_staticBody;
  }
  return b2_staticBody;
}

// A dynamic body that may move on its own; every other body follows its object. A dynamic
// body frozen in both position axes is pinned where its object is (a seated member riding an
// animated seesaw), but stays dynamic so that it still touches static colliders. A body that a
// finger holds is pinned the same way, at the finger.
bool MovesOnItsOwn(const scene::Body& body) {
  const std::int32_t both = scene::kFreezePositionX | scene::kFreezePositionY;
  return body.type() == BodyType::kDynamic && (body.constraints() & both) != both && !body.held();
}

bool SetPoseIfMoved(b2Body& body, const PlanePose& pose) {
  const b2Vec2 at = body.GetPosition();
  if (at.x == pose.x && at.y == pose.y && body.GetAngle() == pose.angle) return false;
  body.SetTransform({pose.x, pose.y}, pose.angle);
  return true;
}

std::int32_t DepthOf(const Object& object) {
  std::int32_t depth = 0;
  for (const Object* at = object.parent(); at != nullptr; at = at->parent()) {
    ++depth;
  }
  return depth;
}

// A fixture's box in the frame of its body.
struct Box {
  float centerX = 0.0F;
  float centerY = 0.0F;
  float halfWidth = 0.0F;
  float halfHeight = 0.0F;
  float angle = 0.0F;
  // How far from the world's origin the two poses lie that the centre came from.
  float reach = 0.0F;

  // Equal up to float noise: the box is computed from two world poses that physics rewrites
  // every step, and rebuilding a shape for noise would only churn the broad phase. The centre
  // is the difference of two world positions, whose noise grows with how far out they lie (a
  // place far above the origin would otherwise reshape its still colliders every step).
  bool Near(const Box& other) const {
    auto near = [](float a, float b, float least) {
      return std::fabs(a - b) <= 1e-5F * std::max(least, std::max(std::fabs(a), std::fabs(b)));
    };
    const float far = std::max(1.0F, reach);
    return near(centerX, other.centerX, far) && near(centerY, other.centerY, far) &&
           near(halfWidth, other.halfWidth, 1.0F) && near(halfHeight, other.halfHeight, 1.0F) &&
           near(angle, other.angle, 1.0F);
  }
  b2PolygonShape Shape() const {
    b2PolygonShape shape;
    shape.SetAsBox(halfWidth, halfHeight, {centerX, centerY}, angle);
    return shape;
  }
};

}  // namespace

// What a body's sync reads of its part. Plain fields, some of which (a finger's hold) nothing
// announces, so they are compared rather than watched.
struct BodySettings {
  BodyType type = BodyType::kDynamic;
  float gravityScale = 0.0F;
  std::int32_t constraints = 0;
  bool held = false;
  std::uint32_t takes = 0;

  static BodySettings Of(const scene::Body& part) {
    return {part.type(), part.gravityScale(), part.constraints(), part.held(), part.takes()};
  }
  bool operator==(const BodySettings&) const = default;
};

struct PhysicsWorld::BodyEntry {
  Object* object = nullptr;
  scene::Body* part = nullptr;
  b2Body* body = nullptr;
  bool pinned = false;  // dynamic but frozen in both position axes
  bool moved = false;   // the object was moved: the body takes its pose before the next step
  // The object or an ancestor was told of a change (or the entry is new) since the last sync:
  // the body reads its object again. A body that nothing changed and that moves on its own
  // is as the world has it; one that follows its object goes back to the pose read last.
  bool stale = true;
  BodySettings settings;     // as the last full read found them
  bool followsPose = false;  // the last full read found it enabled, following `pose`
  PlanePose pose;
  // The nearest body above the object, found again after a re-parent; a body that moves on its
  // own writes its object quietly, which moves everything under it without a notice.
  BodyEntry* above = nullptr;
  std::uint64_t aboveAt = 0;  // the tree's shape (structure_) that `above` was found in
  std::uint64_t wroteAt = 0;  // the write-back that last moved the object
  bool writes = false;        // moves on its own and is enabled: the step writes it back
  float heldX = 0.0F;         // coordinates that a position freeze holds across the step
  float heldY = 0.0F;
  // Where the body was when a step last reported it as moved. A body at rest on the ground
  // trembles by a millionth of a unit every step; that is no reason to draw a frame.
  float shownX = 0.0F;
  float shownY = 0.0F;
  float shownRotation = 0.0F;
  std::uint32_t takes = 0;  // the part's takes seen: a new take stops the body
};

struct PhysicsWorld::ColliderEntry {
  Object* object = nullptr;
  scene::BoxCollider* part = nullptr;
  BodyEntry* carrier = nullptr;  // null: the collider has a static body of its own
  b2Body* ownBody = nullptr;
  b2Fixture* fixture = nullptr;
  Box box;
  bool takesPart = false;  // as the contact filter last saw it
  // The object or an ancestor changed since the last sync; a clean collider is not looked at.
  bool dirty = true;
  // Whether it or an ancestor was shown, hidden or switched since it was last read in full. A
  // collider only moved (and the tree's shape as then, structure_) keeps its carrier and
  // whether it takes part; its pose and box are read again.
  bool reread = true;
  std::uint64_t readAt = 0;
  bool active = false;    // active in the hierarchy when last read in full
  std::size_t index = 0;  // in creation order, which the sync keeps
  // Sizes are plain fields that nothing announces; the sync compares them instead.
  std::array<float, 4> size{};

  bool TakesPartNow() const { return part->enabled() && object->activeInHierarchy(); }
  std::array<float, 4> SizeNow() const {
    return {part->width, part->height, part->offsetX, part->offsetY};
  }
};

class PhysicsWorld::Callbacks final : public b2ContactFilter, public b2ContactListener {
 public:
  explicit Callbacks(PhysicsWorld& world) : world_(&world) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const ColliderEntry& first = EntryOf(*a);
    const ColliderEntry& second = EntryOf(*b);
    return first.takesPart && second.takesPart && !world_->Ignored(*first.part, *second.part);
  }
  void BeginContact(b2Contact* contact) override {
    world_->BeginContact(*contact->GetFixtureA(), *contact->GetFixtureB());
  }
  // A pinned body is not to be pushed: against a free dynamic body its huge mass sees to that;
  // against anything that cannot give way (static, kinematic, pinned) the two only touch,
  // without a response, as a frozen body overlapping a wall would.
  void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
    b2Body& a = *contact->GetFixtureA()->GetBody();
    b2Body& b = *contact->GetFixtureB()->GetBody();
    auto givesWay = [](b2Body& body) { return body.GetType() == b2_dynamicBody && !Pinned(body); };
    if ((Pinned(a) && !givesWay(b)) || (Pinned(b) && !givesWay(a))) contact->SetEnabled(false);
  }

  static ColliderEntry& EntryOf(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderEntry*>(fixture.GetUserData().pointer);
  }
  // The bodies that colliders get of their own carry no entry.
  static bool Pinned(b2Body& body) {
    const auto* entry = reinterpret_cast<const BodyEntry*>(body.GetUserData().pointer);
    return entry != nullptr && entry->pinned;
  }

 private:
  PhysicsWorld* world_;
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(&scene),
      callbacks_(std::make_unique<Callbacks>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0.0F, kGravity))) {
  world_->SetContactFilter(callbacks_.get());
  world_->SetContactListener(callbacks_.get());
  // Scenes hold a few dozen bodies. A sleeping body would stay in the air when the collider
  // under it is disabled (a chair freed by a drag), so nothing sleeps.
  world_->SetAllowSleeping(false);
  Scan();
  scene.AddObserver(*this);
}

PhysicsWorld::~PhysicsWorld() = default;

std::size_t PhysicsWorld::bodyCount() const {
  return static_cast<std::size_t>(world_->GetBodyCount());
}

void PhysicsWorld::Scan() {
  // Scenes are built before their systems; objects added later (tests) are found here.
  if (scene_->objectCount() == scannedObjects_) return;
  scannedObjects_ = scene_->objectCount();
  const std::vector<Object*> order = scene_->DrawOrder();
  for (Object* object : order) {
    if (object->findBody() == nullptr || bodyOf_.contains(object)) continue;
    auto entry = std::make_unique<BodyEntry>();
    entry->object = object;
    entry->part = object->findBody();
    const PlanePose pose = PlaneOf(WorldPose(*object));
    b2BodyDef def;
    def.type = ToBox2d(entry->part->type());
    def.position = {pose.x, pose.y};
    def.angle = pose.angle;
    def.enabled = Active(*object);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(entry.get());
    entry->body = world_->CreateBody(&def);
    entry->shownX = pose.x;
    entry->shownY = pose.y;
    entry->shownRotation = WorldPose(*object).rotation;
    bodyOf_.emplace(object, entry.get());
    bodies_.push_back(std::move(entry));
  }
  for (Object* object : order) {
    if (object->findCollider() == nullptr || colliderOf_.contains(object)) continue;
    auto entry = std::make_unique<ColliderEntry>();
    entry->object = object;
    entry->part = object->findCollider();
    entry->index = colliders_.size();
    colliderOf_.emplace(object, entry.get());
    colliders_.push_back(std::move(entry));
  }
  // A new body may be the nearest one of colliders that have a carrier already, and of bodies.
  ++structure_;
  for (const auto& entry : bodies_) {
    entry->stale = true;
  }
  dirty_.assign((colliders_.size() + 63) / 64, 0);
  for (const auto& entry : colliders_) {
    if (entry->fixture == nullptr) Attach(*entry, NearestBody(*entry->object));
    entry->dirty = false;
    MarkDirty(*entry);
    entry->reread = true;
  }
}

PhysicsWorld::BodyEntry* PhysicsWorld::NearestBody(const Object& object) const {
  for (const Object* at = &object; at != nullptr; at = at->parent()) {
    const auto found = bodyOf_.find(at);
    if (found != bodyOf_.end()) return found->second;
  }
  return nullptr;
}

b2Body* PhysicsWorld::CarrierOf(const ColliderEntry& entry) const {
  return entry.carrier != nullptr ? entry.carrier->body : entry.ownBody;
}

const Object& PhysicsWorld::CarrierObject(const ColliderEntry& entry) const {
  return entry.carrier != nullptr ? *entry.carrier->object : *entry.object;
}

namespace {

// The collider's box on its carrier, from the world poses of the collider's object and the
// carrier's.
Box BoxOf(const scene::Pose& own, const scene::BoxCollider& collider, const scene::Pose& carrier) {
  const scene::Vec3 center = own.Apply({collider.offsetX, collider.offsetY, 0.0F});
  const float dx = center.x - carrier.position.x;
  const float dy = center.y - carrier.position.y;
  const float back = -carrier.rotation * kFloatRadiansPerDegree;
  Box box;
  box.centerX = std::cos(back) * dx - std::sin(back) * dy;
  box.centerY = std::sin(back) * dx + std::cos(back) * dy;
  box.halfWidth = std::max(kMinHalfExtent, std::fabs(collider.width * own.scale.x) / 2.0F);
  box.halfHeight = std::max(kMinHalfExtent, std::fabs(collider.height * own.scale.y) / 2.0F);
  box.angle = (own.rotation - carrier.rotation) * kFloatRadiansPerDegree;
  box.reach = std::max(std::max(std::fabs(own.position.x), std::fabs(own.position.y)),
                       std::max(std::fabs(carrier.position.x), std::fabs(carrier.position.y)));
  return box;
}

}  // namespace

void PhysicsWorld::Attach(ColliderEntry& entry, BodyEntry* carrier) {
  entry.carrier = carrier;
  if (carrier == nullptr) {
    const PlanePose pose = PlaneOf(WorldPose(*entry.object));
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {pose.x, pose.y};
    def.angle = pose.angle;
    def.enabled = Active(*entry.object);
    entry.ownBody = world_->CreateBody(&def);
  }
  entry.box = BoxOf(WorldPose(*entry.object), *entry.part, WorldPose(CarrierObject(entry)));
  entry.size = entry.SizeNow();
  entry.takesPart = TakesPart(entry);
  const b2PolygonShape shape = entry.box.Shape();
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 1.0F;
  def.isSensor = entry.part->sensor;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&entry);
  entry.fixture = CarrierOf(entry)->CreateFixture(&def);
  if (carrier != nullptr) weigh_.push_back(carrier);
}

void PhysicsWorld::Detach(ColliderEntry& entry) {
  if (entry.fixture != nullptr) CarrierOf(entry)->DestroyFixture(entry.fixture);
  if (entry.carrier != nullptr) weigh_.push_back(entry.carrier);
  if (entry.ownBody != nullptr) world_->DestroyBody(entry.ownBody);
  entry.fixture = nullptr;
  entry.ownBody = nullptr;
  entry.carrier = nullptr;
}

bool PhysicsWorld::AboveWrote(const BodyEntry& entry) const {
  for (const BodyEntry* at = entry.above; at != nullptr; at = at->above) {
    if (at->wroteAt == writeBacks_) return true;
  }
  return false;
}

void PhysicsWorld::SyncBody(BodyEntry& entry) {
  b2Body& body = *entry.body;
  const scene::Body& part = *entry.part;
  if (!entry.stale && BodySettings::Of(part) == entry.settings && !AboveWrote(entry)) {
    // Nothing this body reads changed since it was last read: one that moves on its own is
    // as the last step left it, and one that follows its object goes back to the same pose
    // (a pinned body gives a little to the bodies it meets during a step).
    if (entry.followsPose) {
      SetPoseIfMoved(body, entry.pose);
      body.SetLinearVelocity({0.0F, 0.0F});
      body.SetAngularVelocity(0.0F);
    }
    return;
  }
  entry.stale = false;
  entry.settings = BodySettings::Of(part);
  entry.followsPose = false;
  if (entry.aboveAt != structure_) {
    entry.above =
        entry.object->parent() != nullptr ? NearestBody(*entry.object->parent()) : nullptr;
    entry.aboveAt = structure_;
  }
  const bool free = MovesOnItsOwn(part);
  if (body.GetType() != ToBox2d(part.type())) {
    for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
      if (!edge->contact->IsTouching()) continue;
      stillTouching_.insert(Key(*Callbacks::EntryOf(*edge->contact->GetFixtureA()).part,
                                *Callbacks::EntryOf(*edge->contact->GetFixtureB()).part));
    }
  }
  body.SetType(ToBox2d(part.type()));
  body.SetGravityScale(free ? part.gravityScale() : 0.0F);
  body.SetFixedRotation(!free || (part.constraints() & scene::kFreezeRotation) != 0);
  body.SetEnabled(Active(*entry.object));
  entry.pinned = !free && part.type() == BodyType::kDynamic;
  weigh_.push_back(&entry);
  if (const bool writes = free && body.IsEnabled(); writes != entry.writes) {
    entry.writes = writes;
    freeChanged_ = true;
  }
  if (part.takes() != entry.takes) {
    // Taken by a finger since the last step: whatever speed it had (a fall) is gone, so it is
    // let go from rest.
    entry.takes = part.takes();
    body.SetLinearVelocity({0.0F, 0.0F});
    body.SetAngularVelocity(0.0F);
  }
  if (!body.IsEnabled()) return;
  if (!free) {
    entry.pose = PlaneOf(WorldPose(*entry.object));
    entry.followsPose = true;
    SetPoseIfMoved(body, entry.pose);
    body.SetLinearVelocity({0.0F, 0.0F});
    body.SetAngularVelocity(0.0F);
    entry.moved = false;
    return;
  }
  if (entry.moved) {
    const PlanePose pose = PlaneOf(WorldPose(*entry.object));
    body.SetTransform({pose.x, pose.y}, pose.angle);
    entry.moved = false;
  }
  b2Vec2 velocity = body.GetLinearVelocity();
  if ((part.constraints() & scene::kFreezePositionX) != 0) {
    entry.heldX = body.GetPosition().x;
    velocity.x = 0.0F;
  }
  if ((part.constraints() & scene::kFreezePositionY) != 0) {
    entry.heldY = body.GetPosition().y;
    velocity.y = 0.0F;
  }
  body.SetLinearVelocity(velocity);
}

void PhysicsWorld::SyncCollider(ColliderEntry& entry) {
  if (!entry.reread && entry.readAt == structure_ && entry.fixture != nullptr) {
    // Moved only: hidden it stays out of everything; shown, its carrier and filter stand.
    if (!entry.active) return;
    if (entry.ownBody != nullptr && entry.ownBody->IsEnabled()) {
      SetPoseIfMoved(*entry.ownBody, PlaneOf(WorldPose(*entry.object)));
    }
    Reshape(entry);
    return;
  }
  entry.reread = false;
  entry.readAt = structure_;
  entry.active = Active(*entry.object);
  if (entry.fixture != nullptr && !entry.active) {
    // Out of the hierarchy a collider takes part in nothing; its carrier and its shape are
    // brought up to date at the first step after it comes back.
    if (entry.ownBody != nullptr) entry.ownBody->SetEnabled(false);
    if (entry.takesPart) {
      entry.takesPart = false;
      entry.fixture->Refilter();
    }
    return;
  }
  BodyEntry* carrier = NearestBody(*entry.object);
  if (carrier != entry.carrier || entry.fixture == nullptr) {
    // A re-parent put the collider under another body (or took it from under one).
    Detach(entry);
    Attach(entry, carrier);
  }
  if (entry.ownBody != nullptr) {
    entry.ownBody->SetEnabled(entry.active);
    if (entry.ownBody->IsEnabled()) {
      SetPoseIfMoved(*entry.ownBody, PlaneOf(WorldPose(*entry.object)));
    }
  }
  Reshape(entry);
  const bool takesPart = TakesPart(entry);
  if (takesPart != entry.takesPart) {
    entry.takesPart = takesPart;
    entry.fixture->Refilter();
  }
}

void PhysicsWorld::Reshape(ColliderEntry& entry) {
  entry.size = entry.SizeNow();
  const Box box = BoxOf(WorldPose(*entry.object), *entry.part, WorldPose(CarrierObject(entry)));
  if (!box.Near(entry.box)) {
    // Reshaped in place rather than rebuilt, so that a touching pair stays one contact and
    // an animated size does not begin a new contact every step.
    entry.box = box;
    *static_cast<b2PolygonShape*>(entry.fixture->GetShape()) = box.Shape();
    b2Body& body = *CarrierOf(entry);
    body.ResetMassData();
    if (entry.carrier != nullptr) weigh_.push_back(entry.carrier);
    body.SetTransform(body.GetPosition(), body.GetAngle());  // refreshes the broad phase
  }
}

scene::Pose PhysicsWorld::WorldPose(const Object& object) {
  if (!syncing_) return object.worldPose();
  if (object.parent() == nullptr) return object.localPose();
  // A reference into the map stays valid while the parents below add entries of their own.
  Known& known = known_[&object];
  if (known.poseAt != syncs_) {
    known.pose = WorldPose(*object.parent()).Compose(object.localPose());
    known.poseAt = syncs_;
  }
  return known.pose;
}

bool PhysicsWorld::Active(const Object& object) {
  if (!syncing_) return object.activeInHierarchy();
  if (!object.activeSelf()) return false;
  if (object.parent() == nullptr) return true;
  Known& known = known_[&object];
  if (known.activeAt != syncs_) {
    known.active = Active(*object.parent());
    known.activeAt = syncs_;
  }
  return known.active;
}

bool PhysicsWorld::TakesPart(const ColliderEntry& entry) {
  return entry.part->enabled() && Active(*entry.object);
}

void PhysicsWorld::Sync() {
  // Nothing in the tree changes until the step's poses are written back.
  syncing_ = true;
  ++syncs_;
  SyncAll();
  syncing_ = false;
}

void PhysicsWorld::SyncAll() {
  Scan();
  for (const auto& entry : bodies_) {
    SyncBody(*entry);
  }
  // A hidden collider's size is read when it is shown again.
  for (const auto& entry : colliders_) {
    if (!entry->dirty && entry->active && entry->size != entry->SizeNow()) MarkDirty(*entry);
  }
  // In creation order, as a full sync would go, so that fixtures are remade in the same order.
  for (std::size_t word = 0; word < dirty_.size(); ++word) {
    for (std::uint64_t bits = std::exchange(dirty_[word], 0); bits != 0; bits &= bits - 1) {
      ColliderEntry& entry = *colliders_[word * 64 + std::countr_zero(bits)];
      entry.dirty = false;
      SyncCollider(entry);
    }
  }
  // Last, since fixture changes recompute masses: a pinned body weighs so much that a free
  // body meeting it gives way entirely, as against a wall. Only a body read in full or whose
  // fixtures changed may have changed its weight.
  for (BodyEntry* entry : weigh_) {
    b2Body& body = *entry->body;
    if (entry->pinned && body.GetMass() != kPinnedMass) {
      b2MassData mass;
      mass.mass = kPinnedMass;
      mass.center = {0.0F, 0.0F};
      mass.I = 0.0F;
      body.SetMassData(&mass);
    } else if (!entry->pinned && body.GetMass() == kPinnedMass) {
      body.ResetMassData();
    }
  }
  weigh_.clear();
}

void PhysicsWorld::WriteBack() {
  movedLastStep_ = false;
  ++writeBacks_;
  std::vector<std::pair<std::int32_t, BodyEntry*>>& free = free_;
  if (freeAt_ != structure_ || freeChanged_) {
    // Which bodies write back changes only when one is read in full, and their depths only
    // with the tree's shape.
    freeAt_ = structure_;
    freeChanged_ = false;
    free.clear();
    for (const auto& entry : bodies_) {
      if (entry->body->IsEnabled() && MovesOnItsOwn(*entry->part)) {
        free.emplace_back(DepthOf(*entry->object), entry.get());
      }
    }
    // Parents first: a child's world pose is written against its parent's new one. A few
    // dozen bodies at most, sorted in place, keeping their order within a depth.
    for (std::size_t i = 1; i < free.size(); ++i) {
      for (std::size_t j = i; j > 0 && free[j - 1].first > free[j].first; --j)
        std::swap(free[j - 1], free[j]);
    }
  }
  for (const auto& [depth, entry] : free) {
    b2Body& body = *entry->body;
    const std::int32_t constraints = entry->part->constraints();
    b2Vec2 position = body.GetPosition();
    b2Vec2 velocity = body.GetLinearVelocity();
    const b2Vec2 stepped = position;
    if ((constraints & scene::kFreezePositionX) != 0) {
      position.x = entry->heldX;
      velocity.x = 0.0F;
    }
    if ((constraints & scene::kFreezePositionY) != 0) {
      position.y = entry->heldY;
      velocity.y = 0.0F;
    }
    if (position.x != stepped.x || position.y != stepped.y) {
      body.SetTransform(position, body.GetAngle());
    }
    body.SetLinearVelocity(velocity);
    // The parent's pose once, for the object's and for writing it back.
    Object& object = *entry->object;
    const scene::Pose above =
        object.parent() != nullptr ? object.parent()->worldPose() : scene::Pose{};
    const scene::Pose world =
        object.parent() != nullptr ? above.Compose(object.localPose()) : object.localPose();
    // A body that may not turn keeps its object's rotation exactly, not a round trip through
    // radians.
    const float rotation = (constraints & scene::kFreezeRotation) != 0
                               ? world.rotation
                               : body.GetAngle() / kFloatRadiansPerDegree;
    if (std::fabs(position.x - entry->shownX) > kNoticeableMove ||
        std::fabs(position.y - entry->shownY) > kNoticeableMove ||
        std::fabs(rotation - entry->shownRotation) > kNoticeableTurn) {
      movedLastStep_ = true;
      entry->shownX = position.x;
      entry->shownY = position.y;
      entry->shownRotation = rotation;
    }
    const scene::Pose before = entry->object->localPose();
    object.SetWorldPoseQuietly(scene::kPlatform, {position.x, position.y, world.position.z},
                               rotation, above);
    // Most bodies of a settled place lie still: only one that moved is told to the pointer.
    const scene::Pose& after = entry->object->localPose();
    if (std::memcmp(&before, &after, sizeof(scene::Pose)) != 0) {
      entry->wroteAt = writeBacks_;
      scene_->MovedQuietly(*entry->object);
    }
  }
}

void PhysicsWorld::Step(double seconds, const ContactCallback& contact) {
  Sync();
  begun_.clear();
  begunPairs_.clear();
  world_->Step(static_cast<float>(seconds), kVelocityIterations, kPositionIterations);
  stillTouching_.clear();
  WriteBack();
  const std::vector<std::pair<ColliderEntry*, ColliderEntry*>> begun = std::move(begun_);
  begun_.clear();
  for (const auto& [a, b] : begun) {
    // Earlier contacts of this hand-out may have disabled, hidden or stopped this pair.
    if (!a->TakesPartNow() || !b->TakesPartNow() || Ignored(*a->part, *b->part)) continue;
    contact(*a->object, *b->object);
  }
}

void PhysicsWorld::BeginContact(b2Fixture& a, b2Fixture& b) {
  ColliderEntry& first = Callbacks::EntryOf(a);
  ColliderEntry& second = Callbacks::EntryOf(b);
  if (stillTouching_.erase(Key(*first.part, *second.part)) > 0) return;
  if (begunPairs_.insert(Key(*first.part, *second.part)).second) {
    begun_.emplace_back(&first, &second);
  }
}

PhysicsWorld::ColliderPair PhysicsWorld::Key(const scene::BoxCollider& a,
                                             const scene::BoxCollider& b) {
  return std::less<>{}(&a, &b) ? ColliderPair{&a, &b} : ColliderPair{&b, &a};
}

bool PhysicsWorld::Ignored(const scene::BoxCollider& a, const scene::BoxCollider& b) const {
  return ignored_.contains(Key(a, b));
}

void PhysicsWorld::StopContacts(const scene::Collider& a, const scene::Collider& b) {
  ignored_.insert(Key(a, b));
  // Refiltering ends a contact the pair already has at the next step.
  for (const scene::Collider* collider : {&a, &b}) {
    const auto at = colliderOf_.find(&collider->object());
    if (at != colliderOf_.end() && at->second->fixture != nullptr) {
      at->second->fixture->Refilter();
    }
  }
}

void PhysicsWorld::MarkDirty(ColliderEntry& entry) {
  if (entry.dirty) return;
  entry.dirty = true;
  dirty_[entry.index / 64] |= std::uint64_t{1} << (entry.index % 64);
}

const PhysicsWorld::Below& PhysicsWorld::BelowOf(const Object& object) {
  Below& below = below_[&object];
  if (below.at == structure_ && structure_ != 0) return below;
  below.at = structure_;
  below.bodies.clear();
  below.colliders.clear();
  std::vector<const Object*>& stack = walk_;
  stack.assign(1, &object);
  while (!stack.empty()) {
    const Object* at = stack.back();
    stack.pop_back();
    if (const auto found = bodyOf_.find(at); found != bodyOf_.end())
      below.bodies.push_back(found->second);
    if (const auto found = colliderOf_.find(at); found != colliderOf_.end())
      below.colliders.push_back(found->second);
    stack.insert(stack.end(), at->children().begin(), at->children().end());
  }
  return below;
}

void PhysicsWorld::Touched(const Object& object, Touch touch) {
  if (bodies_.empty() && colliders_.empty()) return;
  const Below& below = BelowOf(object);
  for (BodyEntry* body : below.bodies) {
    body->stale = true;
    if (touch == Touch::kMoved) body->moved = true;
  }
  if (touch == Touch::kLook) return;
  for (ColliderEntry* collider : below.colliders) {
    MarkDirty(*collider);
    if (touch == Touch::kShownOrSwitched) collider->reread = true;
  }
}

void PhysicsWorld::Moved(const Object& object) {
  Touched(object, Touch::kMoved);
}

void PhysicsWorld::OnChange(Object& object, Change change) {
  switch (change) {
    case Change::kLocalPosition:
    case Change::kLocalRotation:
    case Change::kLocalScale:
      Moved(object);
      break;
    case Change::kParent:
      ++structure_;
      Moved(object);
      break;
    case Change::kActive:
    case Change::kColliderEnabled:
      Touched(object, Touch::kShownOrSwitched);
      break;
    case Change::kLook:
      // A picture's own look: what follows its object (a body pinned under it, if content put
      // one there) follows it, but a look is no reason to move a body or reshape a collider.
      Touched(object, Touch::kLook);
      break;
    default:
      // Body settings are read from the tree before each step.
      break;
  }
}

std::optional<PhysicsWorld::BodyState> PhysicsWorld::Inspect(const Object& object) const {
  const b2Body* body = nullptr;
  if (const auto at = bodyOf_.find(&object); at != bodyOf_.end()) {
    body = at->second->body;
  } else if (const auto collider = colliderOf_.find(&object); collider != colliderOf_.end()) {
    body = CarrierOf(*collider->second);
  }
  if (body == nullptr) return std::nullopt;
  return BodyState{body->GetPosition().x,
                   body->GetPosition().y,
                   body->GetAngle() / kFloatRadiansPerDegree,
                   body->GetLinearVelocity().x,
                   body->GetLinearVelocity().y,
                   body->IsEnabled()};
}

}  // namespace toyroom::runtime
