#include "app/clip_store.h"

#include <algorithm>
#include <cstdio>

namespace toyroom::app {

void ClipStore::Want(const std::string& path, bool keep) {
  if (path.empty()) return;
  if (keep) kept_.insert(path);
  if (clips_.contains(path) || (decoding_ && decoding_->path == path)) return;
  if (std::find(queue_.begin(), queue_.end(), path) != queue_.end()) return;
  queue_.push_back(path);
}

const Samples* ClipStore::Get(const std::string& path, bool keep) {
  if (keep) kept_.insert(path);
  if (const auto at = clips_.find(path); at != clips_.end()) return at->second.get();
  // One being made ready is finished rather than begun again; any other is done whole now,
  // and the one under way waits for the next Prepare.
  if (!decoding_ || decoding_->path != path) {
    std::optional<Decoding> waiting = std::move(decoding_);
    decoding_.reset();
    if (Begin(path)) Finish();
    decoding_ = std::move(waiting);
  } else {
    Finish();
  }
  return clips_.at(path).get();
}

bool ClipStore::Begin(const std::string& path) {
  // The file's bytes are copied into SDL's own buffer on opening, so they need not outlive it.
  const runtime::ContentBytes file = files_.Read(path, runtime::ContentKind::kSound);
  if (!file.bytes) {
    Complain(path, "cannot be read from the content folder");
    clips_.emplace(path, nullptr);
    return false;
  }
  auto opened = ClipDecoder::Open(*file.bytes, format_);
  if (auto* why = std::get_if<std::string>(&opened)) {
    Complain(path, *why);
    clips_.emplace(path, nullptr);
    return false;
  }
  decoding_.emplace(Decoding{path, std::move(std::get<ClipDecoder>(opened))});
  return true;
}

void ClipStore::Finish() {
  while (!decoding_->decoder.Step()) {
  }
  clips_.emplace(decoding_->path, std::make_unique<const Samples>(decoding_->decoder.Take()));
  decoding_.reset();
}

bool ClipStore::Prepare(int slices) {
  for (int slice = 0; slice < slices && preparing(); ++slice) {
    if (!decoding_) {
      const std::string path = std::move(queue_.front());
      queue_.pop_front();
      // Played (and so finished) since it was asked for: nothing to do, and no slice spent.
      if (clips_.contains(path)) {
        --slice;
        continue;
      }
      Begin(path);
      continue;
    }
    if (decoding_->decoder.Step()) Finish();
  }
  return preparing();
}

void ClipStore::Release() {
  for (auto at = clips_.begin(); at != clips_.end();) {
    // A clip that cannot be played stays remembered: it costs nothing.
    if (at->second == nullptr || kept_.contains(at->first)) {
      ++at;
      continue;
    }
    at = clips_.erase(at);
  }
  std::erase_if(queue_, [this](const std::string& path) { return !kept_.contains(path); });
  if (decoding_ && !kept_.contains(decoding_->path)) decoding_.reset();
}

std::size_t ClipStore::ready() const {
  return static_cast<std::size_t>(std::count_if(
      clips_.begin(), clips_.end(), [](const auto& clip) { return clip.second != nullptr; }));
}

void ClipStore::Complain(const std::string& path, const std::string& why) {
  // Once a run: the clips of a scene are freed with it, and read again in the next.
  if (!complained_.insert(path).second) return;
  std::fprintf(stderr, "toyroom: sound \"%s\": %s; it is not played\n", path.c_str(), why.c_str());
}

}  // namespace toyroom::app
