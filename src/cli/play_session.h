#pragma once

#include <memory>

#include "app/app.h"
#include "app/sdl_content_files.h"
#include "cli/commands.h"
#include "runtime/content/content.h"
#include "scene/script_registry.h"

namespace toyroom::cli {

// The game in a window, from reading its content to its last frame, as one object on the heap
// that its host owns: the desktop loop and a browser's animation frames drive the same
// sequence, and nothing of it lives on a stack that a browser unwinds.
//
// Open reads what the first frame needs (app.json and the first scene) and opens the window.
// The first Frame draws that (the loading panel); the next one first reads and checks the rest
// of the content, while the panel is on screen, and content with problems still ends the game
// before a child can play. A scene asked for by name is read with the rest before the window.
class PlaySession {
 public:
  explicit PlaySession(PlayOptions options);
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  // 0 when the first frame can come; otherwise the process exit code, the reason printed.
  int Open();
  // One frame; never waits. Not running once the game is over, and exitCode() says how.
  app::App::FrameOutcome Frame();
  int exitCode() const { return exitCode_; }
  // The desktop host: frames until the game is over, resting between them; the exit code.
  int Run();

  // Null before Open.
  app::App* app() { return app_.get(); }

 private:
  PlayOptions options_;
  scene::ScriptRegistry registry_;
  std::shared_ptr<app::SdlContentFiles> files_;
  // The game's scene factory reads this object, so it stays in place for the whole run.
  runtime::Content content_;
  std::unique_ptr<app::App> app_;
  bool restToRead_ = false;
  // Whether the first frame has been drawn.
  bool framed_ = false;
  int exitCode_ = 0;
};

}  // namespace toyroom::cli
