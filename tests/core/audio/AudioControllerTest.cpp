/*
 * Checks how AudioController plays short sounds and one looping tune through child objects of its
 * own. SoundPlay counts each accepted play in AudioDictionary under its path, a stepped frame
 * starts the sound, and the object and the count go when the clip ends. The tests use silent clips
 * of known length and step whole frames, so what sounds at a given frame can be worked out. The
 * tune is a single child that BGMPlay replaces and the other BGM calls act on.
 */
#include "core/audio/AudioController.h"

#include <gmock/gmock.h>

#include "engine/Time.h"
#include "support/core/CoreTest.h"
#include "support/engine/Sounds.h"

namespace drevomil {
namespace {

constexpr std::string_view kTap = "Audio/Tap";
/// Frames of the test clock in one tap.
constexpr int kTapFrames = 30;

class AudioControllerTest : public CoreTest {
 protected:
  void OnLaunch() override {
    CoreTest::OnLaunch();
    WriteContent("Audio/Tap.wav", SilentWav(0.5f));
    WriteContent("Audio/Tune.wav", SilentWav(4));
    // Made after the clips are written, so each test starts with a controller and sounds it can
    // load.
    controller = SceneObject::Create("Audio")->AddComponent<AudioController>();
  }

  /// The controller's children of that name whose source plays.
  int Playing(std::string_view name = "SoundClip") const {
    int playing = 0;
    for (const Ref<SceneObject>& child : controller->Object().Children()) {
      const Ref<AudioSource> source = child->GetComponent<AudioSource>();
      // Adds 1 when all three conditions hold; a child without a source is skipped before
      // IsPlaying is called.
      playing += child->Name() == name && source && source->IsPlaying();
    }
    return playing;
  }
  int Pending() const {
    // Looks the path up without inserting it, so asking for the count cannot create the entry
    // whose absence some tests check.
    const auto found = controller->AudioDictionary.find(kTap);
    return found == controller->AudioDictionary.end() ? 0 : found->second;
  }

  Ref<AudioController> controller;
};

TEST_F(AudioControllerTest, AtMostTwentyPlaysOfOnePathWaitOrSound) {
  // The twenty-first call is refused, although nothing sounds yet: waiting plays count towards the
  // limit too.
  for (int i = 0; i < 21; ++i) controller->SoundPlay(kTap);
  EXPECT_EQ(Pending(), 20);
  Step();
  EXPECT_EQ(Playing(), 20);
  Step(kTapFrames);
  EXPECT_EQ(Playing(), 0);
  // The entry itself is removed, not left behind at 0.
  EXPECT_FALSE(controller->AudioDictionary.contains(kTap));
  EXPECT_EQ(controller->Object().ChildCount(), 0) << "each object lives as long as its clip";
  controller->SoundPlay(kTap);
  EXPECT_EQ(Pending(), 1);
}

TEST_F(AudioControllerTest, RepeatedPlaysFollowEachOtherAtTheClipsLength) {
  controller->SoundPlay(kTap, 0.5f, 3);
  EXPECT_EQ(Pending(), 3);
  std::vector<int> playing;
  // Moves 10 frames into the first tap, so that the samples at frames 10, 40, 70 and 100 fall well
  // inside each tap of 30 frames and not on its edges.
  Step(kTapFrames / 3);
  for (int round = 0; round < 4; ++round, Step(kTapFrames)) playing.push_back(Playing());
  EXPECT_THAT(playing, testing::ElementsAre(1, 1, 1, 0));
  EXPECT_EQ(Pending(), 0);

  // 19 plays leave room for one more, so a request for three adds just one.
  for (int i = 0; i < 19; ++i) controller->SoundPlay(kTap);
  controller->SoundPlay(kTap, 1, 3);
  EXPECT_EQ(Pending(), 20) << "only the first of the three fits";
}

TEST_F(AudioControllerTest, PlaysWhileTheGameStandsStill) {
  Time::SetScale(0);
  controller->SoundPlay(kTap, 1, 2);
  // Samples lie in the middle of a tap: frame 15 in the first, frame 45 in the second, and frame
  // 75 after both have ended at 60.
  Step(kTapFrames / 2);
  EXPECT_EQ(Playing(), 1) << "the first is not cut off after a frame, nor joined by the second";
  Step(kTapFrames);
  EXPECT_EQ(Playing(), 1);
  Step(kTapFrames);
  EXPECT_EQ(Playing(), 0);
}

TEST_F(AudioControllerTest, NothingAtAllWhileSoundEffectsAreOffOrTheClipIsMissing) {
  corePort.voiceEnabled = false;
  controller->SoundPlay(kTap, 1, 3);
  // Switched on again so that the missing clip is the only reason left for the next call to do
  // nothing.
  corePort.voiceEnabled = true;
  controller->SoundPlay("Audio/Nothing");
  EXPECT_TRUE(controller->AudioDictionary.empty());
  Step();
  EXPECT_EQ(controller->Object().ChildCount(), 0);
}

TEST_F(AudioControllerTest, OneTuneLoopsUntilItIsReplacedOrStopped) {
  controller->BGMPlay("Audio/Tune", 0.8f);
  controller->BGMPlay("Audio/Tune", 0.6f);
  // The second BGMPlay must leave one child with the new volume, not two tunes over each other.
  Step();
  EXPECT_EQ(controller->Object().ChildCount(), 1);
  ASSERT_TRUE(controller->BGMAudioSource);
  EXPECT_EQ(controller->BGMAudioSource->Object().Name(), "LoopSound");
  EXPECT_EQ(controller->BGMAudioSource->volume, 0.6f);
  controller->BGMSetVolume(0);
  controller->BGMPause();
  EXPECT_FALSE(controller->BGMAudioSource->IsPlaying());
  controller->BGMReplay();
  // Ten seconds are more than twice the tune's 4, so it can still be playing only because it
  // loops.
  Advance(10);
  EXPECT_TRUE(controller->BGMAudioSource->IsPlaying());
  EXPECT_EQ(controller->BGMAudioSource->volume, 0);

  controller->BGMPlay("", 1);
  EXPECT_FALSE(controller->BGMAudioSource);
  controller->BGMPlay("Audio/Nothing", 1);
  Step();
  EXPECT_EQ(controller->Object().ChildCount(), 0);
  // With no tune left these calls have nothing to act on and must simply return.
  controller->BGMSetVolume(1);
  controller->BGMPause();
}

TEST_F(AudioControllerTest, TheFirstControllerStaysAndLaterOnesRemoveThemselves) {
  EXPECT_EQ(AudioController::Instance(), controller);
  const Ref<SceneObject> second = SceneObject::Create("Second");
  second->AddComponent<AudioController>();
  // The later controller takes its whole object with it, and the frame lets that removal finish.
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(AudioController::Instance(), controller);
}

}  // namespace
}  // namespace drevomil
