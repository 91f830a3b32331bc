#include "app/wav_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace toyroom::app {
namespace {

constexpr int kRate = 22050;
constexpr double kHz = 441.0;
constexpr double kAmplitude = 8000.0;

// A mono 16-bit WAV of a steady tone, as the generator writes clips.
std::string ToneWav(double seconds) {
  const auto frames = static_cast<std::uint32_t>(seconds * kRate);
  std::string bytes;
  auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
      bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  bytes += "RIFF";
  put(36 + frames * 2, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  bytes += "data";
  put(frames * 2, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double phase = 2.0 * std::numbers::pi * kHz * i / kRate;
    put(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(std::lround(kAmplitude * std::sin(phase)))),
        2);
  }
  return bytes;
}

// A device takes whatever rate and channels it has. Converted a slice at a time, the clip is
// the tone at the device's rate in every channel, at its full length and to its last frames:
// nothing held back in the resampler, no seam between slices.
TEST(WavClipTest, AClipConvertedInSlicesIsTheWholeToneAtTheDevicesRateAndChannels) {
  // Several slices and a part one.
  const double seconds = 2.5 * ClipDecoder::kSliceFrames / kRate;
  const std::string bytes = ToneWav(seconds);
  const SampleFormat formats[] = {{44100, 2}, {48000, 1}, {48000, 2}, {22050, 1},
                                  {22050, 2}, {11025, 1}, {44101, 1}};
  for (const SampleFormat& format : formats) {
    SCOPED_TRACE(std::to_string(format.rate) + " Hz, " + std::to_string(format.channels));
    auto decoded = DecodeWav(bytes, format);
    ASSERT_TRUE(std::holds_alternative<Samples>(decoded)) << std::get<std::string>(decoded);
    const auto& samples = std::get<Samples>(decoded);
    const auto channels = static_cast<std::size_t>(format.channels);
    ASSERT_EQ(samples.size() % channels, 0U);
    const std::size_t frames = samples.size() / channels;
    EXPECT_NEAR(static_cast<double>(frames), seconds * format.rate, 2.0);
    // The filter rings where the tone starts and stops abruptly: only its very ends are spared.
    constexpr std::size_t kEdge = 64;
    double worst = 0.0;
    std::size_t where = 0;
    for (std::size_t frame = kEdge; frame + kEdge < frames; ++frame) {
      const double phase = 2.0 * std::numbers::pi * kHz * static_cast<double>(frame) / format.rate;
      for (std::size_t c = 0; c < channels; ++c) {
        const double error = std::abs(samples[frame * channels + c] - kAmplitude * std::sin(phase));
        if (error > worst) {
          worst = error;
          where = frame;
        }
      }
    }
    // Half a frame of delay either way is about 3 % of the tone's height at 48 kHz.
    EXPECT_LT(worst, 0.05 * kAmplitude) << "at frame " << where << " of " << frames;
  }
}

// What the mix cannot play is refused with a reason, never played as noise or nothing.
TEST(WavClipTest, WhatIsNoClipIsRefusedWithAReason) {
  struct Case {
    std::string bytes;
    std::string why;
  };
  const std::string empty = ToneWav(0.0);
  const Case cases[] = {{"RIFF....WAVEnot a wave at all", "the sound does not decode as WAV"},
                        {empty, "the sound holds no samples"}};
  for (const Case& c : cases) {
    auto decoded = DecodeWav(c.bytes, {44100, 2});
    ASSERT_TRUE(std::holds_alternative<std::string>(decoded));
    EXPECT_EQ(std::get<std::string>(decoded), c.why);
  }
}

}  // namespace
}  // namespace toyroom::app
