#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/sdl_content_files.h"
#include "app/wav_clip.h"

namespace toyroom::app {

// The sound clips the mix plays (WAV, content paths), decoded and converted to the device's
// format ahead of their first play, so that a child's first tap only starts a voice.
//
// Clips are asked for ahead (Want) and made ready by Prepare a bounded amount of work at a
// time, on the game's thread between frames, in the order asked. A clip played before it is
// ready (Get) is finished at once: it plays all the same, that one play paying for it. The
// audio thread is never involved: it only ever sees whole clips.
//
// A kept clip (a touch answer, a member's voice: every scene plays them) stays for the run;
// the others go with Release, when their scene is left. A clip that cannot be played is
// named once on stderr and remembered as silence.
class ClipStore {
 public:
  ClipStore(const SdlContentFiles& files, SampleFormat format) : files_(files), format_(format) {}

  // Queues `path` to be made ready; nothing is done now. An empty path is no clip.
  void Want(const std::string& path, bool keep);
  // The clip ready to play, finished now if it is not yet; null when it cannot be played.
  const Samples* Get(const std::string& path, bool keep);
  // Does at most `slices` slices of decoding (ClipDecoder::kSliceFrames of a file's frames
  // each; reading and opening a file counts as one); whether any clip still waits.
  bool Prepare(int slices);
  bool preparing() const { return decoding_.has_value() || !queue_.empty(); }
  // Frees the clips not kept and forgets those queued; no voice may still play them.
  void Release();
  // How many decoded clips are held.
  std::size_t ready() const;

 private:
  struct Decoding {
    std::string path;
    ClipDecoder decoder;
  };
  // Starts decoding `path`: false when it cannot be read or opened (then remembered as silence).
  bool Begin(const std::string& path);
  void Finish();
  // One line on stderr, the first time a clip cannot be played, naming it and why.
  void Complain(const std::string& path, const std::string& why);

  const SdlContentFiles& files_;
  SampleFormat format_;
  // Null entries remember clips that cannot be played.
  std::map<std::string, std::unique_ptr<const Samples>> clips_;
  std::set<std::string> kept_;
  std::deque<std::string> queue_;
  std::optional<Decoding> decoding_;
  std::set<std::string> complained_;
};

}  // namespace toyroom::app
