#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/core/clock.h"
#include "runtime/core/scene.h"

namespace toyroom::runtime {

// The faces a member's art has besides the one its pose picture shows: each is a child of a
// "face" object under the pose, by this name, a picture of the whole head drawn over the
// pose's own head. kNone shows none of them, so the pose's own face is seen.
enum class Face : std::uint8_t { kNone, kBlink, kHappy, kLifted, kAsleep, kChew, kMunch };

inline constexpr std::size_t kFaceCount = 7;

// The child's name for a face; empty for kNone.
std::string_view FaceName(Face face);

// Keeps the family members alive: the platform's reactions to what happens to them, played
// like the touch answers whatever the rows do.
//
// A member is an object that takes drags and has, somewhere below it, a pose object (a picture)
// with a "face" child, whose children are the faces above. At rest it blinks a few seconds
// apart at random and breathes (its pose picture stretches a little about its feet); picked
// up it shows the lifted face and holds still; dropped it squashes and settles; seated it is
// happy; lying seated (in bed) it falls asleep after a moment and yawns once; food or drink
// held to its face makes it open its mouth and chew. Riding hidden, it shows nothing.
//
// A reaction changes only pictures it owns: which face picture is shown and the pose
// picture's own position and scale, each told as scene::Change::kLook (drawn, never traced,
// never seen by the physics). The member's own transform, parent, body and collider are never
// touched, and a finger taking the member ends every reaction at once.
//
// Time is passed in. Everything changes on a shared grid of kTick seconds of game time, so a
// place with many members still redraws a few times a second, not every frame. Blinks come
// from a generator seeded by the member's path, so a replay blinks the same way every time.
class MemberLife {
 public:
  static constexpr double kTick = 0.2;

  // Drops what it knew and finds the members of `scene`, which has just started; members made
  // later are found at the next look.
  void Start(Scene& scene, Micros now);

  // What happened to `object` (a member or not: anything else is ignored), after the rows'
  // work for that event.
  void PickedUp(scene::Object& object, Micros now);
  void Dropped(scene::Object& object, Micros now);
  // A contact seated it; `moving` when that work also set something going (a spring rider, a
  // seesaw that starts to rock).
  void Seated(scene::Object& object, bool moving, Micros now);
  void Rode(scene::Object& object, Micros now);
  // A finger moved `object`; food or drink near a member's face feeds that member.
  void Carried(scene::Object& object, Micros now);

  // Brings every member's look up to game time `now`; cheap between grid points.
  void Advance(Micros now);
  // The game time of the next grid point at which a look may change; -1 with no member.
  Micros nextDue() const { return members_.empty() ? -1 : nextTick_; }

  // Reading a member's look (tests, screenshots).
  Face FaceOf(const scene::Object& member) const;
  bool Breathing(const scene::Object& member) const;

 private:
  enum class Mood : std::uint8_t { kFree, kHeld, kSeated, kInBed };

  struct Pose {
    scene::Object* object = nullptr;
    scene::Vec3 position;
    scene::Vec3 scale;
    float height = 0.0F;
    scene::Object* face = nullptr;
    std::array<scene::Image*, kFaceCount> faces{};
    Face shown = Face::kNone;
    // The stretch last written: 1 in both is the pose as content made it.
    float stretchX = 1.0F;
    float stretchY = 1.0F;
  };

  struct Member {
    scene::Object* object = nullptr;
    std::vector<Pose> poses;
    std::uint64_t random = 0;
    Mood mood = Mood::kFree;
    Micros moodSince = 0;
    bool asleep = false;
    Micros nextBlink = 0;
    Micros blinkUntil = -1;
    Micros chewSince = -1;
    Micros chewUntil = -1;
    Micros settleSince = -1;
    // Let go and not yet at rest: where it was at the last tick.
    bool landing = false;
    scene::Vec3 fallFrom;
    // Where in its breath the member is at time 0, as a fraction of a breath.
    double breathPhase = 0.0;
  };

  // Takes in members made since the last look.
  void Refresh(Micros now);
  Member* Find(const scene::Object& object, Micros now);
  const Member* Find(const scene::Object& object) const;
  bool IsFood(const scene::Object& object) const;
  void Say(Member& member, Voice voice);
  // Shows the look `member` has at `now`.
  void Apply(Member& member, Micros now);
  Face FaceAt(const Member& member, Micros now) const;
  void StretchAt(const Member& member, Micros now, float& x, float& y) const;
  static void Show(Pose& pose, Face face);
  static void Stretch(Pose& pose, float x, float y);
  Micros NextBlink(Member& member, Micros now);

  Scene* scene_ = nullptr;
  std::vector<Member> members_;
  std::size_t scanned_ = 0;
  Micros nextTick_ = 0;
};

}  // namespace toyroom::runtime
