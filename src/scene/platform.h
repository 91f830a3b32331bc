#pragma once

#include <string>

#include "scene/change.h"
#include "scene/platform_key.h"

// The scene as the platform sees it, beyond what scripts may call: the runtime, the app and the
// tools include this header, the behaviour scripts never do (the layer check refuses it there).

namespace toyroom::scene {

class Object;

constexpr PlatformKey MakePlatformKey() {
  return PlatformKey();
}
// The key to pass to the members that only the platform may call.
inline constexpr PlatformKey kPlatform = MakePlatformKey();

// Thrown to end the handler that is running. The dispatcher catches it around every handler
// call; what the handler did before stays done, and the next event is handled normally.
// Scripts never throw it themselves; the checked accessors of references and the object's
// part accessors do, through StopHandler. `why` names what was missing, for the one trace line
// the dispatcher writes.
struct HandlerStopped {
  std::string why;
};

// The platform side of a scene's tree: told of every change, after it is made.
class ObjectHost {
 public:
  virtual void OnChange(Object& object, Change change) = 0;

 protected:
  ~ObjectHost() = default;
};

}  // namespace toyroom::scene
