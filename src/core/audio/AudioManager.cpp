/*
 * Plays clips at places in the world on pooled sources. `PlayClipAtPoint` takes a source from the
 * idle queue or makes one, and a routine on the manager later stops it, switches its object off
 * and queues it again. A source that plays is not in the queue, so only its pending routine brings
 * it back.
 */
#include "core/audio/AudioManager.h"

#include <deque>

#include "engine/PerRun.h"

namespace drevomil {
namespace {

constexpr std::string_view kRootName = "Audio Root";
constexpr std::string_view kSourceName = "Public Audio Source";

struct State {
  Ref<AudioManager> instance;
  Ref<SceneObject> audioRoot;
  std::deque<Ref<AudioSource>> idleAudioSources;
};
constexpr PerRun<State> state;

}  // namespace

Ref<AudioManager> AudioManager::Instance() { return state->instance; }

Ref<SceneObject> AudioManager::AudioRoot() { return state->audioRoot; }

void AudioManager::Awake() {
  state->instance = this;
  state->audioRoot = SceneObject::Create(std::string(kRootName));
  state->audioRoot->SurviveSceneLoads();
}

void AudioManager::PlayClipAtPoint(Asset<AudioClip> clip, const Vector3& position, float volume) {
  const Ref<AudioSource> source = GetAudioSource();
  if (!source || !clip) return;
  source->Object().SetPosition(position);
  source->clip = clip;
  source->volume = volume;
  source->Play();
  Instance()->StartRoutine(Instance()->Recycle(source, clip->length));
}

Ref<AudioSource> AudioManager::GetAudioSource() {
  if (!Instance() || !state->audioRoot) return nullptr;
  auto& idle = state->idleAudioSources;
  Ref<AudioSource> source;
  // Idle sources may have been destroyed meanwhile; their empty references are thrown away until a
  // live one turns up.
  while (!source && !idle.empty()) {
    source = idle.front();
    idle.pop_front();
  }
  if (source) {
    source->Object().SetActive(true);
  } else {
    source = SceneObject::Create(std::string(kSourceName), state->audioRoot)->AddComponent<AudioSource>();
    source->spatialBlend = 1;
    source->loop = false;
  }
  source->minDistance = kMinDistance;
  return source;
}

Routine AudioManager::Recycle(Ref<AudioSource> source, float seconds) {
  co_await WaitSeconds(seconds);
  // The source may be destroyed during the wait, and then must not enter the queue.
  if (!source) co_return;
  source->Stop();
  source->Object().SetActive(false);
  state->idleAudioSources.push_back(source);
}

void AudioManager::CleanupAudioSources() {
  // Stopped first, so that no waiting `Recycle` puts a source into the queue after it is emptied.
  if (const Ref<AudioManager> manager = Instance()) manager->StopAllRoutines();
  for (const Ref<AudioSource>& source : state->idleAudioSources) {
    if (!source) continue;
    source->Stop();
    Destroy(&source->Object());
  }
  state->idleAudioSources.clear();
}

int AudioManager::Count() { return static_cast<int>(state->idleAudioSources.size()); }

}  // namespace drevomil
