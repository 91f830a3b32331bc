#include "app/wav_clip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/content/content.h"
#include "temp_content.h"

namespace toyroom::app {
namespace {

// The generator writes mono 22 kHz clips; a device takes whatever rate and channels it has.
TEST(WavClipTest, AClipIsConvertedToTheDevicesRateAndChannels) {
  testing::TempContent content;
  content.WriteWav("tap.wav", 0.5);
  const std::string bytes = runtime::ReadFile(content.folder() / "tap.wav").value_or("");
  struct Case {
    SampleFormat format;
    double samples;
  };
  const Case cases[] = {
      {{44100, 2}, 0.5 * 44100 * 2}, {{48000, 1}, 0.5 * 48000}, {{22050, 1}, 0.5 * 22050}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.format.rate) + " Hz, " + std::to_string(c.format.channels));
    auto decoded = DecodeWav(bytes, c.format);
    ASSERT_TRUE(std::holds_alternative<Samples>(decoded)) << std::get<std::string>(decoded);
    const auto& samples = std::get<Samples>(decoded);
    // The resampler may keep back or add a few frames at the ends.
    EXPECT_NEAR(static_cast<double>(samples.size()), c.samples, 0.01 * c.samples);
    EXPECT_EQ(samples.size() % static_cast<std::size_t>(c.format.channels), 0U);
  }
}

}  // namespace
}  // namespace toyroom::app
