#include "app/soundtrack.h"

#include <algorithm>

namespace toyroom::app {

namespace {

// A scene switch blends the two places' music over this long: heard as one moving into the
// other, and over before a child has settled into the new place.
constexpr float kCrossfadeSeconds = 1.5F;
constexpr float kFadeSeconds = 0.5F;
// Fading tracks kept at once (a child who taps through scenes quickly): past this, the
// quietest gives way.
constexpr std::size_t kMostPlaying = 4;

}  // namespace

Soundtrack::Soundtrack(int rate)
    : fadeStep_(1.0F / (kFadeSeconds * static_cast<float>(rate))),
      crossStep_(1.0F / (kCrossfadeSeconds * static_cast<float>(rate))) {
  playing_.reserve(kMostPlaying + 1);
  retired_.reserve(kMostPlaying + 1);
}

void Soundtrack::Switch(std::unique_ptr<Track> next) {
  if (!Sounding()) {
    // With music off nothing is heard: the next place's music is simply waiting, whole.
    for (Playing& each : playing_)
      retired_.push_back(std::move(each.track));
    playing_.clear();
    if (next) playing_.push_back({std::move(next), 1.0F, crossStep_});
    return;
  }
  for (Playing& each : playing_)
    each.step = -crossStep_;
  if (playing_.size() >= kMostPlaying) {
    const auto quietest =
        std::min_element(playing_.begin(), playing_.end(),
                         [](const Playing& a, const Playing& b) { return a.gain < b.gain; });
    retired_.push_back(std::move(quietest->track));
    playing_.erase(quietest);
  }
  if (next) playing_.push_back({std::move(next), 0.0F, crossStep_});
}

void Soundtrack::SetEnabled(bool enabled) {
  enabled_ = enabled;
}

bool Soundtrack::Sounding() const {
  if (playing_.empty()) return false;
  return enabled_ || master_ > 0.0F;
}

void Soundtrack::Render(std::span<float> out, int channels) {
  if (!Sounding()) return;
  const auto perFrame = static_cast<std::size_t>(channels);
  const std::size_t frames = out.size() / perFrame;
  scratch_.resize(out.size());
  const float masterStep = enabled_ ? fadeStep_ : -fadeStep_;
  for (Playing& each : playing_) {
    std::fill(scratch_.begin(), scratch_.end(), 0.0F);
    RenderTrack(*each.track, scratch_, channels);
    float master = master_;
    for (std::size_t f = 0; f < frames; ++f) {
      each.gain = std::clamp(each.gain + each.step, 0.0F, 1.0F);
      master = std::clamp(master + masterStep, 0.0F, 1.0F);
      const float gain = each.gain * master;
      for (std::size_t c = 0; c < perFrame; ++c)
        out[f * perFrame + c] += scratch_[f * perFrame + c] * gain;
    }
    if (&each == &playing_.back()) master_ = master;
  }
  // A track faded out for good leaves the list; the owner frees it away from this thread.
  for (auto at = playing_.begin(); at != playing_.end();) {
    if (at->step < 0.0F && at->gain <= 0.0F) {
      retired_.push_back(std::move(at->track));
      at = playing_.erase(at);
    } else {
      ++at;
    }
  }
}

void Soundtrack::RenderTrack(Track& track, std::span<float> out, int channels) {
  if (track.tune) track.tune->Render(out, channels);
  if (track.ambience) track.ambience->Render(out);
}

std::vector<std::unique_ptr<Track>> Soundtrack::TakeRetired() {
  // Asked every frame: most often there is nothing, and that costs nothing.
  if (retired_.empty()) return {};
  // The list left behind has room already, so the audio thread never allocates to retire.
  std::vector<std::unique_ptr<Track>> taken;
  taken.reserve(kMostPlaying + 1);
  taken.swap(retired_);
  return taken;
}

}  // namespace toyroom::app
