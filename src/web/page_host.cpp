// toyroom in a web page: the browser calls one frame of the game on each of its animation
// frames. The page (web/) mounts the picture store's persistent folder before main runs,
// blocks the browser's own gestures over the canvas and owns the screen: its size, full
// screen and the bars around the 16:9 picture.

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/play_session.h"
#include "runtime/core/camera.h"
#include "web/browser_reachability.h"

namespace {

// clang-format off
// A link the grown-up let through opens in a new tab, the game staying where it was; the page
// hears of it too (its tests read that).
EM_JS(void, OpenInNewTab, (const char* url), {
  const link = UTF8ToString(url);
  window.open(link, "_blank", "noopener");
  if (Module.onLinkOpened) Module.onLinkOpened(link);
});
EM_JS(void, TellPage, (const char* what, int value), {
  if (Module.onGame) Module.onGame(UTF8ToString(what), value);
});
// clang-format on

// Everything the game is, on the heap: the browser's loop and the page's calls reach it
// through the one pointer below, and no frame leaves anything on the stack.
struct PageHost {
  explicit PageHost(toyroom::cli::PlayOptions options) : session(std::move(options)) {}

  toyroom::cli::PlaySession session;
  bool framed = false;
  // Presses as SDL delivered them: fingers, and mouse buttons that SDL did not make from a
  // finger (on a touch screen those would be the browser's copies of a touch).
  int fingerDowns = 0;
  int mouseDowns = 0;
  // The last answer handed to the page, alive until its next call.
  std::string reply;
};

PageHost* host = nullptr;

void OneFrame(void* data) {
  auto& page = *static_cast<PageHost*>(data);
  const toyroom::app::App::FrameOutcome outcome = page.session.Frame();
  if (!page.framed) {
    page.framed = true;
    TellPage("first-frame", 0);
  }
  if (!outcome.running) {
    emscripten_cancel_main_loop();
    TellPage("ended", page.session.exitCode());
  }
}

int CountPresses(void* data, SDL_Event* event) {
  auto& page = *static_cast<PageHost*>(data);
  if (event->type == SDL_FINGERDOWN) ++page.fingerDowns;
  if (event->type == SDL_MOUSEBUTTONDOWN && event->button.which != SDL_TOUCH_MOUSEID) {
    ++page.mouseDowns;
  }
  return 0;
}

const char* Reply(nlohmann::json value) {
  host->reply = value.dump();
  return host->reply.c_str();
}

}  // namespace

// What the page's test hook reads. Each returns JSON, valid until the next call.
extern "C" {

// The scene on screen, whether the parental gate is up, whether the game counts the internet
// as reachable, and the presses SDL has delivered.
EMSCRIPTEN_KEEPALIVE const char* toyroom_state() {
  if (host == nullptr) return R"({"ready":false})";
  if (host->session.app() == nullptr) return Reply({{"ready", false}});
  toyroom::app::App& app = *host->session.app();
  const bool scene = app.game().hasScene();
  return Reply({{"ready", host->framed},
                {"scene", scene ? app.game().scene().name() : ""},
                {"gate", app.device().gate().open()},
                {"online", app.device().internetReachability() !=
                               toyroom::scene::Reachability::kNotReachable},
                {"fingerDowns", host->fingerDowns},
                {"mouseDowns", host->mouseDowns}});
}

// The named object (or the one at a path from the scene's root): its parent, whether it is
// shown, and where it is on the 1280 x 720 screen (pixels, y down).
EMSCRIPTEN_KEEPALIVE const char* toyroom_object(const char* nameOrPath) {
  if (host == nullptr) return R"({"found":false})";
  if (host->session.app() == nullptr || !host->session.app()->game().hasScene()) {
    return Reply({{"found", false}});
  }
  const toyroom::runtime::Scene& scene = host->session.app()->game().scene();
  const std::string wanted(nameOrPath);
  toyroom::scene::Object* object =
      wanted.starts_with('/') ? scene.FindPath(wanted) : scene.FindNamed(wanted);
  if (object == nullptr) return Reply({{"found", false}});
  const toyroom::scene::Vec3 at = toyroom::runtime::Camera::WorldToScreen(object->position());
  return Reply({{"found", true},
                {"parent", object->parent() != nullptr ? object->parent()->name() : ""},
                {"shown", object->activeInHierarchy()},
                {"x", at.x},
                {"y", at.y}});
}

// The phone's back button, which a browser gives the page as a step back in its history.
EMSCRIPTEN_KEEPALIVE void toyroom_back() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  event.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&event);
}
}

int main() {
  toyroom::cli::PlayOptions options;
  // Packed into the page's data: the content, and the first frame's pictures beside it.
  options.content = "/content";
  // Touches are the page's input: SDL must not make mouse events of them as well.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  host = new PageHost(options);
  if (const int failed = host->session.Open()) {
    TellPage("ended", failed);
    return failed;
  }
  toyroom::app::SystemDevice& device = host->session.app()->device();
  device.SetOpener([](const std::string& url) {
    OpenInNewTab(url.c_str());
    return true;
  });
  device.SetReachabilityReader(toyroom::web::BrowserReachability);
  SDL_AddEventWatch(CountPresses, host);
  // Paced by the page's animation frames; main returns and the page goes on.
  emscripten_set_main_loop_arg(OneFrame, host, 0, 0);
  return 0;
}
