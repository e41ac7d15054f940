// The weapon sound bank: one per scene, hit sounds by surface, and the war-machine note.
#include "combat/WeaponSoundManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "support/combat/CombatTest.h"

namespace drevomil {
namespace {

using WeaponSoundTest = CombatTest;

TEST_F(WeaponSoundTest, AHitSoundFollowsTheSurfaceAndFallsBackToTheDefaults) {
  // Both Build calls below name this material by its path, so the file is written before either of
  // them runs.
  WriteContent("Materials/Stone.json", R"({"friction": 0.8})");
  // Each list holds a single clip, which makes the expected clip of every hit exact.
  Ref<SceneObject> bank = Build(R"({"components": {"WeaponSoundManager": {
      "materialSounds": [{"material": "Materials/Stone", "clips": ["Audio/Weapons/Flame"]}],
      "defaulSounds": ["Audio/Weapons/Chime"]}}})");
  Ref<WeaponSoundManager> sounds = WeaponSoundManager::Instance();
  // Asserted rather than expected, because the checks below go through this reference.
  ASSERT_EQ(sounds.Get(), bank->GetComponent<WeaponSoundManager>().Get());
  Ref<SceneObject> ground =
      Build(R"({"components": {"BoxCollider": {"size": [1, 1, 1], "material": "Materials/Stone"}}})");
  Ref<SceneObject> bare = Build(R"({"components": {"BoxCollider": {"size": [1, 1, 1]}}})");
  // The stone collider finds its entry in materialSounds and gets Flame, while the collider
  // without a material matches no entry and gets Chime from the defaults.
  EXPECT_EQ(sounds->OnHitEvent(*ground->GetComponent<Collider>()),
            Resources::Load<AudioClip>("Audio/Weapons/Flame"));
  EXPECT_EQ(sounds->OnHitEvent(*bare->GetComponent<Collider>()),
            Resources::Load<AudioClip>("Audio/Weapons/Chime"));

  // A second bank gives itself up, and the first stays.
  Ref<SceneObject> second = Build(R"({"components": {"WeaponSoundManager": {}}})");
  // No frame is stepped first, so the second component has to be gone by the time Build returns.
  EXPECT_FALSE(second->GetComponent<WeaponSoundManager>());
  EXPECT_EQ(WeaponSoundManager::Instance().Get(), sounds.Get());
}

TEST_F(WeaponSoundTest, AWarMachineHitIsNotedOnlyWhenItsSoundIsNamed) {
  Ref<WeaponSoundManager> sounds =
      Build(R"({"components": {"WeaponSoundManager": {}}})")->GetComponent<WeaponSoundManager>();
  // The silent case comes first, because the message logged by the later call would make a check
  // for its absence fail.
  sounds->DoWarmachineHit(&hero->Object(), 10);
  EXPECT_FALSE(WasLogged("PLaying warmachine sound"));
  sounds->warMachinceHitSound = "Audio/Weapons/Thud";
  sounds->DoWarmachineHit(&hero->Object(), 10);
  EXPECT_TRUE(WasLogged("PLaying warmachine sound"));
}

}  // namespace
}  // namespace drevomil
