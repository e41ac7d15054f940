/*
 * Checks sound sources against a frame clock that the tests step by hand, so expected positions
 * are counts of frames. The fixture writes a silent half-second clip at launch, MakeSource hands
 * out sources set to play it, and Step moves playback on. Boundaries are tested a frame apart:
 * still playing after 29 frames, finished after 30. Two tests open an audio device through an SDL
 * driver named in the environment, and the placing of sounds in space is checked as a plain
 * function without the engine.
 */
#include "engine/audio/AudioSource.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Sounds.h"

namespace drevomil {
namespace {

constexpr float kClipSeconds = 0.5f;
/// Frames of the test clock in one clip.
constexpr int kClipFrames = 30;

class AudioSourceTest : public EngineTest {
 protected:
  void OnLaunch() override { WriteContent("Audio/Half.wav", SilentWav(kClipSeconds)); }

  Ref<AudioSource> MakeSource(bool loop = false) {
    const Ref<AudioSource> source = Make<AudioSource>();
    // Loaded by its path without the extension, though the file was written as Audio/Half.wav.
    source->clip = Resources::Load<AudioClip>("Audio/Half");
    source->loop = loop;
    return source;
  }
};

TEST_F(AudioSourceTest, ClipLengthComesFromTheHeader) {
  EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Audio/Half")->length, kClipSeconds);
  // A second rate shows that the length follows the file: 1.5 s at 22050 is 33075 frames, which
  // only the file's own rate turns back into 1.5.
  WriteContent("Audio/Stereo.wav", SilentWav(1.5f, 22050));
  EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Audio/Stereo")->length, 1.5f);
}

TEST_F(AudioSourceTest, MalformedFilesAreRefusedWithTheirCause) {
  std::string eightBit = SilentWav(0.1f);
  // Byte 34 of a plain WAV header is the low byte of the bits per sample, so this alone turns a
  // valid file into an 8-bit one.
  eightBit[34] = 8;
  // The RIFF header takes 12 bytes and the format chunk 24, so a cut at 36 leaves a sound header
  // with no data chunk after it.
  std::string noSamples = SilentWav(0.1f).substr(0, 36);
  const std::pair<std::string, std::string> cases[] = {
      {"RIFF....AVI LIST", "not a WAV file"},
      {eightBit, "not 16-bit"},
      {noSamples, "there are no samples"},
  };
  for (int i = 0; const auto& [bytes, cause] : cases) {
    const std::string path = fmt::format("Audio/Bad{}", ++i);
    WriteContent(path + ".wav", bytes);
    try {
      Resources::Load<AudioClip>(path);
      // Reached only if the load did not throw.
      ADD_FAILURE() << cause;
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(path + ".wav"));
      EXPECT_THAT(error.what(), testing::HasSubstr(cause));
    }
  }
}

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOfRealTimeAtAnyTimeScale) {
  for (const float scale : {1.f, 0.f}) {
    // At scale 0 game time stands still, yet the clip must still end after its 30 frames.
    Time::SetScale(scale);
    const Ref<AudioSource> source = MakeSource();
    source->Play();
    Step(kClipFrames - 1);
    EXPECT_TRUE(source->IsPlaying()) << scale;
    EXPECT_NEAR(source->PlaybackTime(), kClipSeconds - kFrameSeconds, 1e-4f);
    Step();
    EXPECT_FALSE(source->IsPlaying()) << scale;
  }
}

TEST_F(AudioSourceTest, LoopingGoesRoundFromTheStart) {
  const Ref<AudioSource> source = MakeSource(true);
  source->Play();
  // 66 frames are two whole rounds of 30 and 6 more, so the position is 6 frames into the third
  // round.
  Step(kClipFrames * 2 + 6);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->PlaybackTime(), 6 * kFrameSeconds, 1e-4f);
}

TEST_F(AudioSourceTest, PlayReadsClipAndLoopOnce) {
  const Ref<AudioSource> source = MakeSource(true);
  source->Play();
  source->loop = false;
  source->clip = nullptr;
  // One frame beyond the clip's end: the source goes round although loop is now false, because
  // Play took the value when it was called.
  Step(kClipFrames + 1);
  EXPECT_TRUE(source->IsPlaying());
  Step(10);
  // A restart would put the position back to 0; it stays at 31 + 10 - 30 = 11 frames.
  source->Play();
  EXPECT_NEAR(source->PlaybackTime(), 11 * kFrameSeconds, 1e-4f) << "without a clip Play does nothing";
}

TEST_F(AudioSourceTest, PauseHoldsItsPlaceUntilResumed) {
  const Ref<AudioSource> source = MakeSource();
  source->Play();
  Step(10);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  Step(100);
  source->Resume();
  // 10 frames before the pause and 19 after it make 29, one short of the end; the 100 paused
  // frames do not count.
  Step(kClipFrames - 11);
  EXPECT_TRUE(source->IsPlaying());
  Step();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(source->IsPaused());
}

TEST_F(AudioSourceTest, PausingAllOutputHoldsEverySourceAlsoThoseStartedMeanwhile) {
  const Ref<AudioSource> early = MakeSource();
  early->Play();
  Step(10);
  Audio::SetPaused(true);
  const Ref<AudioSource> late = MakeSource();
  late->Play();
  Step(100);
  // Unlike a source's own Pause, a pause of all output leaves IsPlaying true while the position
  // stands still.
  EXPECT_TRUE(early->IsPlaying());
  EXPECT_NEAR(early->PlaybackTime(), 10 * kFrameSeconds, 1e-4f);
  EXPECT_EQ(late->PlaybackTime(), 0);
  Audio::SetPaused(false);
  engine->SetPaused(true);
  Step(100);
  EXPECT_NEAR(early->PlaybackTime(), 10 * kFrameSeconds, 1e-4f) << "the application's pause holds it too";
  engine->SetPaused(false);
  // The early source reaches 10 + 20 = 30 frames and ends, while the late one, held at 0 until
  // now, is only at 20.
  Step(kClipFrames - 10);
  EXPECT_FALSE(early->IsPlaying());
  EXPECT_TRUE(late->IsPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndADisabledSourceDoesNotStart) {
  const Ref<AudioSource> source = MakeSource();
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  // Set while the source is disabled, so that it is the enabling below that starts playback.
  source->playOnEnable = true;
  source->SetEnabled(true);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ContentCanSetASourceUpToPlayAtOnce) {
  const Ref<SceneObject> object =
      Build(R"({"components": {"AudioSource": {"clip": "Audio/Half", "loop": true, "playOnEnable": true}}})");
  const Ref<AudioSource> source = object->GetComponent<AudioSource>();
  EXPECT_TRUE(source->IsPlaying());
  Destroy(object);
  // The source loops and would not end by itself; after this step the reference to it tests false.
  Step();
  EXPECT_FALSE(source);
}

TEST(PlaceSound, FadesWithDistanceAndPansToTheSide) {
  const Vector3 right = kRight;
  struct Case {
    Vector3 source;
    float blend;
    Placement expected;
  };
  // With a near distance of 2, gain is 2 / distance beyond it and blend mixes that with the
  // unplaced gain of 1. At distance 8 and blend 0.5 this gives 0.5 * 1 + 0.5 * 0.25 = 0.625.
  const Case cases[] = {
      {{0, 0, 1}, 1, {1, 0}},     // Within the near distance.
      {{4, 0, 0}, 1, {0.5f, 1}},  // Twice as far, wholly to the right.
      {{-2, 0, 0}, 1, {1, -1}},  {{0, 0, 8}, 0.5f, {0.625f, 0}},
      {{-40, 0, 0}, 0, {1, 0}},  // Not placed at all.
  };
  for (const Case& c : cases) {
    const Placement placement = PlaceSound({0, 0, 0}, right, c.source, c.blend, 2);
    EXPECT_NEAR(placement.gain, c.expected.gain, 1e-5f) << c.source.x << " " << c.source.z;
    EXPECT_NEAR(placement.pan, c.expected.pan, 1e-5f) << c.source.x << " " << c.source.z;
  }
}

/// SDL's stand-in driver takes the sound without playing it, which exercises the whole way to the device.
TEST_F(AudioSourceTest, PlaysThroughADeviceTheSameWay) {
  // Set before the device is opened, since SDL takes its driver from this variable, and removed
  // afterwards so that it does not carry over to later tests.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(Audio::OpenDevice());
  unsetenv("SDL_AUDIODRIVER");
  AudioListener& listener = *Make<AudioListener>();
  const Ref<AudioSource> placed = MakeSource(true);
  placed->spatialBlend = 1;
  placed->Object().SetPosition({5, 0, 0});
  placed->Play();
  const Ref<AudioSource> plain = MakeSource();
  plain->Play();
  Audio::SetVolume(0.5f);
  Step(10);
  placed->Pause();
  Audio::SetPaused(true);
  Step(10);
  Audio::SetPaused(false);
  placed->Resume();
  // The plain source has had 10 frames and now gets 30 more, so it is past its end; the placed one
  // loops and plays on from where it was paused.
  Step(kClipFrames);
  EXPECT_TRUE(placed->IsPlaying());
  EXPECT_FALSE(plain->IsPlaying());
  EXPECT_TRUE(listener.IsActiveAndEnabled());
}

TEST_F(AudioSourceTest, WithoutADeviceItWarnsAndGoesOnSilently) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(Audio::OpenDevice());
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_TRUE(WasLogged("No sound"));
  const Ref<AudioSource> source = MakeSource();
  source->Play();
  // The source still ends after its 30 frames, so playback does not depend on a device to keep its
  // time.
  Step(kClipFrames);
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace drevomil
