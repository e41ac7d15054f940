/*
 * Plays interface sounds on temporary child objects and keeps one background tune. `SoundPlay`
 * schedules each repeat as two routines: one waits, makes a source and starts a third that
 * destroys it, the other gives back the place that the play took in `AudioDictionary`. The tune
 * bypasses that count; its methods share `BGMAudioSource`.
 */
#include "core/audio/AudioController.h"

#include "core/CorePort.h"
#include "engine/Log.h"
#include "engine/PerRun.h"

namespace drevomil {
namespace {

constexpr PerRun<Ref<AudioController>> instance;

}  // namespace

Ref<AudioController> AudioController::Instance() { return *instance; }

Asset<AudioClip> AudioController::GetAudioClip(std::string_view name) {
  Asset<AudioClip> clip;
  if (!name.empty()) Log::Guard("sound", [&] { clip = Resources::Find<AudioClip>(name); });
  return clip;
}

void AudioController::Awake() {
  // A second controller removes its whole object, so the first keeps its counts and its tune.
  if (*instance) return Destroy(&Object());
  *instance = this;
  Object().SurviveSceneLoads();
}

// The waits are in real time: a clip takes as long at any time scale, and sounds played while the game
// stands still, as in its pause panels, must not be cut off after a frame.
void AudioController::SoundPlay(std::string_view audioname, float volume, int times) {
  if (!CorePort->IsVoiceEnabled()) return;
  for (int k = 0; k < std::max(times, 1); ++k) {
    const auto pending = AudioDictionary.find(audioname);
    // The limit is checked at every turn: with 18 plays pending and `times` at 3, two are taken
    // and the third is dropped.
    if (pending != AudioDictionary.end() && pending->second >= kMaxPendingPlays) continue;
    const Asset<AudioClip> clip = GetAudioClip(audioname);
    if (!clip) continue;
    // With a clip of 2 seconds and three repeats, plays start after 0, 2 and 4 seconds, and their
    // places are released after 2, 4 and 6.
    StartRoutine(PlayAfter(clip, volume, clip->length * k));
    StartRoutine(ReleaseAfter(std::string(audioname), clip->length * (k + 1)));
    ++AudioDictionary[std::string(audioname)];
  }
}

Routine AudioController::PlayAfter(Asset<AudioClip> clip, float volume, float delay) {
  co_await WaitRealSeconds(delay);
  // The source is made only after the wait, so a repeat that is still waiting has no object.
  const Ref<AudioSource> source = MakeSource("SoundClip", clip, volume, false);
  StartRoutine(DestroyAfter(&source->Object(), clip->length));
}

Routine AudioController::ReleaseAfter(std::string path, float delay) {
  co_await WaitRealSeconds(delay);
  const auto pending = AudioDictionary.find(path);
  if (pending != AudioDictionary.end() && --pending->second <= 0) AudioDictionary.erase(pending);
}

Routine AudioController::DestroyAfter(Ref<SceneObject> object, float delay) {
  co_await WaitRealSeconds(delay);
  Destroy(object);
}

Ref<AudioSource> AudioController::MakeSource(std::string name, Asset<AudioClip> clip, float volume,
                                             bool loop) {
  const Ref<AudioSource> source =
      SceneObject::Create(std::move(name), &Object())->AddComponent<AudioSource>();
  source->clip = std::move(clip);
  source->volume = volume;
  source->loop = loop;
  source->Play();
  return source;
}

void AudioController::BGMPlay(std::string_view bgmname, float volume) {
  BGMStop();
  if (const Asset<AudioClip> clip = GetAudioClip(bgmname))
    BGMAudioSource = MakeSource("LoopSound", clip, volume, true);
}

void AudioController::PlayOnceBGMAudioClip(Asset<AudioClip> clip, float volume, std::string name) {
  BGMStop();
  if (clip) BGMAudioSource = MakeSource(std::move(name), std::move(clip), volume, true);
}

void AudioController::BGMSetVolume(float volume) {
  if (BGMAudioSource) BGMAudioSource->volume = volume;
}

void AudioController::BGMPause() {
  if (BGMAudioSource) BGMAudioSource->Pause();
}

void AudioController::BGMReplay() {
  if (BGMAudioSource) BGMAudioSource->Resume();
}

void AudioController::BGMStop() {
  if (BGMAudioSource) Destroy(&BGMAudioSource->Object());
  // Cleared at once, so that volume, pause and resume calls find no tune until a new one is set.
  BGMAudioSource = nullptr;
}

}  // namespace drevomil
