#include "runtime/core/member_life.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/core/camera.h"
#include "scene/platform.h"

namespace toyroom::runtime {

using scene::Object;

namespace {

struct FaceRow {
  Face face;
  std::string_view name;
};

constexpr std::array<FaceRow, kFaceCount> kFaceRows{{
    {Face::kNone, ""},
    {Face::kBlink, "blink"},
    {Face::kHappy, "happy"},
    {Face::kLifted, "lifted"},
    {Face::kAsleep, "asleep"},
    {Face::kChew, "chew"},
    {Face::kMunch, "munch"},
}};
static_assert(
    [] {
      for (std::size_t i = 0; i < kFaceRows.size(); ++i) {
        if (static_cast<std::size_t>(kFaceRows[i].face) != i) return false;
      }
      return kFaceRows.back().face == Face::kMunch;
    }(),
    "one row a face, looked up by the face's value");

constexpr Micros kTickMicros = static_cast<Micros>(MemberLife::kTick * 1e6);
// Blinks come this far apart, at random in between: often enough to be seen, rare enough not
// to look like a twitch.
constexpr double kBlinkEarliest = 2.0;
constexpr double kBlinkLatest = 6.0;
// A breath: how long it takes, and how much of its height the pose gains at the top of it.
constexpr double kBreathSeconds = 3.2;
constexpr double kSleepBreathSeconds = 4.8;
constexpr double kBreathDepth = 0.012;
constexpr double kSleepBreathDepth = 0.02;
// A breath moves a pixel or so at a time: two ticks a step is smooth enough, and half the
// frames.
constexpr Micros kBreathStep = 2 * kTickMicros;
// Landing: wide and low, then a little tall, each for one tick, then as it was.
constexpr std::array<std::array<float, 2>, 2> kSettle{{{1.06F, 0.92F}, {0.98F, 1.03F}}};
// Lying: a member turned this far from upright is lying down, which in a seat means a bed.
constexpr float kLyingDegrees = 45.0F;
constexpr Micros kFallAsleep = 1'600'000;
// Food is at a member's mouth when its middle is this near the chin, both as parts of the face
// picture's height (a face picture frames the head down to just under the chin, the chin this
// far below its middle): food held there touches the mouth from below and leaves the eyes to
// be seen, where food held over the middle of the head hid the whole face. Chewing goes on
// this long after the last move that brought the food there.
constexpr float kChinBelow = 0.39F;
constexpr float kMouthReach = 0.3F;
constexpr Micros kChewFor = 1'600'000;
// A body landed once it moved less than this between two ticks (world units).
constexpr float kLanded = 0.01F;

// splitmix64: small, fast, and the same on every platform and library, which std's
// distributions are not.
std::uint64_t Next(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state;
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31U);
}

double Unit(std::uint64_t& state) {
  return static_cast<double>(Next(state) >> 11U) * 0x1.0p-53;
}

std::uint64_t SeedOf(std::string_view text) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

// How far a turn is from upright, 0 to 180 degrees.
float FromUpright(float degrees) {
  const float turned = std::remainder(degrees, 360.0F);
  return std::abs(turned);
}

}  // namespace

std::string_view FaceName(Face face) {
  return kFaceRows[static_cast<std::size_t>(face)].name;
}

void MemberLife::Start(Scene& scene, Micros now) {
  scene_ = &scene;
  members_.clear();
  scanned_ = 0;
  nextTick_ = 0;
  Refresh(now);
}

void MemberLife::Refresh(Micros now) {
  // Objects are made while a scene is built (and by tests after its start), never deleted, so
  // the count tells whether there can be a member not seen yet.
  if (scene_ == nullptr || scene_->objectCount() == scanned_) return;
  scanned_ = scene_->objectCount();
  for (Object* face : scene_->DrawOrder()) {
    if (face->name() != "face") continue;
    Object* pose = face->parent();
    if (pose == nullptr || pose->findImage() == nullptr) continue;
    Object* member = pose->parent();
    while (member != nullptr && !scene_->TakesDrags(*member))
      member = member->parent();
    if (member == nullptr) continue;
    auto found = std::find_if(members_.begin(), members_.end(),
                              [&](const Member& each) { return each.object == member; });
    if (found == members_.end()) {
      Member added;
      added.object = member;
      added.random = SeedOf(member->Path());
      // The first blink comes soon, so that a child who has just come in sees one.
      added.nextBlink = now + ToMicros(1.0 + kBlinkEarliest * Unit(added.random));
      added.breathPhase = Unit(added.random);
      // A member that content seats (in a chair, a bed) is as content left it: seated.
      const scene::Body* body = member->findBody();
      if (body != nullptr && body->constraints() == scene::kFreezeAll) {
        added.moodSince = now;
        added.mood = FromUpright(member->worldPose().rotation) > kLyingDegrees ? Mood::kInBed
                                                                               : Mood::kSeated;
      }
      members_.push_back(std::move(added));
      found = std::prev(members_.end());
    }
    const bool known = std::any_of(found->poses.begin(), found->poses.end(),
                                   [&](const Pose& each) { return each.face == face; });
    if (known) continue;
    Pose added{pose, pose->localPosition(), pose->localScale(), pose->findImage()->height, face};
    for (Object* child : face->children()) {
      for (const FaceRow& row : kFaceRows) {
        if (row.face == Face::kNone || child->name() != row.name) continue;
        scene::Image* picture = child->findImage();
        if (picture == nullptr) continue;
        // Hidden until chosen, whatever content left shown, so that one face shows at a time.
        if (picture->enabled()) picture->SetEnabledForLook(scene::kPlatform, false);
        added.faces[static_cast<std::size_t>(row.face)] = picture;
      }
    }
    found->poses.push_back(added);
  }
}

MemberLife::Member* MemberLife::Find(const Object& object, Micros now) {
  Refresh(now);
  for (Member& member : members_) {
    if (member.object == &object) return &member;
  }
  return nullptr;
}

const MemberLife::Member* MemberLife::Find(const Object& object) const {
  for (const Member& member : members_) {
    if (member.object == &object) return &member;
  }
  return nullptr;
}

bool MemberLife::IsFood(const Object& object) const {
  const std::vector<std::string>& food = scene_->life().food;
  if (food.empty()) return false;
  return std::any_of(object.scripts().begin(), object.scripts().end(), [&](const auto& script) {
    return std::find(food.begin(), food.end(), script->type().name()) != food.end();
  });
}

void MemberLife::Say(Member& member, Voice voice) {
  const std::string& clip = scene_->life().Of(voice);
  if (!clip.empty()) scene_->PlayVoice(voice, *member.object, clip);
}

void MemberLife::PickedUp(Object& object, Micros now) {
  Member* member = Find(object, now);
  if (member == nullptr) return;
  member->mood = Mood::kHeld;
  member->moodSince = now;
  member->asleep = false;
  member->blinkUntil = -1;
  member->chewUntil = -1;
  member->settleSince = -1;
  member->landing = false;
  Say(*member, Voice::kPickUp);
  Apply(*member, now);
}

void MemberLife::Dropped(Object& object, Micros now) {
  Member* member = Find(object, now);
  if (member == nullptr) return;
  member->mood = Mood::kFree;
  member->moodSince = now;
  // It squashes when it lands, which it may do at once or after a fall.
  member->landing = true;
  member->fallFrom = object.position();
  Apply(*member, now);
}

void MemberLife::Seated(Object& object, bool moving, Micros now) {
  Member* member = Find(object, now);
  if (member == nullptr) return;
  member->mood =
      FromUpright(object.worldPose().rotation) > kLyingDegrees ? Mood::kInBed : Mood::kSeated;
  member->moodSince = now;
  member->asleep = false;
  member->landing = false;
  member->settleSince = -1;
  if (moving) Say(*member, Voice::kRide);
  Apply(*member, now);
}

void MemberLife::Rode(Object& object, Micros now) {
  Member* member = Find(object, now);
  if (member == nullptr) return;
  // Hidden while the figure rides for it; back, it is free again.
  member->mood = Mood::kFree;
  member->asleep = false;
  member->landing = false;
  Say(*member, Voice::kRide);
}

void MemberLife::Carried(Object& object, Micros now) {
  if (Member* carried = Find(object, now)) {
    // The rows may switch its pose as it is carried (out of a seat it stands): the lifted face
    // goes with the pose shown, at once.
    Apply(*carried, now);
    return;
  }
  if (members_.empty() || !IsFood(object)) return;
  const scene::Vec3 at = object.position();
  for (Member& member : members_) {
    if (member.mood == Mood::kHeld || !member.object->activeInHierarchy()) continue;
    const bool near = std::any_of(member.poses.begin(), member.poses.end(), [&](const Pose& pose) {
      if (!pose.object->activeInHierarchy()) return false;
      float height = 0.0F;
      for (const scene::Image* look : pose.faces) {
        if (look != nullptr) height = std::max(height, look->height);
      }
      const scene::Pose face = pose.face->worldPose();
      const scene::Vec3 middle = face.Apply({0, 0, 0});
      const scene::Vec3 chin = face.Apply({0, -kChinBelow * height, 0});
      // The picture's height in world units, whatever the scales above it.
      const float reach =
          kMouthReach / kChinBelow * std::hypot(chin.x - middle.x, chin.y - middle.y);
      return std::hypot(at.x - chin.x, at.y - chin.y) < reach;
    });
    if (!near) continue;
    if (now >= member.chewUntil) {
      member.chewSince = now;
      Say(member, Voice::kFeed);
    }
    member.chewUntil = now + kChewFor;
    Apply(member, now);
  }
}

Micros MemberLife::NextBlink(Member& member, Micros now) {
  return now + ToMicros(kBlinkEarliest + (kBlinkLatest - kBlinkEarliest) * Unit(member.random));
}

void MemberLife::Advance(Micros now) {
  if (now < nextTick_) return;
  Refresh(now);
  if (members_.empty()) {
    nextTick_ = (now / kTickMicros + 1) * kTickMicros;
    return;
  }
  nextTick_ = (now / kTickMicros + 1) * kTickMicros;
  for (Member& member : members_) {
    Object& object = *member.object;
    // Hidden (riding, or put away by the rows), it has nothing to show.
    if (!object.activeInHierarchy()) continue;
    const bool seated = member.mood == Mood::kSeated || member.mood == Mood::kInBed;
    const scene::Body* body = object.findBody();
    if (seated && (body == nullptr || body->constraints() != scene::kFreezeAll)) {
      // The rows let it go from its seat.
      member.mood = Mood::kFree;
      member.asleep = false;
    }
    if (member.mood == Mood::kInBed && !member.asleep && now - member.moodSince >= kFallAsleep) {
      member.asleep = true;
      Say(member, Voice::kSleep);
    }
    if (member.landing) {
      const scene::Vec3 at = object.position();
      if (std::hypot(at.x - member.fallFrom.x, at.y - member.fallFrom.y) < kLanded) {
        member.landing = false;
        member.settleSince = now;
      }
      member.fallFrom = at;
    }
    if (now >= member.nextBlink) {
      if (member.mood != Mood::kHeld && !member.asleep) member.blinkUntil = now + kTickMicros / 2;
      member.nextBlink = NextBlink(member, now);
    }
    Apply(member, now);
  }
}

Face MemberLife::FaceAt(const Member& member, Micros now) const {
  if (member.mood == Mood::kHeld) return Face::kLifted;
  if (now < member.chewUntil) {
    return ((now - member.chewSince) / kTickMicros) % 2 == 0 ? Face::kChew : Face::kMunch;
  }
  if (member.asleep) return Face::kAsleep;
  if (now < member.blinkUntil) return Face::kBlink;
  if (member.mood == Mood::kSeated || member.mood == Mood::kInBed) return Face::kHappy;
  return Face::kNone;
}

void MemberLife::StretchAt(const Member& member, Micros now, float& x, float& y) const {
  x = 1.0F;
  y = 1.0F;
  if (member.mood == Mood::kHeld || member.landing) return;
  if (member.settleSince >= 0) {
    const Micros step = (now - member.settleSince) / kTickMicros;
    if (step < static_cast<Micros>(kSettle.size())) {
      x = kSettle[static_cast<std::size_t>(step)][0];
      y = kSettle[static_cast<std::size_t>(step)][1];
      return;
    }
  }
  // Read on a grid every member shares, so that a breath is the same whatever the frames were
  // and the members of a place take their steps in the same frames.
  const double t = ToSeconds(now / kBreathStep * kBreathStep);
  const double period = member.asleep ? kSleepBreathSeconds : kBreathSeconds;
  const double depth = member.asleep ? kSleepBreathDepth : kBreathDepth;
  const double breath =
      depth * std::sin(2.0 * std::numbers::pi * (t / period + member.breathPhase));
  x = static_cast<float>(1.0 - breath / 2.0);
  y = static_cast<float>(1.0 + breath);
}

void MemberLife::Apply(Member& member, Micros now) {
  const Face face = FaceAt(member, now);
  float x = 1.0F;
  float y = 1.0F;
  StretchAt(member, now, x, y);
  for (Pose& pose : member.poses) {
    const bool shown = pose.object->activeSelf();
    Show(pose, shown ? face : Face::kNone);
    if (!shown) {
      Stretch(pose, 1.0F, 1.0F);
      continue;
    }
    // In whole pixels of the screen: a stretch that would not change the picture's height by
    // a pixel is no change, and costs no frame.
    // (Of the pose as content made it: its own scale is the stretch being chosen.)
    const float pixels = pose.height *
                         std::abs(pose.object->parent()->worldPose().scale.y * pose.scale.y) *
                         Camera::kPixelsPerUnit;
    if (pixels < 1.0F) continue;
    const float stretchY = 1.0F + std::round((y - 1.0F) * pixels) / pixels;
    const float stretchX = y == 1.0F ? x : 1.0F - (stretchY - 1.0F) * (1.0F - x) / (y - 1.0F);
    Stretch(pose, stretchX, stretchY);
  }
}

void MemberLife::Show(Pose& pose, Face face) {
  if (pose.shown == face) return;
  if (scene::Image* old = pose.faces[static_cast<std::size_t>(pose.shown)]) {
    old->SetEnabledForLook(scene::kPlatform, false);
  }
  if (scene::Image* now = pose.faces[static_cast<std::size_t>(face)])
    now->SetEnabledForLook(scene::kPlatform, true);
  pose.shown = face;
}

void MemberLife::Stretch(Pose& pose, float x, float y) {
  if (pose.stretchX == x && pose.stretchY == y) return;
  pose.stretchX = x;
  pose.stretchY = y;
  // About the feet: the bottom edge of the picture stays where content put it.
  const scene::Vec3 scale{pose.scale.x * x, pose.scale.y * y, pose.scale.z};
  scene::Vec3 position = pose.position;
  position.y += pose.height * pose.scale.y * (y - 1.0F) / 2.0F;
  pose.object->SetLookPose(scene::kPlatform, position, scale);
}

Face MemberLife::FaceOf(const Object& object) const {
  const Member* member = Find(object);
  if (member == nullptr) return Face::kNone;
  for (const Pose& pose : member->poses) {
    if (pose.object->activeSelf()) return pose.shown;
  }
  return Face::kNone;
}

bool MemberLife::Breathing(const Object& object) const {
  const Member* member = Find(object);
  if (member == nullptr) return false;
  return std::any_of(member->poses.begin(), member->poses.end(), [](const Pose& pose) {
    return pose.stretchX != 1.0F || pose.stretchY != 1.0F;
  });
}

}  // namespace toyroom::runtime
