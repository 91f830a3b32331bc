#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/game.h"
#include "runtime/core/recording_ads.h"
#include "runtime/core/recording_device.h"

namespace toyroom::runtime {

// One line of an event script, split into words; double quotes keep spaces in a word.
struct ReplayLine {
  std::int32_t number = 0;
  std::vector<std::string> words;
};

// `word` as the reader takes it back as one word: in double quotes, with quotes and
// backslashes escaped. Scripts that the tools write, and their messages naming objects, quote
// names this way.
std::string QuoteWord(const std::string& word);

// Reads an event script. Throws ReplayError ("FILE:LINE: problem") for an unknown command or a
// line whose words do not fit it, before anything runs.
std::vector<ReplayLine> ParseReplay(std::string_view text, const std::string& file);

struct ReplayError {
  std::string message;
};

// Runs an event script headless on a game at 60 frames a second. Every command that acts
// (press, tap, drag, down, move, up) is followed by one frame, so what it asked for has
// happened before the next line.
class ReplayRunner {
 public:
  using Screenshot = std::function<bool(Game& game, const std::string& file)>;

  ReplayRunner(Game& game, RecordingAds& ads, RecordingDevice& device, std::ostream& out);

  void SetScreenshot(Screenshot screenshot) { screenshot_ = std::move(screenshot); }
  // Runs every line; returns the first failure ("FILE:LINE: what was found"), or nothing.
  std::optional<std::string> Run(const std::vector<ReplayLine>& lines, const std::string& file);

 private:
  void Execute(const ReplayLine& line);
  void Expect(const ReplayLine& line);
  void Frames(double seconds);
  scene::Object& Find(const std::string& nameOrPath) const;
  scene::Object& FindPressable(const std::string& nameOrPath) const;

  Game& game_;
  RecordingAds& ads_;
  RecordingDevice& device_;
  std::ostream& out_;
  Screenshot screenshot_;
  std::string file_;
};

// A JSON dump of an object's subtree with its parts and script fields.
std::string DumpObject(const scene::Object& object);

}  // namespace toyroom::runtime
