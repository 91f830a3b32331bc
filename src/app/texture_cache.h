#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/sdl_content_files.h"

namespace toyroom::app {

// The pictures of a scene as textures of one renderer.
//
// An SVG is rasterised at the size it is drawn (rounded up to a step, so an animated scale
// does not rasterise every frame) and each size is kept; a PNG is decoded once and scaled by
// the renderer. A picture that is missing, outside the content folder or undecodable is
// remembered as such and draws as its plain colour: never an error in play.
class TextureCache {
 public:
  TextureCache(SDL_Renderer& renderer, std::filesystem::path content);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture at content path `source` for a `width` x `height` pixel rectangle, or null
  // when there is no usable picture.
  SDL_Texture* Get(const std::string& source, int width, int height);
  // One white pixel: tinted and stretched, it draws a plain colour.
  SDL_Texture* white() { return white_.get(); }
  // Drops every picture (a new scene, a resized window, a lost render device).
  void Clear();
  std::size_t size() const { return textures_.size(); }

 private:
  struct Deleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };
  using Texture = std::unique_ptr<SDL_Texture, Deleter>;
  using Key = std::pair<std::string, std::pair<int, int>>;

  SDL_Texture* Load(const std::string& source, int width, int height, bool vector);
  const std::optional<std::string>& Bytes(const std::string& source);

  SDL_Renderer* renderer_;
  SdlContentFiles pictures_;
  Texture white_;
  // Null entries remember pictures that cannot be drawn.
  std::map<Key, Texture> textures_;
  // File contents, so a new size of an SVG does not read the disk again.
  std::map<std::string, std::optional<std::string>> files_;
};

}  // namespace toyroom::app
