/// The physics layers that battle code tests against: `Layers->GroundLayer`, `Layers->ObstacleLayerMasks`.
#pragma once

#include "engine/PerRun.h"
#include "engine/scene/LayerTable.h"

namespace drevomil {

/// Looked up by name once a run. A name that the layer table lacks gives -1, and the top bit as its mask.
struct GameLayers {
  static constexpr int GroupPlayerId = 0;
  /// Not the id that actors use for the enemy's side.
  static constexpr int GroupEnemyId = 2;

  const int ScopeLayer = LayerTable::NameToLayer("Scope");
  const int ZonesLayer = LayerTable::NameToLayer("Zone");
  const int ShieldLayer = LayerTable::NameToLayer("Shield");
  const int CorpsesLayer = LayerTable::NameToLayer("Corpses");
  const int WeaponLayer = LayerTable::NameToLayer("Weapon");
  const int MissileLayer = LayerTable::NameToLayer("Missile");
  const int ObjectsLayer = LayerTable::NameToLayer("Objects");
  const int BulletLayer = LayerTable::NameToLayer("Bullet");
  const int ResistantWallLayer = LayerTable::NameToLayer("ResistantWall");
  const int EnvironmentLayer = LayerTable::NameToLayer("Default");
  const int GroundLayer = LayerTable::NameToLayer("Ground");
  const int UILayer = LayerTable::NameToLayer("UI");
  const int BodyPartLayer = LayerTable::NameToLayer("BodyPart");
  const int CharacterLayer = LayerTable::NameToLayer("Character");
  const int DeadCharacterLayer = LayerTable::NameToLayer("DeadCharacter");
  const int BulletsLayer = LayerTable::NameToLayer("Bullets");
  const int CoverLayer = LayerTable::NameToLayer("Cover");
  const int PropLayer = LayerTable::NameToLayer("Prop");

  const LayerMask ScopeLayerMask = MaskOf(ScopeLayer);
  const LayerMask ZonesLayerMask = MaskOf(ZonesLayer);
  const LayerMask ShieldLayerMask = MaskOf(ShieldLayer);
  const LayerMask MissileLayerMask = MaskOf(MissileLayer);
  const LayerMask ObjectsLayerMask = MaskOf(ObjectsLayer);
  const LayerMask BulletLayerMask = MaskOf(BulletLayer);
  const LayerMask ResistantWallLayerMask = MaskOf(ResistantWallLayer);
  const LayerMask EnvironmentLayerMasks = MaskOf(EnvironmentLayer);
  const LayerMask GroundLayerMask = MaskOf(GroundLayer);
  const LayerMask BodyPartLayerMask = MaskOf(BodyPartLayer);
  const LayerMask CharacterLayerMask = MaskOf(CharacterLayer);
  const LayerMask DeadCharacterLayerMask = MaskOf(DeadCharacterLayer);
  const LayerMask CoverLayerMasks = MaskOf(CoverLayer);
  const LayerMask PropLayerMask = MaskOf(PropLayer);

  const LayerMask SceneLayerMasks = EnvironmentLayerMasks | GroundLayerMask;
  const LayerMask ObstacleLayerMasks =
      SceneLayerMasks | CharacterLayerMask | ShieldLayerMask | ResistantWallLayerMask | CoverLayerMasks;
  const LayerMask HitSoundLayerMasks =
      BodyPartLayerMask | CharacterLayerMask | ShieldLayerMask | DeadCharacterLayerMask | MaskOf(WeaponLayer);
  const LayerMask FireObjectsLayerMasks = ObstacleLayerMasks | HitSoundLayerMasks | MissileLayerMask;
};

inline constexpr PerRun<GameLayers> Layers;

}  // namespace drevomil
