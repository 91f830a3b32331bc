// Tunes and ambiences as the content reader reads them, and the one line each fault gives.

#include "runtime/content/music_score.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/content/content.h"

namespace toyroom::runtime {
namespace {

// A tune at 60 beats a minute whose phrase "a" lasts four beats: fifteen of them make a minute.
std::string Tune(const std::string& instruments, const std::string& phrases,
                 const std::string& form) {
  return R"({"tempo": 60,
 "instruments": )" +
         instruments + R"(,
 "phrases": )" +
         phrases +
         R"(,
 "form": )" +
         form + "}";
}

// "low" gives no settings at all, which is valid: the tune below is read without a problem.
const std::string kInstruments = R"({"lead": {"wave": "bell", "gain": 0.1}, "low": {}})";
// Fourteen a's and one b, at four beats each, give 60 beats or 60 s, just the minimum length. One
// phrase fewer would be a fault.
const std::string kFifteen = R"(["a","a","a","a","a","a","a","a","a","a","a","a","a","a","b"])";

TEST(MusicScoreTest, PhrasesPlayInTheFormsOrderWithChordsAndRests) {
  std::vector<std::string> problems;
  // A note without a length lasts one beat and the bar sign takes no time, so "C4 E4:2 | r" is 1 +
  // 2 + 1 = 4 beats. That matches the four beats of the chord in "low", as the tracks of a phrase
  // must agree.
  const auto tune = ParseTune(Tune(kInstruments, R"({
   "a": {"lead": "C4 E4:2 | r", "low": "C3+G3:4"},
   "b": {"lead": "A4:0.5 r:3.5", "low": "r:4"}})",
                                   kFifteen),
                              "music/t.json", problems);
  ASSERT_EQ(problems, std::vector<std::string>{});
  ASSERT_TRUE(tune);
  // Beats and seconds come out equal only because the tempo is 60.
  EXPECT_DOUBLE_EQ(tune->loopBeats, 60.0);
  EXPECT_DOUBLE_EQ(tune->loopSeconds(), 60.0);
  ASSERT_EQ(tune->instruments.size(), 2U);
  EXPECT_EQ(tune->instruments[0].wave, Wave::kBell);
  EXPECT_FLOAT_EQ(tune->instruments[0].gain, 0.1F);
  // Four notes a phrase "a" (C4, E4 and the two of the chord), one for "b".
  ASSERT_EQ(tune->notes.size(), 14U * 4U + 1U);
  EXPECT_DOUBLE_EQ(tune->notes.back().beat, 56.0) << "b follows fourteen a's";
  // A4 is 440 Hz in standard tuning; the tolerance allows for float rounding.
  EXPECT_NEAR(tune->notes.back().hz, 440.0F, 0.01F);
  std::vector<double> starts;
  // The notes are in beat order, so the first four belong to the first "a": C4, C3 and G3 at beat
  // 0 and E4 at beat 1.
  for (std::size_t i = 0; i < 4; ++i)
    starts.push_back(tune->notes[i].beat);
  std::sort(starts.begin(), starts.end());
  EXPECT_EQ(starts, (std::vector<double>{0.0, 0.0, 0.0, 1.0})) << "a chord's notes start together";
  EXPECT_TRUE(std::is_sorted(tune->notes.begin(), tune->notes.end(),
                             [](const NoteDef& a, const NoteDef& b) { return a.beat < b.beat; }));
}

TEST(MusicScoreTest, EachFaultIsOneLineAtItsSpot) {
  // fault holds the start of the expected message, and the other three are the pieces handed to
  // Tune.
  struct Case {
    std::string phrases;
    std::string form;
    std::string instruments;
    std::string fault;
  };
  // Fifteen plays of "a" reach 60 s, so a case with this form cannot also be faulted for its
  // length.
  const std::string two = R"(["a","a","a","a","a","a","a","a","a","a","a","a","a","a","a"])";
  const Case cases[] = {
      {R"({"a": {"lead": "C4 H4 C4 C4"}})", two, kInstruments,
       "music/t.json:3:20: -: phrases.a.lead: note 2 \"H4\": expected a pitch such as C4"},
      {R"({"a": {"lead": "C4:x C4 C4 C4"}})", two, kInstruments,
       "music/t.json:3:20: -: phrases.a.lead: note 1 \"C4:x\": expected a length in beats"},
      {R"({"a": {"lead": "C4:4", "low": "C3:3"}})", two, kInstruments,
       "music/t.json:3:36: -: phrases.a.low: lasts 3 beats where the phrase's other tracks "
       "last 4"},
      {R"({"a": {"horn": "C4:4"}})", two, kInstruments,
       "music/t.json:3:20: -: phrases.a.horn: no instrument named \"horn\""},
      {R"({"a": {"lead": "C4:4"}})", R"(["a", "z"])", kInstruments,
       "music/t.json:4:16: -: form[1]: no phrase named \"z\""},
      {R"({"a": {"lead": "C4:4"}})", R"(["a", "a"])", kInstruments,
       "music/t.json:4:2: -: form: the tune repeats after 8.0 s; it must last at least 60 s"},
      {R"({"a": {"lead": "C4:4"}})", two, R"({"lead": {"wave": "saw"}})",
       "music/t.json:2:27: -: instruments.lead.wave: expected sine, triangle, soft or bell"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    std::vector<std::string> problems;
    const auto tune = ParseTune(Tune(c.instruments, c.phrases, c.form), "music/t.json", problems);
    EXPECT_FALSE(tune);
    // Exactly one line is wanted, with no follow-on faults; stopping here also keeps problems[0]
    // valid.
    ASSERT_EQ(problems.size(), 1U) << ::testing::PrintToString(problems);
    // Only the beginning is compared, so a message may go on after the expected text.
    EXPECT_EQ(problems[0].substr(0, c.fault.size()), c.fault);
  }
}

TEST(MusicScoreTest, AppJsonNamesEachScenesMusicAndTheCheckerReadsIt) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "toyroom-music-test";
  // A failed ASSERT leaves the test before the cleanup at its end, so files of an earlier run may
  // still be here.
  fs::remove_all(folder);
  fs::create_directories(folder / "music");
  // Each stream is a temporary that closes at the end of its statement, so the file is complete
  // before the content is loaded.
  std::ofstream(folder / "a.json") << R"({"objects": []})";
  // One phrase of four beats at tempo 60 lasts 4 s, well under the minimum.
  std::ofstream(folder / "music" / "short.json")
      << Tune(kInstruments, R"({"a": {"lead": "C4:4"}})", R"(["a"])");
  std::ofstream(folder / "music" / "room.json") << R"({"bed": {"gain": 0.01, "lowpass": 300},
 "events": [{"clips": ["sounds/gone.wav"], "every": [2, 5], "gain": 0.2}]})";
  // Each music entry serves a purpose: "a" names files that exist but have faults inside, "b" a
  // file that does not exist, and "nowhere" a scene missing from the list above.
  std::ofstream(folder / "app.json")
      << R"({"firstScene": "a", "scenes": {"a": "a.json", "b": "a.json"},
 "ads": {"enabled": false},
 "music": {"a": {"tune": "music/short.json", "ambience": "music/room.json"},
           "b": {"tune": "music/none.json"},
           "nowhere": {"tune": "music/short.json"}}})";
  // Loading reports only the unknown scene; the faults in the music files wait for CheckFiles.
  Content content = Content::Load(folder);
  EXPECT_EQ(content.problems(),
            (std::vector<std::string>{"app.json:5:12: -: music.nowhere: no scene named "
                                      "\"nowhere\""}));
  const SoundtrackDef expected{"music/short.json", "music/room.json"};
  EXPECT_EQ(content.settings().music.at("a"), expected);
  // Adds to the same list, so the problem found by Load stays at index 0 and the three new ones
  // follow it.
  content.CheckFiles();
  ASSERT_EQ(content.problems().size(), 4U) << ::testing::PrintToString(content.problems());
  // 57 is the length of the expected text up to "4.0" and has to change along with it. The tune is
  // named twice in app.json but reported once.
  EXPECT_EQ(content.problems()[1].substr(0, 57),
            "music/short.json:4:2: -: form: the tune repeats after 4.0");
  EXPECT_EQ(content.problems()[2],
            "music/room.json:2:24: -: events[0].clips[0]: missing file \"sounds/gone.wav\"");
  EXPECT_EQ(content.problems()[3],
            "app.json:4:18: -: music.b.tune: missing file \"music/none.json\"");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace toyroom::runtime
