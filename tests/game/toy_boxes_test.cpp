// A toy whose own picture is see-through is taken by the pictures it shows, but only inside
// that box. A picture its animator swings out of the box (a mop scrubbing in a hand) is seen
// there and no tap takes it; where the rest of the toy is hidden behind a member, the child can
// see it and not take it back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/script_catalog.h"
#include "runtime/content/animator_controller.h"
#include "runtime/content/content.h"
#include "runtime/core/game.h"
#include "runtime/core/picture_masks.h"
#include "support/shipped_game.h"

namespace toyroom {
namespace {

using scene::Object;

// Frames a second at which each animation is looked at: finer than any key of the shipped ones.
constexpr double kLooksPerSecond = 120.0;
// Local units a corner may stand past the box: rounding, not a picture a finger can find.
constexpr float kSlack = 1.0F;

bool SeeThroughBox(const scene::Image& image) {
  return image.enabled() && !image.pickRect && !image.blocksPointer &&
         image.color().a * 255.0F < runtime::PictureMasks::kOpaque;
}

// Raises `worst` to how far (local units of the toy) a shown picture under `at` that is no
// receiver of its own stands past the toy's box, and names that picture in `where`.
void PastTheBox(const runtime::Scene& scene, const Object& toy, const Object& at, float& worst,
                std::string& where) {
  const scene::Image& box = *toy.findImage();
  for (const Object* child : at.children()) {
    if (!child->activeSelf() || child->findButton() != nullptr || scene.TakesDrags(*child))
      continue;
    if (const scene::Image* image = child->findImage(); image != nullptr && image->enabled()) {
      const scene::Pose pose = child->worldPose();
      for (const float x : {-0.5F, 0.5F}) {
        for (const float y : {-0.5F, 0.5F}) {
          const scene::Vec3 local =
              toy.worldPose().Unapply(pose.Apply({x * image->width, y * image->height, 0.0F}));
          const float past =
              std::max(std::abs(local.x) - box.width / 2, std::abs(local.y) - box.height / 2);
          if (past > worst) {
            worst = past;
            where = child->Path();
          }
        }
      }
    }
    PastTheBox(scene, toy, *child, worst, where);
  }
}

TEST(ToyBoxesTest, NoToySwingsAPictureOutOfTheBoxThatTakesIt) {
  const scene::ScriptRegistry registry = GameScripts();
  const runtime::Content content = runtime::Content::Load(TOYROOM_CONTENT_DIR);
  ASSERT_EQ(content.problems(), std::vector<std::string>{});
  int animated = 0;
  for (const auto& [name, def] : content.scenes()) {
    testing::ShippedGame shipped(content, registry);
    runtime::Game& game = shipped.game;
    ASSERT_TRUE(game.Start(name));
    std::vector<Object*> toys;
    for (Object* object : game.scene().DrawOrder()) {
      const scene::Image* image = object->findImage();
      if (game.scene().TakesDrags(*object) && image != nullptr && SeeThroughBox(*image) &&
          object->findAnimator() != nullptr) {
        toys.push_back(object);
      }
    }
    for (Object* toy : toys) {
      scene::Animator& animator = *toy->findAnimator();
      const std::optional<std::string> text =
          runtime::ReadFile(content.folder() / animator.controller).bytes;
      ASSERT_TRUE(text.has_value()) << animator.controller;
      std::vector<std::string> problems;
      const auto controller = runtime::ParseController(*text, animator.controller, problems);
      ASSERT_TRUE(controller.has_value()) << animator.controller;
      for (const runtime::AnimatorState& state : controller->states) {
        ++animated;
        animator.SetEnabled(true);
        animator.Play(state.name);
        float worst = 0.0F;
        std::string where;
        for (double t = 0.0; t <= state.length + 1.0 / kLooksPerSecond;
             t += 1.0 / kLooksPerSecond) {
          game.Step(1.0 / kLooksPerSecond);
          PastTheBox(game.scene(), *toy, *toy, worst, where);
        }
        EXPECT_LE(worst, kSlack) << name << ": " << toy->Path() << " playing \"" << state.name
                                 << "\" swings " << where << " " << worst
                                 << " units out of the box that takes its taps";
      }
    }
  }
  EXPECT_GT(animated, 0) << "the places have animated toys to look at";
}

}  // namespace
}  // namespace toyroom
