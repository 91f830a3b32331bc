#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace toyroom::runtime {

// The kinds of touch the platform answers with a sound of its own when the scripts' work for
// the event played none: small children expect every touch to answer.
enum class Touch : std::uint8_t {
  kPress,   // a button clicked
  kPickUp,  // a drag started
  kDrop,    // a drag ended
  kSit,     // a contact held a draggable object still in every axis: it took a seat
  kRide,    // a contact hid a draggable object: a figure rides in its place
  kPaint,   // a contact of the object being dragged changed a picture's colour
};

inline constexpr Touch kTouches[] = {Touch::kPress, Touch::kPickUp, Touch::kDrop,
                                     Touch::kSit,   Touch::kRide,   Touch::kPaint};

// The word for a touch kind in app.json's "touchSounds" and in the trace.
std::string_view TouchName(Touch touch);

// Content paths of the answers (app.json's "touchSounds"); an empty path answers that kind
// with silence, and content that names none stays silent. `press` is the default for buttons
// that content gives no press sound of their own.
struct TouchSounds {
  std::string press;
  std::string pickUp;
  std::string drop;
  std::string sit;
  std::string ride;
  std::string paint;

  std::string& Of(Touch touch);
  const std::string& Of(Touch touch) const;
};

}  // namespace toyroom::runtime
