/// A weapon mounted on an actor. It fires by itself on game time: a routine repeats bursts of shots with
/// rests between them, and each shot chooses a target or an aim point and hands its bullets to `Bullet`.
/// The cadence and sizes come from its record, scaled by its owner's stats. It may also be a shield.
///
/// The actor instantiates the template, sets `Owner` and `Info`, then calls `Init`. An upgrade of the record
/// or a change of the owner's stats is announced with `OnInfoChanged`; a revival with `Restart`.
#pragma once

#include <memory>
#include <vector>

#include "combat/IShield.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Agent;
class Bullet;
class BulletTargetArea;
class Schema;
struct WeaponInfo;

enum class TargetType { None, Nearest, Farthest, Area, Random };

class BulletAgent : public Component, public IShield {
 public:
  static void Describe(Schema& schema);

  Ref<Agent> Owner;
  /// Shared with the actor's slot and with every bullet fired, and levelled in place.
  std::shared_ptr<WeaponInfo> Info;

  // Authored on the weapon's template.
  std::vector<float> bulletYAngles;
  Vector3 bulletRandomOffset{0};
  Vector3 bulletLocalOffset{0};
  float bulletYAngleRandom = 0;
  float bulletYAngleStep = 0;
  bool isBulletYAngleAround = false;
  bool isBulletYAngleAccumulation = false;
  std::vector<Prefab> bulletTargetAreas;
  float bulletTargetAreaOffset = 0;
  float bulletTargetAreaRadius = 3;
  /// Degrees a second.
  float bulletTargetAreaSpeed = 30;
  bool isBulletOneTarget = false;
  bool isBulletAround = false;
  bool isBulletDestroyWait = false;
  std::string bulletAnchorName;
  bool isBulletAtFeet = false;
  bool isIgnoreScale = false;
  std::vector<float> bulletMirrorAngles;
  bool isLerpToTargetRotation = false;
  Vector3 lerpRandomAngles{0};
  Ref<SceneObject> firePoint;
  std::vector<Ref<SceneObject>> firePoints;
  bool isBulletAtUI = false;
  bool attachToAroundRoot = false;
  bool spawnByAroundRoot = false;
  TargetType targetType = TargetType::None;
  bool isOriginAtTarget = false;
  bool isAroundOwner = false;
  float minTargetRadius = 0;
  std::vector<Prefab> bulletPrefabs;
  bool isIgnoreAmount = false;
  bool isShield = false;
  bool isShieldFreeze = false;
  Prefab shieldFreezeEffect;
  bool UseSubAmount = false;
  int SubAmount = 0;
  /// Seconds; picks the frame of a cycle of battle frames in which the weapon fires.
  float startupDelay = 0;
  Asset<AudioClip> fireSound;
  Prefab bulletPrefab;

  float MinTargetRadius() const { return minTargetRadius; }

  void Init();
  void OnInfoChanged();
  void Restart();
  void OnBulletDestroy(Ref<Bullet> bullet);
  int OnShieldHanlder(Ref<Agent> attacker) override;

  /// Seconds between bursts, from the record and the owner's stats.
  float Cycle() const;
  bool IsRunning() const { return running; }
  Ref<Bullet> LastBullet() const { return lastBullet; }
  Ref<SceneObject> AroundRoot() const { return aroundRoot; }
  const std::vector<Ref<BulletTargetArea>>& TargetAreas() const { return targetAreas; }

  Ref<Bullet> SpawnBullet(Ref<Agent> origin, const Vector3& position, const Quaternion& rotation,
                          Ref<SceneObject> anchor, const Quaternion& targetRotation, int bulletIdx);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Validate() const override;

 private:
  struct Timings {
    int count = 0;
    float bulletInterval = 0;
    float duration = 0;
    float spawnInterval = 0;
    float attackInterval = 0;
  };

  Timings ComputeTimings() const;
  Routine DoAttack();
  Routine WaitForPhase();
  void FireOnce(Vector3 targetOffset, Ref<Agent> target, Vector3 dir, float yAngleOffset, int fireIndex);
  void UpdateTarget(Ref<Agent>& target, Vector3& dir, Vector3& targetOffset, int bulletIdx);
  void ActiveTargetAreas();
  bool OwnerAlive() const;
  int StartFrame() const;
  float AreaScale() const;

  bool waitToDestroy = false;
  bool isInfoChanged = false;
  Ref<SceneObject> aroundRoot;
  bool running = false;
  Ref<Bullet> lastBullet;
  std::vector<Ref<BulletTargetArea>> targetAreas;
  float lastBulletAngle = 0;
  Ref<SceneObject> lastShieldEffect;
  std::vector<Ref<Agent>> cacheTargets;
  /// Joined its owner's shield list.
  Ref<Agent> shieldHolder;
};

}  // namespace drevomil
