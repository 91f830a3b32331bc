#pragma once

#include <cstdint>

#include "scene/object.h"
#include "scene/parts.h"
#include "scene/ref.h"
#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom {

struct MemberPlacement;
struct ChooserGroup;

// A draggable family member. While dragged it follows the pointer inside the play area, drops
// out of whatever seat, bed, toy or seesaw side held it and stands up; released, it falls until
// a contact decides where it rests. The same instance drives the family chooser panel, and
// every drag move closes a group that is open in that panel.
//
// The drag and release steps set gravity scale and body type on this object's own body and
// constraints on `rb`; the scene makes `rb` that same body.
class Character final : public scene::ScriptOf<Character> {
 public:
  static const scene::ScriptType& Type();

  void OnDrag(const scene::PointerEvent& pointer) override;
  void OnDragEnd(const scene::PointerEvent& pointer) override;
  void OnContact(scene::Object& other) override;

  // The chooser's press handler, for the panel, group, "main" and "back" controls.
  void OnbtnClick();  // NOLINT(readability-identifier-naming)

  // A slide ride ends: the member comes back and its slide figure goes.
  void SlideCharacterFalse();   // NOLINT(readability-identifier-naming)
  void Slide2CharacterFalse();  // NOLINT(readability-identifier-naming)
  void Slide3CharacterFalse();  // NOLINT(readability-identifier-naming)

  scene::Ref<scene::Body> rb;
  scene::Ref<scene::Object> Parent;   // NOLINT(readability-identifier-naming)
  scene::Ref<scene::Object> Parent1;  // NOLINT(readability-identifier-naming)
  scene::Ref<scene::Object> sitting;
  scene::Ref<scene::Object> stand;
  scene::Ref<scene::Object> grid;
  scene::Ref<scene::Object> boygrid;
  scene::Ref<scene::Object> girlgrid;
  scene::Ref<scene::Object> baby1grid;
  scene::Ref<scene::Object> baby2grid;
  scene::Ref<scene::Object> main;
  scene::Ref<scene::Object> back;
  scene::Ref<scene::Object> bedch1;
  scene::Ref<scene::Object> bedch2;
  scene::Ref<scene::Object> item;
  scene::Ref<scene::Object> bg;
  scene::Ref<scene::Object> item1;
  scene::Ref<scene::Object> item2;
  scene::Ref<scene::Object> item3;
  scene::Ref<scene::Object> item4;
  scene::Ref<scene::Object> icon1;
  scene::Ref<scene::Object> icon2;
  scene::Ref<scene::Object> icon3;
  scene::Ref<scene::Object> icon4;
  scene::Ref<scene::Object> blanket1;
  scene::Ref<scene::Object> blanket2;
  scene::Ref<scene::Object> liftch;
  scene::Ref<scene::Object> jumper;
  scene::Ref<scene::Object> jumperch;
  scene::Ref<scene::Object> jumper2;
  scene::Ref<scene::Object> jumperch2;
  scene::Ref<scene::Object> slidech1;
  scene::Ref<scene::Object> slidech2;
  scene::Ref<scene::Object> slidech3;
  scene::Ref<scene::Object> side1;
  scene::Ref<scene::Object> side2;
  scene::Ref<scene::Object> UpAndDown;  // NOLINT(readability-identifier-naming)
  scene::RefArray<scene::Object> chair;
  std::int32_t count = 0;
  std::int32_t count1 = 0;
  std::int32_t count2 = 0;
  std::int32_t count3 = 0;
  std::int32_t count4 = 0;
  std::int32_t count5 = 0;

 private:
  // The drag move, in the order the steps must happen.
  void FollowAndHold(const scene::PointerEvent& pointer);
  void FreeEmptySlots();
  void BalanceSeesaw();
  void ResetGroupCounters();
  void CloseOpenGroup();

  // The contact effects.
  void SeatIn(const MemberPlacement& place);
  void PlaceInFrame(const MemberPlacement& place, scene::Object& other);
  void JoinUnder(const MemberPlacement& place, scene::Object& other);
  void StartRide(const MemberPlacement& place);
  void EndRide(const scene::Ref<scene::Object>& figure);

  // The chooser.
  void GroupPress(const ChooserGroup& group);
  void BackPress();
  void EnableAllIcons();
};

}  // namespace toyroom
