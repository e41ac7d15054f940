/*
 * Keeps one scene-wide instance, plays the shots that weapons report and picks clips for hits.
 * Awake claims the shared slot and OnDestroy frees it. The const OnHitEvent only returns a clip,
 * so playing it is up to the caller.
 */
#include "combat/WeaponSoundManager.h"

#include "core/audio/SoundFxManager.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"

namespace drevomil {

namespace {

struct Placed {
  Ref<WeaponSoundManager> instance;
};
constexpr PerRun<Placed> placed;

}  // namespace

void MaterialSound::Describe(Schema& schema) {
  schema.Field("material", &MaterialSound::material).Field("clips", &MaterialSound::clips);
}

void WeaponSoundManager::Describe(Schema& schema) {
  schema.Field("materialSounds", &WeaponSoundManager::materialSounds)
      .Field("defaulSounds", &WeaponSoundManager::defaulSounds)
      .Field("warMachinceHitSound", &WeaponSoundManager::warMachinceHitSound);
}

Ref<WeaponSoundManager> WeaponSoundManager::Instance() { return placed->instance; }

void WeaponSoundManager::Awake() {
  // A second one gives way to the first.
  if (placed->instance) return Destroy(Ref<Component>(this));
  placed->instance = this;
}

void WeaponSoundManager::OnDestroy() {
  // A duplicate destroyed by Awake also comes through here and must not clear the first one's
  // slot.
  if (placed->instance.Get() == this) placed->instance = nullptr;
}

void WeaponSoundManager::OnFireEvent(Ref<SceneObject> /*source*/, const Asset<AudioClip>& clip) {
  if (clip) SoundFxManager::PlaySound(clip);
}

Asset<AudioClip> WeaponSoundManager::OnHitEvent(const Collider& collider) const {
  const auto pick = [](const std::vector<Asset<AudioClip>>& clips) {
    // An empty list gives an empty clip.
    return clips.empty() ? Asset<AudioClip>() : clips[Random::Range(0, static_cast<int>(clips.size()))];
  };
  for (const MaterialSound& sound : materialSounds) {
    // The first entry with the surface's material decides, even when its clip list is empty; the
    // defaults serve only surfaces that no entry names. Entries without a material are skipped, so
    // they can't match a collider that has none.
    if (sound.material && sound.material == collider.Material()) return pick(sound.clips);
  }
  return pick(defaulSounds);
}

void WeaponSoundManager::OnHitEvent(Ref<SceneObject>, const Asset<AudioClip>&, int) {}

void WeaponSoundManager::DoWarmachineHit(Ref<SceneObject>, int) {
  if (!warMachinceHitSound.empty()) Log::Info("PLaying warmachine sound");
}

}  // namespace drevomil
