/*
 * Plays battle sounds on a row of sources that sit on the manager's own object. The `PlaySound`
 * overloads for a clip and for a name check their own switch, then meet in the one for a
 * `SoundFX`, which looks for an idle channel and leaves the start to `DoPlaySound`. The settings
 * are stored apart from the manager, so they can be set before one wakes.
 */
#include "core/audio/SoundFxManager.h"

#include "core/CorePort.h"
#include "core/audio/AudioController.h"
#include "engine/PerRun.h"
#include "engine/math/Random.h"

namespace drevomil {
namespace {

constexpr std::string_view kClipExtension = ".wav";
constexpr float kNearGain = 1.5f;
constexpr float kGainLostPerUnit = 0.075f;

struct State {
  SoundFxManager::Settings settings;
  Ref<SoundFxManager> instance;
};
constexpr PerRun<State> state;

}  // namespace

void SoundFX::Initialize() {
  if (!clipName.empty()) clip = SoundFxManager::GetSoundClip(clipName);
}

void SoundFX::Play() const {
  if (SoundFxManager::Instance() && clip) SoundFxManager::PlaySound(*this);
}

SoundFxManager::Settings& SoundFxManager::Static() { return state->settings; }

Ref<SoundFxManager> SoundFxManager::Instance() { return state->instance; }

void SoundFxManager::Awake() {
  state->instance = this;
  // The count is read only here: a later change of `ChannelCount` does not alter the channels of
  // this manager.
  for (int i = 0; i < Static().ChannelCount; ++i) channels.push_back(Object().AddComponent<AudioSource>());
}

std::optional<SoundFX> SoundFxManager::PlaySound(Asset<AudioClip> clip) {
  if (!CorePort->IsVoiceEnabled()) return std::nullopt;
  SoundFX sound{.clip = std::move(clip)};
  PlaySound(sound);
  return sound;
}

Ref<AudioSource> SoundFxManager::PlaySound(const SoundFX& sound) {
  const Ref<SoundFxManager> manager = Instance();
  if (!sound.clip || !manager) return nullptr;
  for (const Ref<AudioSource>& channel : manager->channels) {
    if (channel && !channel->IsPlaying()) return DoPlaySound(channel, sound);
  }
  return nullptr;
}

Ref<AudioSource> SoundFxManager::PlaySound(std::string_view name) {
  if (name.empty() || !CorePort->AreNamedSoundsEnabled()) return nullptr;
  // The cache and the loader both get the name without its extension, so "hit.wav" and "hit" lead
  // to the same clip.
  if (name.ends_with(kClipExtension)) name.remove_suffix(kClipExtension.size());
  if (const Ref<SoundFxManager> manager = Instance()) {
    const auto cached = manager->CacheSoundFxs.find(name);
    if (cached != manager->CacheSoundFxs.end()) return PlaySound(cached->second);
  }
  SoundFX sound{.clipName = std::string(name)};
  sound.Initialize();
  return PlaySound(sound);
}

Ref<AudioSource> SoundFxManager::PlayRandomSound(const std::vector<SoundFX>& sounds) {
  if (sounds.empty()) return nullptr;
  return PlaySound(sounds[Random::Range(0, static_cast<int>(sounds.size()))]);
}

Ref<AudioSource> SoundFxManager::DoPlaySound(Ref<AudioSource> channel, const SoundFX& sound) {
  // With effects off the sound is dropped before the channel is touched; sounds already playing
  // run on.
  if (!Static().IsFxOn) return nullptr;
  channel->volume = Static().FxVolume;
  if (channel->IsPlaying()) return nullptr;
  channel->clip = sound.clip;
  channel->Play();
  return channel;
}

bool SoundFxManager::StopSound(const SoundFX& sound) {
  const Ref<SoundFxManager> manager = Instance();
  if (!manager) return false;
  for (const Ref<AudioSource>& channel : manager->channels) {
    // Channels are matched by clip, so when two play the same one, only the earlier channel stops.
    if (channel && channel->IsPlaying() && channel->clip == sound.clip) {
      channel->Stop();
      return true;
    }
  }
  return false;
}

Asset<AudioClip> SoundFxManager::GetSoundClip(std::string_view clipName) {
  return AudioController::GetAudioClip(clipName);
}

std::vector<SoundFX> SoundFxManager::SetupSoundArray(const std::vector<Asset<AudioClip>>& clips) {
  std::vector<SoundFX> sounds;
  for (const Asset<AudioClip>& clip : clips) sounds.push_back({.clip = clip});
  return sounds;
}

float SoundFxManager::GetSoundDistanceMultiplier(const Vector3& origin) {
  // Height is ignored: the z of the origin is compared with the y of the centre.
  const float distance = Distance(Vector2(origin.x, origin.z), Static().soundCentre);
  // The clamp keeps full gain up to about 6.7 units; at 10 units 1.5 - 0.75 gives 0.75, and from
  // 20 units on it is 0.
  return Clamp01(kNearGain - kGainLostPerUnit * distance);
}

void SoundFxManager::ClearCache() {
  if (const Ref<SoundFxManager> manager = Instance()) manager->CacheSoundFxs.clear();
}

}  // namespace drevomil
