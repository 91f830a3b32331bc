/*
 * Checks the geometry that fits a 1280 x 720 logical screen into an output of another shape, and
 * the mapper that turns SDL mouse and touch events into pointer events on that screen. Letterbox
 * gives the scale, the viewport and the conversions both ways. InputMapper takes the window size
 * with each event and remembers which pointers are down, so the order of events within a test
 * matters. Mouse and Finger build the SDL events, and IsEvent compares the result.
 */
#include "app/letterbox.h"

#include <gtest/gtest.h>

#include "app/input_mapper.h"

#include <cmath>

namespace toyroom::app {
namespace {

using Kind = runtime::PointerInput::Kind;

// The scale is the smaller of width / 1280 and height / 720, and the spare space is split evenly.
// For 1920 x 1200 that is the smaller of 1.5 and 1.67, so the picture is 1080 high and 120 spare
// pixels leave 60 above and 60 below.
TEST(LetterboxTest, FitsTheLogicalScreenIntoAnyOutputWithBarsOnTheSpareSides) {
  struct Case {
    const char* name;
    float width;
    float height;
    float scale;
    ScreenRect viewport;
  };
  const Case cases[] = {
      {"the logical size itself", 1280, 720, 1.0F, {0, 0, 1280, 720}},
      {"twice as large", 2560, 1440, 2.0F, {0, 0, 2560, 1440}},
      {"a 16:10 tablet: bars above and below", 1920, 1200, 1.5F, {0, 60, 1920, 1080}},
      {"a tall phone held sideways: bars left and right", 2340, 1080, 1.5F, {210, 0, 1920, 1080}},
      {"a square window", 1000, 1000, 0.78125F, {0, 218.75F, 1000, 562.5F}},
      {"a tiny window", 320, 240, 0.25F, {0, 30, 320, 180}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Letterbox box(c.width, c.height);
    EXPECT_FLOAT_EQ(box.scale(), c.scale);
    EXPECT_FLOAT_EQ(box.viewport().x, c.viewport.x);
    EXPECT_FLOAT_EQ(box.viewport().y, c.viewport.y);
    EXPECT_FLOAT_EQ(box.viewport().w, c.viewport.w);
    EXPECT_FLOAT_EQ(box.viewport().h, c.viewport.h);

    // The viewport's corners and centre are the logical screen's.
    const Letterbox::Point topLeft = box.ToLogical(c.viewport.x, c.viewport.y);
    const Letterbox::Point centre = box.ToLogical(c.viewport.centerX(), c.viewport.centerY());
    EXPECT_NEAR(topLeft.x, 0.0F, 1e-3);
    EXPECT_NEAR(topLeft.y, 0.0F, 1e-3);
    EXPECT_NEAR(centre.x, 640.0F, 1e-3);
    EXPECT_NEAR(centre.y, 360.0F, 1e-3);
    // There and back must give the same point. At scale 1.5 with a 60 pixel top bar, (510, 290)
    // goes to (765, 495) and returns; the tolerance covers float rounding.
    const ScreenRect button = box.ToOutput({510, 290, 260, 260});
    const Letterbox::Point back = box.ToLogical(button.x, button.y);
    EXPECT_NEAR(back.x, 510.0F, 1e-3);
    EXPECT_NEAR(back.y, 290.0F, 1e-3);
  }
}

TEST(LetterboxTest, PointsInTheBarsAreOffScreenAndClampOntoItsEdge) {
  const Letterbox box(1920, 1200);
  EXPECT_FALSE(box.OnScreen(960, 30)) << "in the top bar";
  EXPECT_TRUE(box.OnScreen(960, 600));
  // Left unclamped, the point is (30 - 60) / 1.5 = -20, above the logical screen.
  const Letterbox::Point raw = box.ToLogical(960, 30);
  EXPECT_LT(raw.y, 0.0F);
  // 2000 / 1.5 is about 1333, beyond the right edge, so both coordinates are clamped here, each on
  // its own.
  const Letterbox::Point clamped = box.ToLogicalClamped(2000, 30);
  EXPECT_FLOAT_EQ(clamped.x, 1280.0F);
  EXPECT_FLOAT_EQ(clamped.y, 0.0F);
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  // SDL_Event is a union, and motion and button events lay out their fields differently, so the
  // coordinates must go into the member that matches the type.
  if (type == SDL_MOUSEMOTION) {
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

// Here x and y are fractions of the window from 0 to 1, as SDL reports touches, not pixels as for
// the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

::testing::AssertionResult IsEvent(const std::optional<InputMapper::Event>& event, Kind kind,
                                   std::int32_t pointer, float x, float y) {
  if (!event) return ::testing::AssertionFailure() << "no event";
  // The positions come out of float divisions, so they are compared with a small tolerance; kind
  // and pointer must match exactly.
  if (event->kind == kind && event->finger == pointer && std::abs(event->x - x) < 1e-3F &&
      std::abs(event->y - y) < 1e-3F) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "event kind " << static_cast<int>(event->kind) << " pointer " << event->finger
         << " at (" << event->x << ", " << event->y << ")";
}

TEST(InputMapperTest, TheMouseIsPointerZeroThroughTheLetterbox) {
  InputMapper input;
  // A 1920 x 1200 window: 60 pixels of bar above the picture, 1.5 window pixels a logical one.
  EXPECT_TRUE(IsEvent(input.Map(Mouse(SDL_MOUSEBUTTONDOWN, 960, 690), 1920, 1200), Kind::kDown, 0,
                      640, 420));
  // 990 / 1.5 = 660 and (690 - 60) / 1.5 = 420. The move is reported only because the press before
  // it is still held.
  EXPECT_TRUE(
      IsEvent(input.Map(Mouse(SDL_MOUSEMOTION, 990, 690), 1920, 1200), Kind::kMove, 0, 660, 420));
  EXPECT_TRUE(
      IsEvent(input.Map(Mouse(SDL_MOUSEMOTION, 990, 10), 1920, 1200), Kind::kMove, 0, 660, 0))
      << "a drag into the bar stays on the edge";
  EXPECT_TRUE(
      IsEvent(input.Map(Mouse(SDL_MOUSEBUTTONUP, 990, 10), 1920, 1200), Kind::kUp, 0, 660, 0));
  EXPECT_FALSE(input.Map(Mouse(SDL_MOUSEMOTION, 990, 690), 1920, 1200))
      << "a mouse that is not pressed points at nothing";
}

TEST(InputMapperTest, PressesInABarRightButtonsAndMouseEventsMadeFromTouchesAreDropped) {
  InputMapper input;
  EXPECT_FALSE(input.Map(Mouse(SDL_MOUSEBUTTONDOWN, 960, 20), 1920, 1200));
  // This release lands on the picture, but its press was dropped, so passing it on would give the
  // game an up without a down.
  EXPECT_FALSE(input.Map(Mouse(SDL_MOUSEBUTTONUP, 960, 600), 1920, 1200))
      << "its release is no release either";
  EXPECT_FALSE(input.Map(Mouse(SDL_MOUSEBUTTONDOWN, 960, 600, 0, SDL_BUTTON_RIGHT), 1920, 1200));
  // SDL marks the mouse events it makes from touches with this id. The finger arrives as its own
  // event as well, so keeping both would press twice.
  EXPECT_FALSE(input.Map(Mouse(SDL_MOUSEBUTTONDOWN, 960, 600, SDL_TOUCH_MOUSEID), 1920, 1200));
  // None of the dropped presses may leave a pointer marked as down.
  EXPECT_FALSE(input.anyDown());
}

// Fingers are numbered from 1 because 0 is the mouse, whatever large ids SDL gives them.
TEST(InputMapperTest, EachFingerIsItsOwnPointer) {
  InputMapper input;
  // Touch points are fractions of the window.
  EXPECT_TRUE(IsEvent(input.Map(Finger(SDL_FINGERDOWN, 501, 0.25F, 0.5F), 1280, 720), Kind::kDown,
                      1, 320, 360));
  EXPECT_TRUE(IsEvent(input.Map(Finger(SDL_FINGERDOWN, 502, 0.75F, 0.5F), 1280, 720), Kind::kDown,
                      2, 960, 360));
  EXPECT_TRUE(IsEvent(input.Map(Finger(SDL_FINGERMOTION, 502, 0.8F, 0.5F), 1280, 720), Kind::kMove,
                      2, 1024, 360));
  // Only number 1 is freed; finger 502 still holds 2, so the next finger must not get that one.
  EXPECT_TRUE(IsEvent(input.Map(Finger(SDL_FINGERUP, 501, 0.25F, 0.5F), 1280, 720), Kind::kUp, 1,
                      320, 360));
  // The freed number goes to the next finger, so numbers stay small.
  EXPECT_TRUE(IsEvent(input.Map(Finger(SDL_FINGERDOWN, 503, 0.5F, 0.5F), 1280, 720), Kind::kDown, 1,
                      640, 360));
  EXPECT_TRUE(
      IsEvent(input.Map(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), 1280, 720), Kind::kDown, 0, 10, 10))
      << "the mouse beside the fingers";
}

TEST(InputMapperTest, ReleaseAllEndsEveryPointerWhereItWas) {
  InputMapper input;
  input.Map(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), 1280, 720);
  input.Map(Finger(SDL_FINGERDOWN, 9, 0.5F, 0.5F), 1280, 720);
  // The move makes the last position differ from the press: 0.6 x 1280 = 768, not 640.
  input.Map(Finger(SDL_FINGERMOTION, 9, 0.6F, 0.5F), 1280, 720);
  const std::vector<InputMapper::Event> ups = input.ReleaseAll();
  ASSERT_EQ(ups.size(), 2U);
  // The mouse comes first and then the finger, each with its own last position.
  EXPECT_TRUE(IsEvent(ups[0], Kind::kUp, 0, 100, 100));
  EXPECT_TRUE(IsEvent(ups[1], Kind::kUp, 1, 768, 360));
  EXPECT_FALSE(input.anyDown());
  EXPECT_FALSE(input.Map(Finger(SDL_FINGERUP, 9, 0.6F, 0.5F), 1280, 720))
      << "the late release of a finger already ended";
}

}  // namespace
}  // namespace toyroom::app
