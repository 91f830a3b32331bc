/*
 * Runs the mixer by hand, block by block, with no audio device, and judges the 16-bit output by
 * its peak and RMS level. The first test loads shipped WAV files through Samples; the others use
 * made-up waves. Sounds are known to the mixer by an owner's address, so the owners and sample
 * vectors here outlive the rendering. How far a test gets is measured in samples rendered, not in
 * clock time.
 */
#include "app/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/content/content.h"

namespace toyroom::app {
namespace {

// The samples of a shipped mono 16-bit WAV (the generator writes nothing else).
std::vector<std::int16_t> Samples(const std::filesystem::path& file) {
  const std::string bytes = runtime::ReadFile(file).bytes.value_or("");
  std::vector<std::int16_t> samples;
  // Offset 12 skips the RIFF header, then each chunk has a 4-byte name and a 4-byte size. A file
  // that can't be read gives an empty string, so the loop never starts and no samples come back.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = 0;
    std::memcpy(&size, bytes.data() + at + 4, 4);
    if (bytes.compare(at, 4, "data") == 0) {
      // The size is held to the bytes left after the 8-byte chunk header, so a cut-off file is not
      // read past its end. Halving drops an odd byte: 5 bytes give 2 samples.
      samples.resize(std::min<std::size_t>(size, bytes.size() - at - 8) / 2);
      std::memcpy(samples.data(), bytes.data() + at + 8, samples.size() * 2);
      break;
    }
    // Chunks are padded to an even length and the pad is not in the size: a size of 5 moves on by
    // 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1U);
  }
  return samples;
}

double Rms(std::span<const std::int16_t> samples) {
  double sum = 0.0;
  for (const std::int16_t s : samples)
    sum += static_cast<double>(s) * s;
  // The result is a share of full scale: a steady 16384 gives 0.5. An empty span gives 0 instead
  // of dividing by zero.
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
}

std::vector<std::int16_t> Render(Mixer& mixer, double seconds) {
  constexpr std::size_t kBlock = 1024;
  std::vector<std::int16_t> out;
  std::vector<std::int16_t> block(kBlock);
  // Rounds up to whole blocks: 1.5 s needs 33075 samples and returns 33 blocks, 33792. Callers can
  // count on at least the length they asked for.
  while (static_cast<double>(out.size()) < seconds * 22050.0) {
    mixer.Render(block);
    out.insert(out.end(), block.begin(), block.end());
  }
  return out;
}

int Peak(std::span<const std::int16_t> samples) {
  int peak = 0;
  for (const std::int16_t s : samples)
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(MixerTest, TheTwelveLoudestShippedSoundsAtOnceStayUnderFullScaleAndAudible) {
  struct Clip {
    std::string name;
    std::vector<std::int16_t> samples;
    double rms;
  };
  std::vector<Clip> clips;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(TOYROOM_CONTENT_DIR) / "sounds")) {
    if (entry.path().extension() != ".wav") continue;
    std::vector<std::int16_t> samples = Samples(entry.path());
    const double rms = Rms(samples);
    clips.push_back({entry.path().filename().string(), std::move(samples), rms});
  }
  ASSERT_GE(clips.size(), 12U);
  // Loudest first, so the resize keeps the twelve loudest. After it the vector must not grow or
  // move, as each clip's address becomes its owner key in the mixer.
  std::sort(clips.begin(), clips.end(), [](const Clip& a, const Clip& b) { return a.rms > b.rms; });
  clips.resize(12);

  // What the sounds add up to without the limiter: the test means nothing unless that clips.
  std::vector<double> naive(22050 / 2, 0.0);
  for (const Clip& clip : clips) {
    for (std::size_t i = 0; i < naive.size() && i < clip.samples.size(); ++i) {
      naive[i] += clip.samples[i];
    }
  }
  // Compared by magnitude, so a deep trough counts like a crest: of 20000 and -40000 it picks
  // -40000.
  const double naivePeak = std::abs(*std::max_element(
      naive.begin(), naive.end(), [](double a, double b) { return std::abs(a) < std::abs(b); }));
  ASSERT_GT(naivePeak, 32767.0) << "these twelve would clip if simply added";

  Mixer mixer(1);
  for (const Clip& clip : clips)
    mixer.Play(&clip, clip.samples, false);
  const std::vector<std::int16_t> out = Render(mixer, 1.5);
  EXPECT_LT(Peak(out), 32767) << "no sample reaches full scale";
  EXPECT_LE(Peak(out), static_cast<int>(Mixer::kCeiling * 32767.0F) + 1);
  // Measured over the same first half second as the plain sum; the silence after short clips would
  // pull the level down.
  const double level = Rms(std::span(out).first(22050 / 2));
  EXPECT_GT(level, 0.1) << "the mix stays clearly audible (RMS " << level << " of full scale)";
}

TEST(MixerTest, ASoundUnderTheCeilingPassesUnchangedAndLoopsGoOn) {
  std::vector<std::int16_t> tone(2000);
  for (std::size_t i = 0; i < tone.size(); ++i) {
    tone[i] = static_cast<std::int16_t>(16000.0 * std::sin(static_cast<double>(i) * 0.05));
  }
  Mixer mixer(1);
  const int owner = 0;
  mixer.Play(&owner, tone, true);
  const std::vector<std::int16_t> out = Render(mixer, 0.5);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // 0.5 s renders 11264 samples, so the 2000-sample tone wraps five times; sample 2000 must
    // match tone[0] again. The tolerance of 1 allows for rounding.
    ASSERT_NEAR(out[i], tone[i % tone.size()], 1) << "sample " << i;
  }
  EXPECT_TRUE(mixer.Playing(&owner));
  mixer.SetPaused(true);
  EXPECT_EQ(Peak(Render(mixer, 0.1)), 0) << "held, it is silence";
  EXPECT_TRUE(mixer.Playing(&owner));
}

}  // namespace
}  // namespace toyroom::app

namespace toyroom::app {
namespace {

TEST(MixerTest, RestsOnlyAfterATailOfSilenceAndAPlayEndsTheRest) {
  const std::vector<std::int16_t> tap(2000, 8000);
  Mixer mixer(1);
  std::vector<std::int16_t> block(512);
  mixer.Render(block);
  EXPECT_FALSE(mixer.Resting()) << "a fresh mixer has not yet played its tail of silence";
  const int owner = 0;
  mixer.Play(&owner, tap, false);
  std::uint64_t rendered = 0;
  // The bound ends the loop if the mixer never rests, and the assertion after it then reports
  // that.
  while (!mixer.Resting() && rendered < 10 * Mixer::kRestFrames) {
    mixer.Render(block);
    rendered += block.size();
  }
  ASSERT_TRUE(mixer.Resting());
  EXPECT_GE(rendered, tap.size() + Mixer::kRestFrames) << "the sound, then the whole tail";
  mixer.Play(&owner, tap, false);
  EXPECT_FALSE(mixer.Resting()) << "a play wakes it before the next block";
  mixer.Render(block);
  EXPECT_EQ(block[0], tap[0]) << "the first block after a rest starts with the sound";

  const int hum = 1;
  mixer.Play(&hum, tap, true);
  // 51200 samples are far more than the earlier tap's 2000, so by the end only the loop can be
  // keeping the mixer awake.
  for (int i = 0; i < 100; ++i)
    mixer.Render(block);
  EXPECT_FALSE(mixer.Resting()) << "a loop never lets it rest";
  mixer.SetPaused(true);
  // Checked with no block rendered in between: a pause counts as rest at once, without a tail of
  // silence first.
  EXPECT_TRUE(mixer.Resting()) << "held, there is nothing to mix";
}

}  // namespace
}  // namespace toyroom::app
