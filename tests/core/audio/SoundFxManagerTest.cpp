/*
 * Drives the sound manager and the pool of placed audio sources with a silent clip a quarter of a
 * second long, created anew at each launch. Sounds are started first, then Advance moves time past
 * the clip's end, and the counts of playing channels or pooled sources show what was released. The
 * manager's switches, volume and sound centre are shared through Static(), so a test sets them
 * before the call they are to affect.
 */
#include "core/audio/SoundFxManager.h"

#include <gmock/gmock.h>

#include "core/audio/AudioManager.h"
#include "support/core/CoreTest.h"
#include "support/engine/Sounds.h"

namespace drevomil {
namespace {

class SoundFxManagerTest : public CoreTest {
 protected:
  void OnLaunch() override {
    CoreTest::OnLaunch();
    WriteContent("Audio/Hit.wav", SilentWav(0.25f));
    hit = Resources::Load<AudioClip>("Audio/Hit");
    manager = SceneObject::Create("Sounds")->AddComponent<SoundFxManager>();
  }

  int Busy() const {
    return static_cast<int>(
        std::ranges::count_if(manager->channels, [](auto& channel) { return channel->IsPlaying(); }));
  }

  Asset<AudioClip> hit;
  Ref<SoundFxManager> manager;
};

TEST_F(SoundFxManagerTest, EightChannelsPlayAndTheNinthSoundIsDropped) {
  ASSERT_EQ(manager->channels.size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(SoundFxManager::PlaySound(SoundFX{.clip = hit}));
  EXPECT_TRUE(SoundFxManager::PlaySound(hit)) << "the sound is handed back even when it found no channel";
  EXPECT_FALSE(SoundFxManager::PlaySound(SoundFX{.clip = hit}));
  EXPECT_EQ(Busy(), 8);
  Advance(0.25f);
  EXPECT_EQ(Busy(), 0);
  EXPECT_TRUE(SoundFxManager::StopSound(*SoundFxManager::PlaySound(hit)) && Busy() == 0);
}

TEST_F(SoundFxManagerTest, SwitchesKeepItQuiet) {
  corePort.voiceEnabled = false;
  EXPECT_FALSE(SoundFxManager::PlaySound(hit));
  corePort.voiceEnabled = true;
  SoundFxManager::Static().IsFxOn = false;
  EXPECT_FALSE(SoundFxManager::PlaySound(SoundFX{.clip = hit}));
  SoundFxManager::Static().IsFxOn = true;
  corePort.namedSoundsEnabled = false;
  EXPECT_FALSE(SoundFxManager::PlaySound("Audio/Hit"));
  corePort.namedSoundsEnabled = true;
  EXPECT_EQ(Busy(), 0);

  // The volume set here reaches the source through the named overload, which also takes the name
  // with its extension and finds the same asset that was loaded as "Audio/Hit".
  SoundFxManager::Static().FxVolume = 0.3f;
  const Ref<AudioSource> named = SoundFxManager::PlaySound("Audio/Hit.wav");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->clip, hit);
  EXPECT_EQ(named->volume, 0.3f);
  EXPECT_FALSE(SoundFxManager::PlaySound("Audio/Nothing"));
}

TEST_F(SoundFxManagerTest, SoundsFadeWithTheirDistanceAlongTheGround) {
  // The centre holds x and z, so height does not count: the first origin is 50 up yet at distance
  // 0. The others lie 8, 16 and 24 away and give 0.9, 0.3 and silence.
  SoundFxManager::Static().soundCentre = {1, 1};
  const std::pair<Vector3, float> cases[] = {
      {{1, 50, 1}, 1}, {{1, 0, 9}, 0.9f}, {{-15, 0, 1}, 0.3f}, {{25, 0, 1}, 0}};
  for (const auto& [origin, gain] : cases) {
    EXPECT_NEAR(SoundFxManager::GetSoundDistanceMultiplier(origin), gain, 1e-5f)
        << origin.x << " " << origin.z;
  }
}

TEST_F(SoundFxManagerTest, PlacedSourcesReturnToTheSetAndTheCleanUpDestroysTheIdleOnes) {
  EXPECT_EQ(AudioManager::GetAudioSource(), nullptr) << "without a manager";
  SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
  AudioManager::PlayClipAtPoint(hit, {3, 0, 4}, 0.5f);
  const Ref<SceneObject> root = AudioManager::AudioRoot();
  ASSERT_EQ(root->ChildCount(), 1);
  const Ref<AudioSource> placed = root->Child(0)->GetComponent<AudioSource>();
  EXPECT_EQ(placed->Object().Name(), "Public Audio Source");
  EXPECT_EQ(placed->spatialBlend, 1);
  EXPECT_EQ(placed->minDistance, 10);
  EXPECT_EQ(placed->Object().Position(), (Vector3{3, 0, 4}));
  EXPECT_TRUE(placed->IsPlaying());
  Advance(0.3f);
  EXPECT_EQ(AudioManager::Count(), 1);
  EXPECT_FALSE(placed->Object().IsActiveSelf());

  AudioManager::PlayClipAtPoint(hit, {0, 0, 0}, 1);
  EXPECT_EQ(root->ChildCount(), 1) << "the idle source serves again";
  AudioManager::PlayClipAtPoint(hit, {0, 0, 0}, 1);
  Advance(0.3f);
  EXPECT_EQ(AudioManager::Count(), 2);
  // Both sources are idle before this call, which takes one of them out to play. The clean-up then
  // destroys the idle one and drops the playing one from its books, so that one's object is still
  // a child of the root after its clip ends.
  AudioManager::PlayClipAtPoint(hit, {0, 0, 0}, 1);
  AudioManager::CleanupAudioSources();
  Advance(0.3f);
  EXPECT_EQ(AudioManager::Count(), 0);
  EXPECT_EQ(root->ChildCount(), 1) << "the one that played was forgotten, not destroyed";
}

}  // namespace
}  // namespace drevomil
