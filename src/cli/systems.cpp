#include "app/content_decoding.h"
#include "app/mask_decoding.h"
#include "cli/commands.h"
#include "runtime/content.h"
#include "runtime/game.h"
#include "runtime/scene_simulation.h"

namespace toyroom::cli {

void InstallSystems(runtime::Game& game, const runtime::Content& content) {
  game.SetSystemsFactory(runtime::SceneSystemsFactory(content.folder()));
  game.SetMasks(std::make_shared<runtime::PictureMasks>(
      std::make_shared<app::PictureMaskSource>(content.folder())));
}

runtime::Content::FileCheck DecodeCheck() {
  return app::DecodeCheck();
}

}  // namespace toyroom::cli
