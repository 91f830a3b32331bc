#pragma once

#include <cstdint>

#include "scene/object.h"
#include "scene/ref.h"
#include "scene/script.h"
#include "scene/script_type.h"

namespace toyroom {

// A painting tool: the spray "sepray" or a brush, "brush" or "brush-1". Every tool follows the
// pointer; released brushes go back to their rests. Each new touch of the spray with the
// board's area "1st" or "2nd" makes that area's picture one pass more opaque, up to fully
// opaque at the ninth pass. Only the spray's instance uses `boardpaint` and the counters.
class peanting final : public scene::ScriptOf<peanting> {  // NOLINT(readability-identifier-naming)
 public:
  static constexpr std::int32_t kPasses = 9;

  static const scene::ScriptType& Type();

  void OnDrag(const scene::PointerEvent& pointer) override;
  void OnDragEnd(const scene::PointerEvent& pointer) override;
  void OnContact(scene::Object& other) override;

  // Entry 0 fades in through "1st", entry 1 through "2nd"; entry 1 is the one drawn on top.
  scene::RefArray<scene::Object> boardpaint;
  // Passes over "1st" and over "2nd". They only grow while the scene lives; past the ninth
  // pass a touch only counts.
  std::int32_t count = 0;
  std::int32_t count1 = 0;
};

}  // namespace toyroom
