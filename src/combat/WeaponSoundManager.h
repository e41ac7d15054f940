/// The scene's player of weapon sounds. Without one, weapons fire silently.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Collider;
class Schema;

struct MaterialSound {
  static void Describe(Schema& schema);

  Asset<PhysicsMaterial> material;
  std::vector<Asset<AudioClip>> clips;
};

class WeaponSoundManager : public Component {
 public:
  static void Describe(Schema& schema);
  /// The first one placed; null without one.
  static Ref<WeaponSoundManager> Instance();

  std::vector<MaterialSound> materialSounds;
  std::vector<Asset<AudioClip>> defaulSounds;
  std::string warMachinceHitSound;

  void OnFireEvent(Ref<SceneObject> source, const Asset<AudioClip>& clip);
  /// A clip for a surface: the first entry of its material, else one of the defaults.
  Asset<AudioClip> OnHitEvent(const Collider& collider) const;
  /// A hit that a scene asks to be heard; it plays nothing.
  void OnHitEvent(Ref<SceneObject> object, const Asset<AudioClip>& clip, int damage);
  /// Notes the heavy hit in the log when a war-machine sound is named, and plays nothing.
  void DoWarmachineHit(Ref<SceneObject> object, int damage);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace drevomil
