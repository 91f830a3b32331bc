/*
 * Tests the peanting script on a painting board built in code: contacts fade pictures in pass by
 * pass, and drags move the tools and let them go. Board leaves the tools' colliders off, so
 * painting tests switch them on first, while the drag test checks which tool does so by itself.
 * The script keeps the pass counters and the images keep the colours, so the tests read both, next
 * to the trace.
 */
#include "items/peanting.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/test_world.h"

namespace toyroom {
namespace {

using testing::TestWorld;
using Lines = std::vector<std::string>;

// The alpha after each pass, in 255ths as the art was tuned.
constexpr std::array<float, 9> kAlphaAfterPass{30.0F / 255.0F,  50.0F / 255.0F,  80.0F / 255.0F,
                                               100.0F / 255.0F, 130.0F / 255.0F, 160.0F / 255.0F,
                                               190.0F / 255.0F, 220.0F / 255.0F, 1.0F};

// A painting board: "/board" holds the two pictures and a frame drawn over them, the areas
// lie under "/areas", and the spray and both brushes under "/tools", which sits off the world
// origin so that local and world positions differ. All tools start with their colliders off.
class Board {
 public:
  // Keeps raw pointers into `world`, which must outlive the board. The tools come last because
  // Tool() hangs them under `tools` and the spray needs both pictures.
  explicit Board(TestWorld& world) : world_(world) {
    board = &world.Add("board");
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      pictures[i] = &world.Add(i == 0 ? "first picture" : "second picture", board);
      // White at alpha 0: invisible until a pass raises the alpha, and a colour other than this
      // shows that a picture was touched.
      pictures[i]->AddImage().SetColor({1.0F, 1.0F, 1.0F, 0.0F});
    }
    // Added after the pictures, so it is the board's last child. That makes the move to the front
    // visible: the second picture must take its place at the back of the child list.
    world.Add("frame", board);
    first = &world.Add("1st", world.Add("areas"));
    second = &world.Add("2nd", *first->parent());
    tools = &world.Add("tools");
    tools->SetLocalPosition({2.0F, 0.0F, 0.0F});
    spray = &Tool("sepray");
    spray->boardpaint = std::vector<scene::Object*>{pictures[0], pictures[1]};
    brush = &Tool("brush");
    brush1 = &Tool("brush-1");
    world.trace.Clear();
  }

  // With the collider off a contact does not reach the script, so a test that wants paint has to
  // enable it, or drag the spray.
  peanting& Tool(std::string name) {
    scene::Object& tool = world_.Add(std::move(name), tools);
    tool.AddCollider().SetEnabled(false);
    tool.AddImage();
    return world_.Attach<peanting>(tool);
  }

  scene::Color ColorOf(std::size_t picture) const {
    return pictures[picture]->findImage()->color();
  }

  // The trace since the last call, without the event lines.
  Lines Effects() { return world_.TakeEffects(); }

  scene::Object* board;
  std::array<scene::Object*, 2> pictures{};
  scene::Object* first;
  scene::Object* second;
  scene::Object* tools;
  peanting* spray;
  peanting* brush;
  peanting* brush1;

 private:
  TestWorld& world_;
};

// The member pointers let one test body serve both areas: touching "1st" must raise `count` and
// leave `count1` at 0, and "2nd" the reverse.
struct AreaCase {
  const char* area;
  std::size_t picture;  // the entry it fades
  std::int32_t peanting::*counter;
  std::int32_t peanting::*untouched;
};

void PrintTo(const AreaCase& c, std::ostream* out) {
  *out << c.area;
}

class PassTest : public ::testing::TestWithParam<AreaCase> {};

// Touches one area ten times. Passes 1 to 9 each set the next alpha and bring the second picture
// to the front; the tenth raises the counter to 10 and leaves no other trace.
TEST_P(PassTest, EachTouchIsOnePassUpToOpaqueAtTheNinthThenOnlyCounts) {
  const AreaCase& c = GetParam();
  TestWorld world;
  Board board{world};
  board.spray->object().findCollider()->SetEnabled(true);
  world.trace.Clear();
  scene::Object& area = c.picture == 0 ? *board.first : *board.second;
  const std::string faded = "/board/" + board.pictures[c.picture]->name();

  for (std::int32_t pass = 1; pass <= 10; ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass));
    world.Contact(board.spray->object(), area);
    EXPECT_EQ(board.spray->*c.counter, pass);
    EXPECT_EQ(board.spray->*c.untouched, 0);
    const Lines effects = board.Effects();
    if (pass == 10) {
      EXPECT_EQ(effects, Lines{}) << "past the ninth pass a touch only counts";
      continue;
    }
    // An assertion, because both entries are indexed next. The colour line is matched only up to
    // the path; its value is checked on the image itself.
    ASSERT_EQ(effects.size(), 2U);
    EXPECT_TRUE(effects[0].starts_with("color " + faded + " ")) << effects[0];
    EXPECT_EQ(effects[1], "front /board/second picture") << "entry 1 always, whichever fades";
    // Passes count from 1 and the table from 0: pass 1 reads entry 0, 30/255, and pass 9 reads
    // entry 8, fully opaque. The comparison is exact, so the script must arrive at the very same
    // floats.
    EXPECT_EQ(
        board.ColorOf(c.picture),
        (scene::Color{1.0F, 1.0F, 1.0F, kAlphaAfterPass[static_cast<std::size_t>(pass - 1)]}));
    EXPECT_EQ(board.ColorOf(1 - c.picture).a, 0.0F) << "the other picture keeps its state";
    EXPECT_EQ(board.board->children().back(), board.pictures[1]);
  }
  EXPECT_EQ(board.ColorOf(c.picture).a, 1.0F);
}

INSTANTIATE_TEST_SUITE_P(Areas, PassTest,
                         ::testing::Values(AreaCase{"1st", 0, &peanting::count, &peanting::count1},
                                           AreaCase{"2nd", 1, &peanting::count1, &peanting::count}),
                         [](const auto& info) { return "area_" + std::string(info.param.area); });

TEST(PeantingTest, OnlyTheSprayPaintsAndOnlyOnTheTwoAreas) {
  TestWorld world;
  Board board{world};
  // Differs from the real area only in the capital S, so it shows that the name match is
  // case-sensitive.
  scene::Object& elsewhere = world.Add("1St");
  for (peanting* tool : {board.brush, board.brush1, board.spray}) {
    tool->object().findCollider()->SetEnabled(true);
    // Drops the line left by switching the collider on, so the first comparison in the inner loop
    // starts empty.
    board.Effects();
    for (scene::Object* area : {board.first, board.second, &elsewhere}) {
      // The spray on its own two areas would paint, which PassTest covers; here it only meets the
      // misnamed one.
      if (tool == board.spray && area != &elsewhere) continue;
      SCOPED_TRACE(tool->object().name() + " on " + area->name());
      world.Contact(tool->object(), *area);
      EXPECT_EQ(board.Effects(), Lines{});
      EXPECT_EQ(tool->count, 0);
      EXPECT_EQ(tool->count1, 0);
    }
  }
  EXPECT_EQ(board.spray->count, 0);
}

struct ReleaseCase {
  const char* tool;
  bool collides;                    // its collider is on from the first move
  std::optional<scene::Vec3> rest;  // local; none: stays where it was let go
};

void PrintTo(const ReleaseCase& c, std::ostream* out) {
  *out << c.tool;
}

class ReleaseTest : public ::testing::TestWithParam<ReleaseCase> {};

// The parent sits at (2, 0), so world x 1 is local x 1 - 2 = -1. Checking both positions catches a
// script that writes the pointer's world position into the local one. On release the brushes jump
// to rests given in local units, while the spray stays put.
TEST_P(ReleaseTest, ToolsFollowThePointerAndBrushesGoBackToTheirRests) {
  const ReleaseCase& c = GetParam();
  TestWorld world;
  Board board{world};
  scene::Object& tool = *board.tools->FindChild(c.tool);

  world.DragStart(tool, 700.0F, 300.0F);
  EXPECT_EQ(board.Effects(), Lines{}) << "a drag start does nothing";
  // Screen (712, 216) is world (1, 2) at the pointer's depth; "/tools" sits at (2, 0).
  world.Drag(tool, 712.0F, 216.0F);
  EXPECT_EQ(tool.position(), (scene::Vec3{1.0F, 2.0F, 90.0F}));
  EXPECT_EQ(tool.localPosition(), (scene::Vec3{-1.0F, 2.0F, 90.0F}));
  EXPECT_EQ(tool.findCollider()->enabled(), c.collides);

  world.DragEnd(tool, 712.0F, 216.0F);
  EXPECT_EQ(tool.localPosition(), c.rest.value_or(scene::Vec3{-1.0F, 2.0F, 90.0F}));
  EXPECT_EQ(tool.findCollider()->enabled(), c.collides) << "nothing turns it off again";
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ReleaseTest,
    ::testing::Values(ReleaseCase{"sepray", true, std::nullopt},
                      ReleaseCase{"brush", false, scene::Vec3{494.0F, -182.0F, 0.0F}},
                      ReleaseCase{"brush-1", false, scene::Vec3{286.0F, -177.0F, 0.0F}}),
    [](const auto& info) {
      // Chosen by index because "brush-1" has a hyphen, which a test name may not contain; the
      // order must follow the list of values above.
      return std::string(info.index == 0 ? "spray" : info.index == 1 ? "brush" : "brush_1");
    });

// An empty `alpha` means the touch must leave the picture at its starting alpha of 0.
struct StartCase {
  std::int32_t start;  // as the scene may give it
  std::optional<float> alpha;
};

// The counter goes up first and its new value picks the alpha: 0 becomes 1 and gives 30/255, 8
// becomes 9 and gives opaque, 9 becomes 10 and gives nothing. From -1 or -2 the new value is still
// below 1, so nothing is painted.
TEST(PeantingTest, ACounterStartedByTheSceneContinuesFromThereAndNeverOverflows) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const StartCase cases[] = {
      {0, kAlphaAfterPass[0]}, {8, 1.0F},          {9, std::nullopt},
      {-1, std::nullopt},      {-2, std::nullopt}, {kMax, std::nullopt},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE("count starts at " + std::to_string(c.start));
    TestWorld world;
    Board board{world};
    board.spray->object().findCollider()->SetEnabled(true);
    board.spray->count = c.start;
    world.Contact(board.spray->object(), *board.first);
    // The largest value wraps to the smallest. It is spelt out because computing c.start + 1 for
    // it here would be signed overflow; the conditional evaluates only the branch it takes.
    EXPECT_EQ(board.spray->count,
              c.start == kMax ? std::numeric_limits<std::int32_t>::min() : c.start + 1);
    EXPECT_EQ(board.ColorOf(0).a, c.alpha.value_or(0.0F));
  }
}

TEST(PeantingTest, ASprayWithOnePictureStillFadesItAndStopsBeforeTheMissingOne) {
  TestWorld world;
  Board board{world};
  board.spray->object().findCollider()->SetEnabled(true);
  // Entry 0 exists and fades, but bringing entry 1 to the front has nothing to work on, so the
  // frame remains the last child.
  board.spray->boardpaint = std::vector<scene::Object*>{board.pictures[0]};
  world.Contact(board.spray->object(), *board.first);
  EXPECT_EQ(board.ColorOf(0).a, kAlphaAfterPass[0]);
  EXPECT_EQ(board.spray->count, 1);
  EXPECT_NE(board.board->children().back(), board.pictures[1]);

  // Here the picture to fade is itself the missing entry 1, so the counter is the only thing that
  // changes.
  world.Contact(board.spray->object(), *board.second);
  EXPECT_EQ(board.spray->count1, 1) << "counted before the missing picture was reached";
}

}  // namespace
}  // namespace toyroom
