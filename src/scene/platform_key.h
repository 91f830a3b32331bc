#pragma once

namespace toyroom::scene {

// The proof that a call comes from the platform. The members that only the platform may call
// (attaching a script, holding a body, writing a pose back unobserved) take one, and the one
// key there is lives in scene/platform.h, a header the layer check keeps out of the behaviour
// scripts' folders. A script can name the type but never make one.
class PlatformKey {
 private:
  constexpr PlatformKey() = default;
  friend constexpr PlatformKey MakePlatformKey();
};

}  // namespace toyroom::scene
