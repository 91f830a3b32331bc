#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/clock.h"

namespace toyroom::runtime {

// One line per observable effect, stamped with the game time. Tests assert on it, `replay
// --trace` prints it. Objects are named by their path in the scene tree.
class Trace {
 public:
  struct Line {
    Micros time = 0;
    std::string text;
  };

  void SetTime(Micros now) { now_ = now; }
  void Record(std::string text);
  // Called for every line as it is recorded (the replay tool prints as it goes).
  void SetSink(std::function<void(const Line&)> sink) { sink_ = std::move(sink); }
  // Stops keeping lines in memory (long runs that only stream them).
  void SetKeep(bool keep) { keep_ = keep; }
  // Keeps in memory only the lines whose text is one of `texts` (a tool that looks for known
  // lines needs no others, and a long run of it must not grow); nothing keeps every line.
  void KeepOnly(std::optional<std::set<std::string, std::less<>>> texts) {
    only_ = std::move(texts);
  }
  // Forgets the first `count` lines kept (those a tool has looked past for good).
  void Forget(std::size_t count);

  // Whether recording a line has any effect; callers skip formatting when it has none.
  bool recording() const { return keep_ || static_cast<bool>(sink_); }

  std::span<const Line> lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // The texts only, for compact assertions.
  std::vector<std::string> Texts() const;
  // The number of lines whose text equals `text`.
  std::size_t Count(std::string_view text) const;
  // The index of the first line at or after `from` whose text equals `text`, or npos.
  std::size_t Find(std::string_view text, std::size_t from = 0) const;

  static std::string Format(const Line& line);

 private:
  Micros now_ = 0;
  bool keep_ = true;
  std::optional<std::set<std::string, std::less<>>> only_;
  std::vector<Line> lines_;
  std::function<void(const Line&)> sink_;
};

}  // namespace toyroom::runtime
