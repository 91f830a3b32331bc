/*
 * Serves parsed controllers and presets out of two maps, filling an entry through the reader when
 * a path is first asked for. ControllerAsset and PresetAsset share Load, each with its own map and
 * parser, and give the full record with its problems; Controller and Preset reduce that record to
 * a pointer.
 */
#include "runtime/content/asset_library.h"

#include "runtime/content/content_files.h"

namespace toyroom::runtime {

namespace {

template <class T, class Parse>
const AssetLibrary::Asset<T>& Load(
    std::map<std::string, AssetLibrary::Asset<T>, std::less<>>& cache, const ContentReader& reader,
    std::string_view path, Parse parse) {
  const auto at = cache.find(path);
  if (at != cache.end()) return at->second;
  AssetLibrary::Asset<T> asset;
  const std::string file(path);
  if (const std::optional<std::string> text = reader(file)) {
    asset.found = true;
    asset.value = parse(*text, file, asset.problems);
  }
  // A failed read is stored too, with `found` false, so a file that appears later is not noticed
  // by this library.
  return cache.emplace(file, std::move(asset)).first->second;
}

}  // namespace

ContentReader FolderReader(std::filesystem::path folder) {
  return ReaderOf(std::make_shared<FolderFiles>(std::move(folder)), ContentKind::kJson);
}

const AssetLibrary::Asset<AnimatorController>& AssetLibrary::ControllerAsset(
    std::string_view path) {
  return Load(controllers_, reader_, path, ParseController);
}

const AssetLibrary::Asset<ParticlePreset>& AssetLibrary::PresetAsset(std::string_view path) {
  return Load(presets_, reader_, path, ParsePreset);
}

const AnimatorController* AssetLibrary::Controller(std::string_view path) {
  const auto& asset = ControllerAsset(path);
  return asset.value ? &*asset.value : nullptr;
}

const ParticlePreset* AssetLibrary::Preset(std::string_view path) {
  const auto& asset = PresetAsset(path);
  return asset.value ? &*asset.value : nullptr;
}

}  // namespace toyroom::runtime
