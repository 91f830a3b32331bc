#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/frame_renderer.h"
#include "app/picture_store.h"
#include "app/surface.h"
#include "runtime/core/game.h"
#include "runtime/core/scene.h"

namespace toyroom::app {

// Draws `scene` as the window would show it on a `width` x `height` screen, with the software
// renderer on a surface: no window, display or GPU needed. Null when SDL cannot make a surface.
// With a store, the pictures rasterised for it are kept there, as the window's are.
SurfacePtr RenderOffscreen(const runtime::Scene& scene, const std::filesystem::path& content,
                           const Overlays& overlays = {}, int width = 1280, int height = 720,
                           PictureStore* store = nullptr);

// Writes the game's current frame at 1280 x 720 to a PNG file. False when there is no scene or
// any write to the file fails (a full disk included).
bool SaveScreenshot(runtime::Game& game, const std::filesystem::path& content,
                    const std::string& pngPath, const Overlays& overlays = {});

// The colour of one pixel of an ARGB8888 surface (tests and tools).
SDL_Color PixelAt(const SDL_Surface& surface, int x, int y);

}  // namespace toyroom::app
