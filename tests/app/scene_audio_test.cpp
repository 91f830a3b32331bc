/*
 * Plays scene sounds, touch answers, voices and music through SceneAudio, and asks it what is
 * sounding, which clips it holds and whether the device rests. The player is attached to the game
 * with Follow, which the tests call again after each scene load and, where time matters, once per
 * simulated frame. Plays are then made on the scene's own objects and reach the player from there.
 * SDL's dummy driver has to be chosen before a SceneAudio is built, which the fixture's SetUp sees
 * to.
 */
#include "app/scene_audio.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "support/test_world.h"
#include "temp_content.h"

namespace toyroom::app {
namespace {

using testing::TempContent;
using testing::TestWorld;

// SDL's dummy driver: a real mixer with a device that plays into nothing.
class SceneAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument replaces a driver already set in the environment, so the tests do not
    // depend on the machine's sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Five seconds outlast the checks that follow a play, so a clip found silent was stopped or
    // never started, not finished.
    content.WriteWav("sounds/long.wav", 5.0);
  }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
  // Adds an object whose sound has its clip set but is not yet playing. The object belongs to the
  // world; callers hold only a reference.
  scene::Object& Source(std::string name, const std::string& clip) {
    scene::Object& object = world.Add(std::move(name));
    object.AddSound().clip = clip;
    return object;
  }

  TempContent content;
  TestWorld world;
};

TEST_F(SceneAudioTest, EachSourcePlaysOnItsOwnChannelAndStopsAlone) {
  SceneAudio audio(content.folder());
  ASSERT_FALSE(audio.silent());
  audio.Follow(world.game);
  scene::Object& radio = Source("radio", "sounds/long.wav");
  scene::Object& clock = Source("clock", "sounds/long.wav");
  radio.sound().Play();
  clock.sound().Play();
  EXPECT_TRUE(audio.Sounding(radio));
  EXPECT_TRUE(audio.Sounding(clock)) << "sources play over each other";
  radio.sound().Stop();
  EXPECT_FALSE(audio.Sounding(radio));
  EXPECT_TRUE(audio.Sounding(clock));
  radio.sound().Play();
  // The second play comes while the first still sounds; it must leave the source sounding and not
  // switch it off.
  radio.sound().Play();
  EXPECT_TRUE(audio.Sounding(radio)) << "a play while playing restarts it";
}

TEST_F(SceneAudioTest, ManySourcesAtOnceKeepTheNewestAndTheLoops) {
  content.WriteWav("sounds/loop.wav", 5.0);
  SceneAudio audio(content.folder());
  audio.Follow(world.game);
  scene::Object& hum = world.Add("hum");
  hum.AddSound().clip = "sounds/loop.wav";
  // The loop flag is set before the play, so the sound already counts as a loop when voices run
  // short.
  hum.sound().loop = true;
  hum.sound().Play();
  std::vector<scene::Object*> sources;
  for (int i = 0; i < 40; ++i) {
    sources.push_back(&Source("source " + std::to_string(i), "sounds/long.wav"));
    sources.back()->sound().Play();
  }
  EXPECT_TRUE(audio.Sounding(hum)) << "the room's running sound is not the one given up";
  for (std::size_t i = 0; i < sources.size(); ++i) {
    // The hum holds one voice, which leaves kVoices - 1 for the others. With 8 voices, for
    // example, the sources from 33 to 39 would still sound: 33 + 7 reaches 40, 32 + 7 does not.
    const bool newest = i + Mixer::kVoices - 1 >= sources.size();
    EXPECT_EQ(audio.Sounding(*sources[i]), newest) << "source " << i;
  }
}

TEST_F(SceneAudioTest, TouchAnswersPlayAndOutliveASceneLoad) {
  SceneAudio audio(content.folder());
  audio.Follow(world.game);
  scene::Object& radio = Source("radio", "sounds/long.wav");
  // A touch answer is looked up by the kind of touch and not by the object, so it can still be
  // asked about once the radio's scene is gone.
  world.scene().PlayTouchSound(runtime::Touch::kPress, radio, "sounds/long.wav");
  EXPECT_TRUE(audio.Sounding(runtime::Touch::kPress));
  EXPECT_FALSE(audio.Sounding(runtime::Touch::kDrop));
  world.Define("next", [](runtime::Scene&) {});
  world.Load("next");
  audio.Follow(world.game);
  EXPECT_TRUE(audio.Sounding(runtime::Touch::kPress)) << "the home button's tap is heard";
  // Nothing was dropped before this, so only the missing clip could set this kind sounding.
  audio.PlayTouch(runtime::Touch::kDrop, "sounds/none.wav");
  EXPECT_FALSE(audio.Sounding(runtime::Touch::kDrop)) << "a missing clip is silence";
}

TEST_F(SceneAudioTest, MembersVoicesPlayBesideTheirSoundsAndEndWithTheirScene) {
  SceneAudio audio(content.folder());
  audio.Follow(world.game);
  scene::Object& boy = Source("boy", "sounds/long.wav");
  boy.sound().Play();
  world.scene().PlayVoice(runtime::Voice::kPickUp, boy, "sounds/long.wav");
  EXPECT_TRUE(audio.VoiceSounding());
  EXPECT_TRUE(audio.Sounding(boy)) << "a voice takes nothing from the member's own sound";
  world.Define("next", [](runtime::Scene&) {});
  world.Load("next");
  // The player learns of the new scene here, and this is where the voice has to end. A touch
  // answer would play on.
  audio.Follow(world.game);
  EXPECT_FALSE(audio.VoiceSounding()) << "no voice from a place left";
}

TEST_F(SceneAudioTest, ANewSceneSilencesTheOldOneAndIsHeardInTurn) {
  SceneAudio audio(content.folder());
  audio.Follow(world.game);
  scene::Object& radio = Source("radio", "sounds/long.wav");
  radio.sound().Play();
  world.Define("next", [](runtime::Scene& scene) {
    scene.Create("horn").AddSound().clip = "sounds/long.wav";
  });
  world.Load("next");
  audio.Follow(world.game);
  scene::Object& horn = *world.scene().FindNamed("horn");
  // The horn uses the same clip as the old scene's radio. It must not pass for sounding because of
  // the radio's play.
  EXPECT_FALSE(audio.Sounding(horn));
  horn.sound().Play();
  EXPECT_TRUE(audio.Sounding(horn));
}

TEST_F(SceneAudioTest, LeavingASceneFreesItsClipsButNotTheTouchAnswers) {
  // A clip of its own for the tap lets the count tell the two apart, and its length keeps it
  // sounding across the scene change.
  content.WriteWav("sounds/tap.wav", 5.0);
  SceneAudio audio(content.folder());
  audio.Follow(world.game);
  scene::Object& radio = Source("radio", "sounds/long.wav");
  radio.sound().Play();
  world.scene().PlayTouchSound(runtime::Touch::kPress, radio, "sounds/tap.wav");
  EXPECT_EQ(audio.clipsKept(), 2U);
  world.Define("next", [](runtime::Scene& scene) {
    scene.Create("horn").AddSound().clip = "sounds/long.wav";
  });
  world.Load("next");
  audio.Follow(world.game);
  // The new scene's horn names long.wav as well, yet the count is 1: the old copy is dropped, and
  // the clip is not decoded again until it is needed.
  EXPECT_EQ(audio.clipsKept(), 1U) << "only the tap, which is still sounding, is kept";
  EXPECT_TRUE(audio.Sounding(runtime::Touch::kPress));
  scene::Object& horn = *world.scene().FindNamed("horn");
  horn.sound().Play();
  EXPECT_TRUE(audio.Sounding(horn)) << "a clip freed with its scene decodes again";
  EXPECT_EQ(audio.clipsKept(), 2U);
}

TEST_F(SceneAudioTest, PausingHoldsEverySourceAndAPlayWhilePausedWaits) {
  SceneAudio audio(content.folder());
  audio.Follow(world.game);
  scene::Object& radio = Source("radio", "sounds/long.wav");
  radio.sound().Play();
  audio.SetPaused(true);
  // This source is first played during the pause, so its sound has to be remembered and start when
  // the pause ends.
  scene::Object& clock = Source("clock", "sounds/long.wav");
  clock.sound().Play();
  EXPECT_TRUE(audio.Sounding(radio)) << "held, not stopped";
  audio.SetPaused(false);
  EXPECT_TRUE(audio.Sounding(radio));
  EXPECT_TRUE(audio.Sounding(clock));
}

TEST_F(SceneAudioTest, ASoundThatCannotPlayIsNamedOnceWhenFirstNeeded) {
  content.Write("sounds/garbled.wav", "RIFF....WAVEnot a wave at all");
  SceneAudio audio(content.folder());
  audio.Follow(world.game);
  scene::Object& garbled = Source("garbled", "sounds/garbled.wav");
  scene::Object& missing = Source("missing", "sounds/none.wav");
  ::testing::internal::CaptureStderr();
  // Three plays of each clip must give one message each, in the order in which they were first
  // played.
  for (int i = 0; i < 3; ++i) {
    garbled.sound().Play();
    missing.sound().Play();
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said,
            "toyroom: sound \"sounds/garbled.wav\": the sound does not decode as WAV; it is not "
            "played\n"
            "toyroom: sound \"sounds/none.wav\": cannot be read from the content folder; it is not "
            "played\n");
}

TEST_F(SceneAudioTest, MissingClipsAndAMissingDeviceAreSilentAndHarmless) {
  {
    // The inner scope closes this player and its device before the driver is changed for the
    // second half.
    SceneAudio audio(content.folder());
    audio.Follow(world.game);
    scene::Object& broken = Source("broken", "sounds/none.wav");
    // This path climbs out of the content folder and must be as silent as a file that is not
    // there.
    scene::Object& outside = Source("outside", "../long.wav");
    broken.sound().Play();
    outside.sound().Play();
    EXPECT_FALSE(audio.Sounding(broken));
    EXPECT_FALSE(audio.Sounding(outside));
  }
  // SDL knows no driver of this name, so the device cannot be opened. TearDown clears the variable
  // as usual.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SceneAudio audio(content.folder());
  EXPECT_TRUE(audio.silent());
  audio.Follow(world.game);
  scene::Object& radio = Source("radio", "sounds/long.wav");
  // With no device these calls must still be accepted, so that game code need not ask whether
  // there is sound.
  radio.sound().Play();
  radio.sound().Stop();
  audio.SetPaused(true);
  EXPECT_FALSE(audio.Sounding(radio));
}

TEST_F(SceneAudioTest, TheDeviceRestsInSilenceAndWakesWithTheNextSound) {
  content.WriteWav("sounds/tap.wav", 0.05);
  SceneAudio audio(content.folder());
  ASSERT_FALSE(audio.silent());
  audio.Follow(world.game);
  scene::Object& tap = Source("tap", "sounds/tap.wav");
  tap.sound().Play();
  EXPECT_FALSE(audio.resting());
  // The dummy device plays in real time: wait for what the player says, with a generous
  // bound only so that a fault ends the test.
  for (int frame = 0; frame < 2000 && !audio.resting(); ++frame) {
    // At 5 ms a turn the bound of 2000 turns is at least 10 seconds, against a tap of 0.05. Follow
    // is called each turn, as a running game would.
    SDL_Delay(5);
    audio.Follow(world.game);
  }
  ASSERT_TRUE(audio.resting()) << "the tap ended and silence followed";
  EXPECT_FALSE(audio.Sounding(tap));
  tap.sound().Play();
  // There is no Follow between the play and this check, so the play alone has to wake the device.
  EXPECT_FALSE(audio.resting()) << "woken by the play itself, not a frame later";
  EXPECT_TRUE(audio.Sounding(tap));
}

TEST_F(SceneAudioTest, EachScenePlaysItsMusicWhichKeepsTheDeviceAwakeUntilTurnedOff) {
  // A minute of one held note: the smallest tune the reader takes.
  content.Write("music/hum.json", R"({"tempo": 60, "instruments": {"organ": {"sustain": 1}},
    "phrases": {"a": {"organ": "C4:60"}}, "form": ["a"]})");
  content.Write("music/room.json", R"({"bed": {"gain": 0.01}})");
  // The table goes from a scene's name to its tune and its ambience. The world's first scene
  // answers to "test", which is why a tune is set before anything is loaded.
  SceneAudio audio(content.folder(), {{"test", {"music/hum.json", ""}},
                                      {"next", {"music/hum.json", ""}},
                                      {"last", {"music/hum.json", "music/room.json"}}});
  ASSERT_FALSE(audio.silent());
  audio.Follow(world.game);
  EXPECT_EQ(audio.soundtrack(), (runtime::SoundtrackDef{"music/hum.json", ""}));
  // "elsewhere" has no entry in the table and so must end with an empty soundtrack.
  for (const char* name : {"next", "last", "elsewhere"})
    world.Define(name, [](runtime::Scene&) {});
  world.Load("next");
  audio.Follow(world.game);
  EXPECT_EQ(audio.soundtrack().tune, "music/hum.json") << "the same tune plays on";
  world.Load("last");
  audio.Follow(world.game);
  EXPECT_EQ(audio.soundtrack().ambience, "music/room.json");
  // Long past the rest a silent mix would take: the music holds the device awake.
  for (int frame = 0; frame < 100; ++frame) {
    // 100 turns of 5 ms give the device at least half a second in which it could wrongly go to
    // rest.
    SDL_Delay(5);
    audio.Follow(world.game);
  }
  EXPECT_FALSE(audio.resting());
  audio.SetMusicEnabled(false);
  for (int frame = 0; frame < 2000 && !audio.resting(); ++frame) {
    SDL_Delay(5);
    audio.Follow(world.game);
  }
  EXPECT_TRUE(audio.resting()) << "music off, nothing else plays: the device rests";
  audio.SetMusicEnabled(true);
  EXPECT_FALSE(audio.resting()) << "woken at once when music comes back";
  world.Load("elsewhere");
  audio.Follow(world.game);
  EXPECT_EQ(audio.soundtrack(), runtime::SoundtrackDef{}) << "a scene with no music";
}

// A child's first tap should only start a voice: the clips a scene can play are made ready
// over the frames after its first, a few slices a frame, the touch answers first; none in the
// frame that switched, so its picture is not held back.
TEST_F(SceneAudioTest, AScenesClipsAreMadeReadyOverTheFramesAfterItStarts) {
  content.WriteWav("sounds/tap.wav", 0.1);
  for (const char* name : {"radio", "horn", "bell"})
    content.WriteWav(std::string("sounds/") + name + ".wav", 0.5);
  SceneAudio audio(content.folder());
  audio.Follow(world.game);
  world.Define("room", [](runtime::Scene& scene) {
    // The press sound belongs to the scene's touch sounds and to no object, so it has to be
    // gathered separately from the objects' clips.
    runtime::TouchSounds touches;
    touches.press = "sounds/tap.wav";
    scene.SetTouchSounds(touches);
    for (const char* name : {"radio", "horn", "bell"})
      scene.Create(name).AddSound().clip = std::string("sounds/") + name + ".wav";
    // One clip twice, one missing: each is one piece of work, and the missing one is no fault.
    scene.Create("second radio").AddSound().clip = "sounds/radio.wav";
    scene.Create("broken").AddSound().clip = "sounds/none.wav";
  });
  world.Load("room");
  ::testing::internal::CaptureStderr();
  // This call only notices the new scene and lines up its work, so the count stays at 0.
  audio.Follow(world.game);
  EXPECT_EQ(audio.clipsKept(), 0U) << "nothing decoded in the frame that switched";
  EXPECT_TRUE(audio.preparing());
  audio.Follow(world.game);
  EXPECT_EQ(audio.clipsKept(), 1U) << "the tap's answer first, and only a few slices a frame";
  // The radio is under way now; the bell has not begun.
  scene::Object& bell = *world.scene().FindNamed("bell");
  // The bell has not had its turn, so the play has to decode it on the spot. That raises the count
  // from 1 to 2 while the radio's clip is still unfinished.
  bell.sound().Play();
  EXPECT_TRUE(audio.Sounding(bell)) << "a clip played before it is ready plays at once";
  EXPECT_EQ(audio.clipsKept(), 2U);
  // Starts at 1 for the Follow that readied the tap. The limit of 100 ends the loop if the work
  // never does.
  int frames = 1;
  for (; audio.preparing() && frames < 100; ++frames)
    audio.Follow(world.game);
  ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(audio.preparing());
  // The four are tap, radio, horn and bell. The second radio shares the first one's clip, and the
  // missing file adds nothing.
  EXPECT_EQ(audio.clipsKept(), 4U) << "the clip under way when the bell played is finished too";
  // Each 0.5 s clip is three slices at 44.1 kHz and its opening one more.
  EXPECT_GE(frames, 3);
  scene::Object& radio = *world.scene().FindNamed("radio");
  radio.sound().Play();
  EXPECT_TRUE(audio.Sounding(radio));
  // An unchanged count shows that the play used the prepared clip and did not decode another copy.
  EXPECT_EQ(audio.clipsKept(), 4U) << "the play found its clip ready";
}

}  // namespace
}  // namespace toyroom::app
