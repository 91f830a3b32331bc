// The soundtrack as the mixer plays it: tunes that loop without a seam, music that ducks
// under the effects, crossfades on a switch and goes quiet when turned off.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "app/mixer.h"
#include "app/soundtrack.h"
#include "app/tune_player.h"

namespace toyroom::app {
namespace {

constexpr int kRate = 8000;

runtime::InstrumentDef Organ() {
  runtime::InstrumentDef organ;
  organ.wave = runtime::Wave::kSine;
  organ.gain = 0.2F;
  organ.attack = 0.0F;
  organ.sustain = 1.0F;
  organ.release = 0.05F;
  return organ;
}

// One steady tone for `seconds` (at 60 beats a minute a beat is a second).
runtime::TuneDef Drone(float hz, double seconds) {
  runtime::TuneDef tune;
  tune.tempo = 60.0F;
  tune.loopBeats = seconds;
  tune.instruments = {Organ()};
  tune.notes = {{0.0, seconds, hz, 0}};
  return tune;
}

std::unique_ptr<Track> TrackOf(const runtime::TuneDef& tune) {
  auto track = std::make_unique<Track>();
  track->tune = std::make_unique<TunePlayer>(tune, kRate);
  return track;
}

std::vector<float> RenderScaled(Mixer& mixer, double seconds) {
  std::vector<std::int16_t> block(256);
  std::vector<float> out;
  while (static_cast<double>(out.size()) < seconds * kRate) {
    mixer.Render(block);
    for (const std::int16_t s : block)
      out.push_back(static_cast<float>(s) / 32768.0F);
  }
  return out;
}

double Rms(std::span<const float> x) {
  double sum = 0.0;
  for (const float v : x)
    sum += static_cast<double>(v) * v;
  return x.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(x.size()));
}

// How strongly `hz` sounds in `x` (its amplitude, for a window of whole cycles).
double Strength(std::span<const float> x, double hz) {
  double re = 0.0;
  double im = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double angle = 2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate;
    re += x[i] * std::cos(angle);
    im += x[i] * std::sin(angle);
  }
  return 2.0 * std::hypot(re, im) / static_cast<double>(x.size());
}

TEST(MusicTest, ATuneLoopsWithoutASeamAndItsLastNoteRingsOverTheJoin) {
  runtime::TuneDef tune;
  tune.tempo = 120.0F;  // half a second a beat
  tune.loopBeats = 4.0;
  runtime::InstrumentDef bell = Organ();
  bell.wave = runtime::Wave::kBell;
  bell.sustain = 0.0F;
  bell.decay = 0.3F;
  // Short enough that a tail is gone within the next pass, so the passes repeat exactly.
  bell.release = 0.15F;
  tune.instruments = {Organ(), bell};
  tune.notes = {
      {0.0, 3.5, 220.0F, 0}, {1.0, 1.0, 440.0F, 1}, {3.0, 1.0, 523.25F, 1}, {3.5, 0.5, 330.0F, 0}};
  TunePlayer player(tune, kRate);
  const std::size_t loop = player.loopFrames();
  ASSERT_EQ(loop, 2U * kRate) << "four beats of half a second";
  std::vector<float> out(4 * loop, 0.0F);
  // In uneven blocks, as a device asks.
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t block = std::min<std::size_t>(at % 7 == 0 ? 300 : 211, out.size() - at);
    player.Render(std::span(out).subspan(at, block), 1);
    at += block;
  }
  // Once tails ring in from the loop before, every pass is the same, to the frame (a tail
  // ends within a block of where it falls silent, -80 dB, wherever the blocks fall).
  for (std::size_t i = 0; i < loop; ++i) {
    ASSERT_NEAR(out[loop + i], out[2 * loop + i], 1e-4) << "frame " << i;
    ASSERT_NEAR(out[2 * loop + i], out[3 * loop + i], 1e-4) << "frame " << i;
  }
  // The first pass has no tail at its start: the last bell still rings over the join.
  double difference = 0.0;
  for (std::size_t i = 0; i < kRate / 10; ++i)
    difference = std::max(difference, static_cast<double>(std::abs(out[loop + i] - out[i])));
  EXPECT_GT(difference, 0.01) << "the tail is carried over the join, not cut";
  // No jump at the join: the step from frame to frame there is like the steps elsewhere.
  float steepest = 0.0F;
  for (std::size_t i = 1; i < loop; ++i)
    steepest = std::max(steepest, std::abs(out[loop + i] - out[loop + i - 1]));
  const float join = std::abs(out[2 * loop] - out[2 * loop - 1]);
  EXPECT_LE(join, steepest * 1.01F) << "a click at the join";
}

TEST(MusicTest, AnEffectDucksTheMusicAndTheMusicComesBackAfterIt) {
  Mixer mixer(1, kRate);
  mixer.SwitchMusic(TrackOf(Drone(440.0F, 30.0)));
  RenderScaled(mixer, 2.0);  // past the fade in
  const double full = Rms(RenderScaled(mixer, 0.2));
  ASSERT_GT(full, 0.05);
  // A silent effect: whatever the output holds while it plays is the music.
  const std::vector<std::int16_t> hush(kRate / 2, 0);
  const int effect = 0;
  mixer.Play(&effect, hush, false);
  RenderScaled(mixer, 0.1);
  const double ducked = Rms(RenderScaled(mixer, 0.2));
  EXPECT_NEAR(ducked / full, Mixer::kDucked, 0.05);
  RenderScaled(mixer, 2.5);
  EXPECT_FALSE(mixer.Playing(&effect));
  EXPECT_NEAR(Rms(RenderScaled(mixer, 0.2)) / full, 1.0, 0.02) << "back once the effect is over";
}

TEST(MusicTest, ASwitchCrossfadesFromOneTuneIntoTheNext) {
  Mixer mixer(1, kRate);
  mixer.SwitchMusic(TrackOf(Drone(440.0F, 30.0)));
  RenderScaled(mixer, 2.0);
  const std::vector<float> before = RenderScaled(mixer, 0.1);
  const double full = Strength(before, 440.0);
  mixer.SwitchMusic(TrackOf(Drone(660.0F, 30.0)));
  // Windows of 0.1 s (whole cycles of both tones) across the switch.
  std::vector<double> old;
  std::vector<double> next;
  std::vector<double> level;
  for (int w = 0; w < 20; ++w) {
    const std::vector<float> window = RenderScaled(mixer, 0.1);
    old.push_back(Strength(window, 440.0) / full);
    next.push_back(Strength(window, 660.0) / full);
    level.push_back(Rms(window) / Rms(before));
  }
  EXPECT_GT(old[0], 0.8) << "the old tune does not stop at once";
  EXPECT_LT(next[0], 0.2) << "the new one does not start at full";
  EXPECT_GT(old[7], 0.3);
  EXPECT_GT(next[7], 0.3) << "halfway, both are heard";
  EXPECT_LT(old[19], 0.01);
  EXPECT_GT(next[19], 0.98);
  for (std::size_t w = 1; w < old.size(); ++w) {
    // Once gone, what is left is the new tone's leakage into the old one's bin.
    if (old[w - 1] > 0.01) {
      EXPECT_LE(old[w], old[w - 1] + 1e-6) << "window " << w;
    }
    EXPECT_GE(next[w], next[w - 1] - 1e-6) << "window " << w;
    EXPECT_GT(level[w], 0.6) << "no gap between the two, window " << w;
  }
}

TEST(MusicTest, MusicOffFadesItOutLetsTheDeviceRestAndLeavesTheEffects) {
  Mixer mixer(1, kRate);
  mixer.SwitchMusic(TrackOf(Drone(440.0F, 30.0)));
  RenderScaled(mixer, 2.0);
  EXPECT_FALSE(mixer.Resting()) << "music playing keeps the device awake";
  mixer.SetMusicEnabled(false);
  const std::vector<float> fading = RenderScaled(mixer, 0.1);
  EXPECT_GT(Rms(fading), 0.01) << "faded, not cut";
  RenderScaled(mixer, 0.6);
  EXPECT_LT(Rms(RenderScaled(mixer, 0.1)), 1e-4);
  RenderScaled(mixer, 2.0);
  EXPECT_TRUE(mixer.Resting());
  const std::vector<std::int16_t> tap(kRate / 10, 8000);
  const int effect = 0;
  mixer.Play(&effect, tap, false);
  EXPECT_FALSE(mixer.Resting());
  EXPECT_GT(Rms(RenderScaled(mixer, 0.05)), 0.2) << "effects play on with music off";
  mixer.SetMusicEnabled(true);
  RenderScaled(mixer, 1.0);
  EXPECT_GT(Strength(RenderScaled(mixer, 0.1), 440.0), 0.1) << "and it comes back where it stood";
}

}  // namespace
}  // namespace toyroom::app
