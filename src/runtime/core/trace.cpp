/*
 * Stamps texts with the time last set, streams them to the sink and keeps those the filter passes;
 * lookups match whole texts among the kept lines.
 */
#include "runtime/core/trace.h"

#include <algorithm>
#include <cstdio>

namespace toyroom::runtime {

void Trace::Record(std::string text) {
  Line line{now_, std::move(text)};
  // The sink comes before the filter, so it also gets lines that are not kept, and before the move
  // that empties the line.
  if (sink_) sink_(line);
  if (keep_ && (!only_ || only_->contains(line.text))) lines_.push_back(std::move(line));
}

void Trace::Forget(std::size_t count) {
  // Indices found earlier shift down by the number erased.
  lines_.erase(lines_.begin(),
               lines_.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines_.size())));
}

std::vector<std::string> Trace::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(lines_.size());
  for (const Line& line : lines_)
    texts.push_back(line.text);
  return texts;
}

std::size_t Trace::Count(std::string_view text) const {
  return static_cast<std::size_t>(std::count_if(
      lines_.begin(), lines_.end(), [text](const Line& line) { return line.text == text; }));
}

std::size_t Trace::Find(std::string_view text, std::size_t from) const {
  for (std::size_t i = from; i < lines_.size(); ++i) {
    if (lines_[i].text == text) return i;
  }
  return std::string::npos;
}

std::string Trace::Format(const Line& line) {
  char stamp[32];
  // Pads to nine characters: 1.5 seconds gives four spaces, then "1.500 ".
  std::snprintf(stamp, sizeof stamp, "%9.3f ", ToSeconds(line.time));
  return stamp + line.text;
}

}  // namespace toyroom::runtime
