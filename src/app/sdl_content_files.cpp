/*
 * Reads one content file whole into memory through SDL's streams. The path is checked first, then
 * the file is opened, its reported size compared with the limit for its kind, and its bytes read
 * in blocks; a refusal at one step ends the read there.
 */
#include "app/sdl_content_files.h"

#include <SDL.h>

#include <memory>

namespace toyroom::app {

namespace {

struct StreamCloser {
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

}  // namespace

runtime::ContentBytes SdlContentFiles::Read(std::string_view relative,
                                            runtime::ContentKind kind) const {
  // Tested before any joining, because the / operator of std::filesystem drops folder_ when the
  // right side is absolute.
  if (!runtime::StaysInside(relative)) return runtime::Outside();
#ifdef __ANDROID__
  const std::filesystem::path path = folder_ / std::filesystem::path(relative);
#else
  runtime::Located located = runtime::Locate(folder_, relative, kind);
  if (!located.path) return std::move(located.refusal);
  const std::filesystem::path path = *located.path;
#endif
  const std::unique_ptr<SDL_RWops, StreamCloser> stream(SDL_RWFromFile(path.c_str(), "rb"));
  if (!stream) return runtime::Missing();
  const std::uint64_t limit = runtime::SizeLimit(kind);
  const Sint64 size = SDL_RWsize(stream.get());
  // SDL gives an unknown size as a negative number, which would look huge once cast to unsigned,
  // so only positive sizes are compared.
  if (size > 0 && static_cast<std::uint64_t>(size) > limit) return runtime::TooLarge(kind);
  // The size is a hint (a compressed asset may not know it): the read itself stops at the
  // limit.
  std::string bytes;
  char block[64 * 1024];
  for (;;) {
    const std::size_t got = SDL_RWread(stream.get(), block, 1, sizeof block);
    if (got == 0) break;
    bytes.append(block, got);
    // Checked after each block, so the buffer passes the limit by at most 64 KiB, and a file of
    // exactly the limit is accepted.
    if (bytes.size() > limit) return runtime::TooLarge(kind);
  }
  return {std::move(bytes), runtime::Refusal::kNone, {}};
}

}  // namespace toyroom::app
