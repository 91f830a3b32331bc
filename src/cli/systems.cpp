/*
 * Connects a game to the files of one content: the scene systems read JSON through a shared asset
 * library, and picture masks come from a source over the same files. The decode check is the app's
 * own.
 */
#include "cli/systems.h"

#include "app/content_decoding.h"
#include "app/mask_decoding.h"
#include "runtime/content/content.h"
#include "runtime/core/game.h"
#include "runtime/simulation/scene_simulation.h"

namespace toyroom::cli {

void InstallSystems(runtime::Game& game, const runtime::Content& content) {
  game.SetSystemsFactory(runtime::SceneSystemsFactory(std::make_shared<runtime::AssetLibrary>(
      runtime::ReaderOf(content.files(), runtime::ContentKind::kJson))));
  game.SetMasks(std::make_shared<runtime::PictureMasks>(
      std::make_shared<app::PictureMaskSource>(content.files())));
}

runtime::Content::FileCheck DecodeCheck() {
  return app::DecodeCheck();
}

}  // namespace toyroom::cli
