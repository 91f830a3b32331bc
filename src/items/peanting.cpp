#include "items/peanting.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scene/counter.h"
#include "scene/math.h"
#include "scene/rows.h"

namespace toyroom {

namespace {

struct RestRow {
  std::string_view tool;
  scene::Vec3 position;  // local, relative to the brush's own parent
};

constexpr auto kRests = std::to_array<RestRow>({
    {"brush", {494.0F, -182.0F, 0.0F}},
    {"brush-1", {286.0F, -177.0F, 0.0F}},
});
static_assert(scene::DistinctCount(kRests, &RestRow::tool) == kRests.size(), "a rest a brush");

struct PassRow {
  std::string_view area;
  std::int32_t peanting::*counter;
  std::size_t picture;  // the `boardpaint` entry this area fades in
};

// Both areas bring entry 1 to the front, also the one that fades entry 0.
constexpr auto kPassRows = std::to_array<PassRow>({
    {"1st", &peanting::count, 0},
    {"2nd", &peanting::count1, 1},
});
static_assert(scene::DistinctCount(kPassRows, &PassRow::area) == kPassRows.size());
static_assert(scene::DistinctCount(kPassRows, &PassRow::picture) == kPassRows.size(),
              "an area a picture");
constexpr std::size_t kFrontPicture = 1;

// The picture's alpha after pass n, at index n - 1, in 255ths as the art was tuned.
constexpr auto kFadeAlpha = std::to_array<float>({
    30.0F / 255.0F,
    50.0F / 255.0F,
    80.0F / 255.0F,
    100.0F / 255.0F,
    130.0F / 255.0F,
    160.0F / 255.0F,
    190.0F / 255.0F,
    220.0F / 255.0F,
    1.0F,
});
static_assert(kFadeAlpha.size() == peanting::kPasses, "an alpha a pass");

constexpr std::string_view kSpray = "sepray";

}  // namespace

const scene::ScriptType& peanting::Type() {
  // The brushes' instances carry no pictures, and the checker holds every instance to the
  // same minimum, so content is not held to the spray's two entries; a spray given fewer
  // stops at the missing picture when it paints.
  static const scene::ScriptType type = scene::ScriptType::Of<peanting>(
      "peanting", true,
      {
          scene::Field("boardpaint", &peanting::boardpaint),
          scene::Field("count", &peanting::count),
          scene::Field("count1", &peanting::count1),
      },
      {}, scene::TestedNames(scene::NameTest::kOtherName, kPassRows, &PassRow::area));
  return type;
}

void peanting::OnDrag(const scene::PointerEvent& pointer) {
  object().SetPosition(PointerWorld(pointer));
  // Nothing turns it off again: from its first move on the spray can paint.
  if (object().name() == kSpray) object().boxCollider().SetEnabled(true);
}

void peanting::OnDragEnd(const scene::PointerEvent& /*pointer*/) {
  for (const RestRow& rest : kRests) {
    if (object().name() == rest.tool) object().SetLocalPosition(rest.position);
  }
}

void peanting::OnContact(scene::Object& other) {
  for (const PassRow& row : kPassRows) {
    if (object().name() != kSpray || other.name() != row.area) continue;
    scene::Counter passes(this->*row.counter);
    passes.Bump();
    // A wrapped count lies outside the passes and only counts.
    const std::int32_t pass = passes.value();
    if (pass < 1 || pass > kPasses) continue;
    boardpaint[row.picture].image().SetColor(
        {1.0F, 1.0F, 1.0F, kFadeAlpha[static_cast<std::size_t>(pass - 1)]});
    boardpaint[kFrontPicture].BringToFront();
  }
}

}  // namespace toyroom
