// Picking, clicks and drags from raw pointer input, through the frame loop.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "probe_script.h"
#include "support/fake_masks.h"
#include "support/test_world.h"

namespace toyroom::testing {
namespace {

// Objects live directly under the root at scale 1, so one world unit is 72 screen pixels and
// the screen centre (640, 360) is the world origin.
scene::Object& Sprite(TestWorld& world, const char* name, float x, float y, float size = 1.0F) {
  scene::Object& object = world.Add(name);
  object.SetLocalPosition({x, y, 0});
  scene::Image& image = object.AddImage();
  image.width = size;
  image.height = size;
  return object;
}

class PointerInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tapper = &world.Attach<Probe>(world.Add("tapper"));
    tapper->first = &world.Add("flag");
  }
  void Tap(float x, float y, std::int32_t finger = 0) {
    world.game.PointerDown(finger, x, y);
    world.game.PointerUp(finger, x, y);
    world.Step(1.0 / 60);
  }
  std::size_t Presses(const std::string& path) { return world.trace.Count("press " + path); }

  TestWorld world;
  Probe* tapper = nullptr;
};

TEST_F(PointerInputTest, TheTopmostReceiverInDrawOrderTakesTheTap) {
  scene::Object& under = Sprite(world, "under", 0, 0, 2);
  scene::Object& over = Sprite(world, "over", 0, 0, 1);
  world.Bind(under, *tapper, "Schedule");
  world.Bind(over, *tapper, "Schedule");
  Sprite(world, "decoration", 0, 0, 3);  // drawn last but takes no events: passed over

  Tap(640, 360);
  EXPECT_EQ(Presses("/over"), 1U);
  EXPECT_EQ(Presses("/under"), 0U);

  Tap(640 + 60, 360);  // outside "over" (half a unit = 36 px), inside "under"
  EXPECT_EQ(Presses("/under"), 1U);

  over.SetActive(false);
  Tap(640, 360);
  EXPECT_EQ(Presses("/under"), 2U) << "a hidden object is not picked";
}

TEST_F(PointerInputTest, ACoveringPanelOrADisabledButtonSwallowsTheTap) {
  scene::Object& button = Sprite(world, "button", 0, 0, 1);
  world.Bind(button, *tapper, "Schedule");
  scene::Object& panel = Sprite(world, "panel", 0, 0, 10);
  panel.findImage()->blocksPointer = true;
  Tap(640, 360);
  EXPECT_EQ(Presses("/button"), 0U);

  panel.SetActive(false);
  button.button().SetEnabled(false);
  Tap(640, 360);
  EXPECT_EQ(Presses("/button"), 0U);
  button.button().SetEnabled(true);
  Tap(640, 360);
  EXPECT_EQ(Presses("/button"), 1U);
}

TEST_F(PointerInputTest, AButtonThatTakesNoDragsClicksAsTheFingerGoesDown) {
  scene::Object& button = Sprite(world, "button", 0, 0, 1);
  world.Bind(button, *tapper, "Schedule");
  world.game.PointerDown(0, 640, 360);
  world.Step(1.0 / 60);
  EXPECT_EQ(Presses("/button"), 1U);
  world.game.PointerUp(0, 640, 360);
  world.Step(1.0 / 60);
  EXPECT_EQ(Presses("/button"), 1U);
}

TEST_F(PointerInputTest, ADraggableButtonClicksOnReleaseOnlyWhenNoDragStarted) {
  scene::Object& toy = Sprite(world, "toy", 0, 0, 2);
  auto& drag = world.Attach<DragProbe>(toy);
  world.Bind(toy, drag, "Tap");

  world.game.PointerDown(0, 640, 360);
  world.game.PointerMove(0, 649, 360);  // 9 px: still a tap
  world.Step(1.0 / 60);
  EXPECT_TRUE(drag.events.empty());
  world.game.PointerUp(0, 649, 360);
  world.Step(1.0 / 60);
  EXPECT_EQ(drag.events, std::vector<std::string>{"tap"});

  drag.events.clear();
  world.game.PointerDown(0, 640, 360);
  world.game.PointerMove(0, 650, 360);  // 10 px: the drag starts and this is its first move
  world.game.PointerMove(0, 700, 300);
  world.game.PointerUp(0, 2000, -50);
  world.Step(1.0 / 60);
  EXPECT_EQ(drag.events, (std::vector<std::string>{"start 650,360 f0", "move 650,360 f0",
                                                   "move 700,300 f0", "end 1280,0 f0"}))
      << "a pointer beyond the screen is held to its edge";
}

TEST_F(PointerInputTest, ADraggableButtonReleasedOverAnotherObjectDoesNotClick) {
  // The toy ends 36 px right of the centre, where its neighbour begins: a finger that slides
  // off it, too little for a drag, has not tapped it.
  scene::Object& toy = Sprite(world, "toy", 0, 0, 1);
  auto& drag = world.Attach<DragProbe>(toy);
  world.Bind(toy, drag, "Tap");
  Sprite(world, "neighbour", 1, 0, 1);

  world.game.PointerDown(0, 672, 360);
  world.game.PointerUp(0, 680, 360);  // 8 px on, over the neighbour
  world.Step(1.0 / 60);
  EXPECT_TRUE(drag.events.empty());

  world.game.PointerDown(0, 664, 360);
  world.game.PointerUp(0, 670, 360);  // still over the toy
  world.Step(1.0 / 60);
  EXPECT_EQ(drag.events, std::vector<std::string>{"tap"});
}

TEST_F(PointerInputTest, EachFingerDragsItsOwnObject) {
  scene::Object& left = Sprite(world, "left", -4, 0, 1);
  scene::Object& right = Sprite(world, "right", 4, 0, 1);
  auto& leftDrag = world.Attach<DragProbe>(left);
  auto& rightDrag = world.Attach<DragProbe>(right);
  const float lx = 640 - 4 * 72;
  const float rx = 640 + 4 * 72;
  world.game.PointerDown(1, lx, 360);
  world.game.PointerDown(2, rx, 360);
  world.game.PointerMove(2, rx + 20, 360);
  world.game.PointerMove(1, lx - 20, 360);
  world.game.PointerUp(1, lx - 20, 360);
  world.game.PointerUp(2, rx + 20, 360);
  world.Step(1.0 / 60);
  const float l = lx - 20;
  const float r = rx + 20;
  auto at = [](const char* what, float x, int finger) {
    return std::string(what) + " " + std::to_string(static_cast<int>(x)) + ",360 f" +
           std::to_string(finger);
  };
  EXPECT_EQ(leftDrag.events,
            (std::vector<std::string>{at("start", l, 1), at("move", l, 1), at("end", l, 1)}));
  EXPECT_EQ(rightDrag.events,
            (std::vector<std::string>{at("start", r, 2), at("move", r, 2), at("end", r, 2)}));
}

TEST_F(PointerInputTest, PickingUsesTheImageRectangleWhateverTheColliderState) {
  scene::Object& member = Sprite(world, "member", 0, 0, 1);
  member.AddCollider().SetEnabled(false);
  auto& drag = world.Attach<DragProbe>(member);
  world.game.PointerDown(0, 640, 360);
  world.game.PointerMove(0, 640, 400);
  world.Step(1.0 / 60);
  EXPECT_FALSE(drag.events.empty()) << "a seated member, collider off, stays draggable";
}

TEST_F(PointerInputTest, AnObjectShowingItsPictureThroughAChildIsStillTaken) {
  scene::Object& book = Sprite(world, "book", 0, 0, 1);
  book.findImage()->SetEnabled(false);  // held in a hand: the open pages show instead
  scene::Object& pages = Sprite(world, "pages", 0, 0, 1);
  pages.SetParent(book, false);
  auto& drag = world.Attach<DragProbe>(book);
  world.game.PointerDown(0, 640, 360);
  world.game.PointerMove(0, 640, 400);
  world.Step(1.0 / 60);
  EXPECT_FALSE(drag.events.empty());
}

TEST_F(PointerInputTest, RotatedAndScaledImagesAreHitInTheirOwnSpace) {
  scene::Object& parent = world.Add("parent");
  parent.SetLocalScale(2.0F);
  scene::Object& bar = world.Add("bar", parent);
  scene::Image& image = bar.AddImage();
  image.width = 2;  // 4 units wide on screen after the parent's scale
  image.height = 0.2F;
  bar.SetLocalRotation(90);  // now tall and thin
  world.Bind(bar, *tapper, "Schedule");
  Tap(640, 360 - 1.8F * 72);
  EXPECT_EQ(Presses("/parent/bar"), 1U);
  Tap(640 + 1.8F * 72, 360);
  EXPECT_EQ(Presses("/parent/bar"), 1U);
}

// The pick walks only the branches that hold a receiver: whatever changes the tree or its
// receivers after a pick must still be found by the next one.
TEST_F(PointerInputTest, APickFindsEveryReceiverHoweverTheTreeChangedSinceTheLastOne) {
  scene::Object& shelf = world.Add("shelf");  // decoration only: the walk leaves it out
  shelf.SetLocalPosition({2, 0, 0});
  Sprite(world, "vase", 2, 0).SetParent(shelf, false);
  scene::Object& box = world.Add("box");
  scene::Object& lid = Sprite(world, "lid", -4, 0);
  lid.SetParent(box, false);
  world.Bind(lid, *tapper, "Schedule");
  scene::Object& toy = Sprite(world, "toy", 0, 0);
  world.Bind(toy, *tapper, "Schedule");
  scene::Object& cover = Sprite(world, "cover", 0, 0);
  world.Bind(cover, *tapper, "Schedule");
  scene::Object& later = Sprite(world, "later", 0, -3);
  const float shelfX = 640 + 4 * 72;
  const float boxX = 640 - 4 * 72;

  struct Case {
    const char* what;
    std::function<void()> change;
    float x;
    float y;
    const char* taken;  // the path pressed, or "" for none
  };
  const std::vector<Case> cases{
      {"the box hidden", [&] { box.SetActive(false); }, boxX, 360, ""},
      {"the hidden box shown again", [&] { box.SetActive(true); }, boxX, 360, "/box/lid"},
      {"a toy moved onto the shelf",
       [&] {
         toy.SetParent(shelf, false);
         toy.SetLocalPosition({2, 0, 0});
       },
       shelfX, 360, "/shelf/toy"},
      {"the cover, drawn over the toy's old place", [] {}, 640, 360, "/cover"},
      {"the lid's button switched off", [&] { lid.button().SetEnabled(false); }, boxX, 360, ""},
      {"and on again", [&] { lid.button().SetEnabled(true); }, boxX, 360, "/box/lid"},
      {"a button bound to a picture that had none", [&] { world.Bind(later, *tapper, "Schedule"); },
       640, 360 + 3 * 72, "/later"},
      {"the toy back under the cover, brought to the front",
       [&] {
         toy.SetParent(world.scene().root(), false);
         toy.SetLocalPosition({0, 0, 0});
         cover.BringToFront();
         toy.BringToFront();
       },
       640, 360, "/toy"},
  };
  const std::vector<std::string> paths{"/box/lid", "/shelf/toy", "/toy", "/cover", "/later"};
  for (const Case& test : cases) {
    test.change();
    std::vector<std::size_t> before;
    for (const std::string& path : paths)
      before.push_back(Presses(path));
    Tap(test.x, test.y);
    std::string taken;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      if (Presses(paths[i]) > before[i]) taken += paths[i];
    }
    EXPECT_EQ(taken, test.taken) << test.what;
  }
}

// Pictures that are only partly opaque, 2 x 2 units (144 px) at the screen's centre: a tap
// 36 px off the centre lands in one quarter of the picture.
class MaskPickingTest : public PointerInputTest {
 protected:
  void SetUp() override {
    PointerInputTest::SetUp();
    masks = std::make_shared<FakeMasks>();
    masks->Draw("corner.svg", {"#.", ".."});  // only the top-left quarter is drawn
    world.game.SetMasks(std::make_shared<runtime::PictureMasks>(masks));
  }
  scene::Object& Picture(const char* name, const char* source) {
    scene::Object& object = Sprite(world, name, 0, 0, 2);
    object.findImage()->source = source;
    world.Bind(object, *tapper, "Schedule");
    return object;
  }
  // Which of the two takes a tap in each quarter: top-left, top-right, bottom-left.
  std::string Takers() {
    std::string takers;
    for (const auto& [x, y] : {std::pair{604.0F, 324.0F}, {676.0F, 324.0F}, {604.0F, 396.0F}}) {
      const std::size_t over = Presses("/over");
      const std::size_t under = Presses("/under");
      Tap(x, y);
      takers += Presses("/over") > over ? 'o' : Presses("/under") > under ? 'u' : '-';
    }
    return takers;
  }

  std::shared_ptr<FakeMasks> masks;
};

TEST_F(MaskPickingTest, ATransparentMarginPassesTheTapToWhatLiesUnder) {
  Picture("under", "no-mask.svg");  // a picture without a mask counts over its whole rectangle
  scene::Object& over = Picture("over", "corner.svg");
  EXPECT_EQ(Takers(), "ouu");

  over.SetLocalScale(scene::Vec3{-1, 1, 1});  // drawn mirrored, so is its mask
  EXPECT_EQ(Takers(), "uou");
  over.SetLocalScale(1.0F);

  over.findImage()->SetColor({1, 1, 1, 0.1F});  // faded out: seen nowhere
  EXPECT_EQ(Takers(), "uuu");

  over.findImage()->pickRect = true;  // a see-through button that catches on its whole area
  EXPECT_EQ(Takers(), "ooo");

  scene::Object& veil = Sprite(world, "veil", 0, 0, 2);  // see-through, over an open dialog
  veil.findImage()->SetColor({1, 1, 1, 0});
  veil.findImage()->blocksPointer = true;
  EXPECT_EQ(Takers(), "---") << "a covering panel blocks on its whole area";
}

TEST_F(MaskPickingTest, APictureIsDecodedOnceWhenThePointerFirstMeetsIt) {
  Picture("under", "corner.svg");
  scene::Object& other = Picture("other", "other.svg");
  other.SetLocalPosition({5, 0, 0});
  world.Step(1.0 / 60);
  EXPECT_TRUE(masks->decoded.empty()) << "nothing is decoded before a tap needs it";
  Tap(604, 324);
  Tap(604, 324);
  EXPECT_EQ(masks->decoded, std::vector<std::string>{"corner.svg"});
  Tap(640 + 5 * 72, 360);
  EXPECT_EQ(masks->decoded, (std::vector<std::string>{"corner.svg", "other.svg"}));
}

TEST_F(MaskPickingTest, ASeeThroughPictureLeavesTheTapToThePicturesItsChildrenShow) {
  Picture("under", "no-mask.svg");
  scene::Object& over = Sprite(world, "over", 0, 0, 2);
  over.findImage()->SetColor({1, 1, 1, 0});  // a family member's invisible box
  world.Bind(over, *tapper, "Schedule");
  scene::Object& pose = Sprite(world, "pose", 0, 0, 2);
  pose.findImage()->source = "corner.svg";
  pose.SetParent(over, false);
  EXPECT_EQ(Takers(), "ouu");

  pose.SetLocalScale(2.0F);  // the pose's drawn quarter now reaches past the box
  Tap(530, 250);
  EXPECT_EQ(Presses("/over"), 1U) << "the see-through box bounds what its pictures catch";

  over.findImage()->pickRect = true;
  EXPECT_EQ(Takers(), "ooo");
}

}  // namespace
}  // namespace toyroom::testing
