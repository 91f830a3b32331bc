#include "app/resampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

namespace toyroom::app {

namespace {

// Half the filter's length, in frames of the lower rate.
constexpr double kHalfTaps = 16.0;
// A rate pair with more distinct positions than this (no common ground, such as 22050 and
// 44101) takes the nearest of this many: an error of 1/8192 of a frame.
constexpr std::uint64_t kMaxPhases = 8192;

// Four running sums side by side: written as one vector, since a compiler may not reorder a
// single running sum into vector instructions itself. GCC and Clang both take this form.
using Lanes = float __attribute__((vector_size(16)));
constexpr std::size_t kLanes = sizeof(Lanes) / sizeof(float);

Lanes Load(const float* at) {
  Lanes lanes;
  std::memcpy(&lanes, at, sizeof(lanes));
  return lanes;
}

double Sinc(double x) {
  if (std::abs(x) < 1e-12) return 1.0;
  const double at = std::numbers::pi * x;
  return std::sin(at) / at;
}

double Blackman(double x, double half) {
  if (std::abs(x) >= half) return 0.0;
  const double at = std::numbers::pi * x / half;
  return 0.42 + 0.5 * std::cos(at) + 0.08 * std::cos(2.0 * at);
}

std::shared_ptr<const Resampler::Filter> MakeFilter(std::uint64_t from, std::uint64_t to) {
  auto filter = std::make_shared<Resampler::Filter>();
  filter->from = from;
  filter->to = to;
  filter->common = std::gcd(from, to);
  filter->exact = to / filter->common <= kMaxPhases;
  const std::size_t phases =
      filter->exact ? static_cast<std::size_t>(to / filter->common) : kMaxPhases + 1;
  // Lowering the rate widens the filter in input frames, so the cut-off falls with it.
  const double scale = std::min(1.0, static_cast<double>(to) / static_cast<double>(from));
  const double half = kHalfTaps / scale;
  // A whole number of the sums' lanes (see Render); the taps past the window weigh nothing.
  filter->taps = (2 * static_cast<std::size_t>(std::ceil(half)) + kLanes - 1) / kLanes * kLanes;
  filter->reach = static_cast<std::ptrdiff_t>(filter->taps / 2) - 1;
  filter->weights.resize(phases * filter->taps);
  std::vector<double> raw(filter->taps);
  for (std::size_t phase = 0; phase < phases; ++phase) {
    const double offset =
        filter->exact ? static_cast<double>(phase * filter->common) / static_cast<double>(to)
                      : static_cast<double>(phase) / static_cast<double>(kMaxPhases);
    double sum = 0.0;
    for (std::size_t k = 0; k < filter->taps; ++k) {
      const double x = static_cast<double>(k) - static_cast<double>(filter->reach) - offset;
      raw[k] = Sinc(x * scale) * Blackman(x, half);
      sum += raw[k];
    }
    // Each position's weights sum to one: a steady level stays exactly that level.
    float* weights = &filter->weights[phase * filter->taps];
    for (std::size_t k = 0; k < filter->taps; ++k)
      weights[k] = static_cast<float>(raw[k] / sum);
  }
  return filter;
}

// Every clip of a game is at one rate, going to the device's: the last filter made serves the
// next clip (its weights cost as much to make as a second of sound to filter).
std::shared_ptr<const Resampler::Filter> FilterFor(std::uint64_t from, std::uint64_t to) {
  thread_local std::shared_ptr<const Resampler::Filter> last;
  if (!last || last->from != from || last->to != to) last = MakeFilter(from, to);
  return last;
}

}  // namespace

Resampler::Resampler(std::span<const std::int16_t> clip, int channels, int from, int to)
    : filter_(FilterFor(static_cast<std::uint64_t>(std::max(from, 1)),
                        static_cast<std::uint64_t>(std::max(to, 1)))),
      channels_(static_cast<std::size_t>(std::max(channels, 1))) {
  const std::size_t frames = clip.size() / channels_;
  frames_ =
      static_cast<std::size_t>(static_cast<std::uint64_t>(frames) * filter_->to / filter_->from);
  const std::size_t taps = filter_->taps;
  planes_.assign(channels_, std::vector<float>(frames + 2 * taps, 0.0F));
  for (std::size_t c = 0; c < channels_; ++c) {
    float* plane = planes_[c].data() + taps;
    for (std::size_t frame = 0; frame < frames; ++frame)
      plane[frame] = static_cast<float>(clip[frame * channels_ + c]);
  }
}

namespace {

// One output sample: the filter's weights against the samples from `samples` on. `Taps` is
// the count when known at compile time (the sums unrolled), else 0 and `taps` says it.
template <std::size_t Taps>
std::int16_t Filtered(const float* weights, const float* samples, std::size_t taps) {
  const std::size_t count = Taps != 0 ? Taps : taps;
  Lanes lanes{};
#pragma GCC unroll 8
  for (std::size_t k = 0; k < count; k += kLanes)
    lanes += Load(weights + k) * Load(samples + k);
  float sum = 0.0F;
  for (std::size_t lane = 0; lane < kLanes; ++lane)
    sum += lanes[lane];
  // Rounded half up by truncating a sum made positive: one instruction, where a call to the
  // library's rounding would cost more than the filter.
  const float clamped = std::clamp(sum, -32768.0F, 32767.0F);
  return static_cast<std::int16_t>(static_cast<int>(clamped + 32768.5F) - 32768);
}

}  // namespace

void Resampler::Render(std::size_t first, std::size_t count, std::span<std::int16_t> out) const {
  const Filter& filter = *filter_;
  const std::size_t taps = filter.taps;
  // Where the first output frame falls, then each next one a step further: the input frame
  // at or before it and the position past that frame, counted in `common` / `to` of a frame
  // (exact filters: that count is the position's weights) or in 1 / `to`.
  const std::uint64_t unit = filter.exact ? filter.common : 1;
  const std::uint64_t whole = filter.to / unit;
  const std::uint64_t at = static_cast<std::uint64_t>(first) * filter.from;
  std::uint64_t frame = at / filter.to;
  std::uint64_t rest = at % filter.to / unit;
  const std::uint64_t frameStep = filter.from / filter.to;
  const std::uint64_t restStep = filter.from % filter.to / unit;
  constexpr std::size_t kRaising = 2 * static_cast<std::size_t>(kHalfTaps);
  for (std::size_t n = 0; n < count; ++n) {
    const std::size_t phase =
        filter.exact ? static_cast<std::size_t>(rest)
                     : static_cast<std::size_t>((rest * kMaxPhases + whole / 2) / whole);
    const float* weights = &filter.weights[phase * taps];
    // The planes' leading silence is `taps` frames, `reach` of which come before the frame.
    const auto start = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(frame) - filter.reach +
                                                static_cast<std::ptrdiff_t>(taps));
    for (std::size_t c = 0; c < channels_; ++c) {
      const float* samples = planes_[c].data() + start;
      // Raising the rate, the common case, the filter's length is known.
      out[n * channels_ + c] = taps == kRaising ? Filtered<kRaising>(weights, samples, taps)
                                                : Filtered<0>(weights, samples, taps);
    }
    frame += frameStep;
    rest += restStep;
    if (rest >= whole) {
      rest -= whole;
      ++frame;
    }
  }
}

}  // namespace toyroom::app
