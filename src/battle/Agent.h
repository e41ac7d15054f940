/// A battle actor, the hero or an enemy: its stats, health, timers and effects, its weapon and equipment
/// slots, its place in the crowd and its knock-back. Enemies come from the pool and are set up again by
/// `Init` at every spawn.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/IDamageable.h"
#include "core/batch/BatchBehaviour.h"
#include "data/records/MapRecords.h"
#include "data/records/TroopInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/assets/Prefab.h"

namespace drevomil {

class BulletAgent;
class IShield;
class Renderer;
class Animator;
class MeshAnimator;
struct CrowdAgent;

enum class AgentState { Idle, Walk, Run, Faint, Died, Attack, Reload, GetUp, Puppet, Spawn, Throw, Hit };
enum class AgentAIState {
  Investigate,
  FollowLeader,
  CloseTarget,
  KeepTarget,
  Execute,
  AttackTarget,
  Knockback,
  Flee,
  Idle,
  Died
};
enum class FindTargetMode { Closest, AttackRadius, Farthest };

class Agent : public BatchBehaviour, public IDamageable {
 public:
  static void Describe(Schema& schema);
  static constexpr float kTurnSpeed = 15;

  // The damageable thing.
  int UniqueId() const override { return uniqueId_; }
  TDamageable DamageableType() const override { return TDamageable::Agent; }
  Vector3 BodyPosition() const override { return Object().Position() + bodyOffset; }
  Vector3 FeetPosition() const override { return Object().Position(); }
  Vector3 Forward() const override { return Object().Forward(); }
  bool IsAliving() const override { return AgentState != drevomil::AgentState::Died; }
  void OnHurt(Ref<Agent> attacker, const WeaponInfo& wpInfo, const Vector3& hitPoint, const Vector3& hitForce,
              float freezeTime, bool isDrop) override;
  /// Hurt by an amount: contact damage and the hero's area pick-ups.
  void OnHurt(Ref<Agent> attacker, float damage, const Vector3& hitPoint, const Vector3& hitForce,
              float freezeTime, bool isDrop);

  /// Sets the actor up for a new life; `soulInfo` only for the hero.
  virtual void Init(const TroopInfo& info, int groupId, const WeaponInfo* soulInfo);
  /// Where a kind of actor with a mind of its own holds and restarts it; the actors of this game have none.
  virtual void PauseAI() {}
  virtual void ResumeAI() {}

  void OnUpdate() override;
  void ForceDespawn() override { ForceDestroy(); }

  Vector3 HeadPosition() const { return Object().Position() + Vector3(0, 2, 0); }
  Quaternion Orientation() const { return Object().Rotation(); }
  bool IsPlayer() const;
  bool IsFriend() const { return IsPlayer(); }
  bool IsEnemy() const { return !IsFriend(); }
  float MaxHealth() const;
  float Speed() const;
  float TurnSpeed() const { return kTurnSpeed; }
  bool IsInjured() const { return Health < MaxHealth(); }
  int Attack() const { return Info ? Info->Attack : 0; }
  float ForceScale() const { return Info ? Info->ForceScale : 1; }
  float CurrentAttackRadius() const { return AttackMaxRadius; }
  bool IsTargetVaild(const Agent& entity, const Agent* prevEntity) const;
  void SetCurrentTarget(Ref<Agent> target);

  void OnShieldSpawned(Ref<IShield> shield) { shields.push_back(shield); }
  void OnShieldDestroyed(Ref<IShield> shield);
  void ToState(drevomil::AgentState state) { AgentState = state; }
  void ToState(drevomil::AgentAIState state) { AgentAIState = state; }

  /// Spawns an effect through the battle manager, bound to the anchor its handler names.
  Ref<SceneObject> instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                               float life);
  void destroy(Ref<SceneObject> object);

  // Life and death.
  void OnDied(Ref<Agent> attacker, const Vector3& hitForce);
  /// A death that drops nothing; the dead zones use it.
  void ForceDead();
  void Die() { ForceDead(); }
  /// Takes the actor out without a kill and sends its body back to the pool at once.
  void ForceDestroy();
  void Relive(float health);

  // Hurt, freeze and knock-back.
  /// The hero only: not invincible, and not hurt within the last moment.
  bool IsDamageable() const;
  void ToFreeze(float freezeTime);
  bool IsMoveRestricted() const { return freezeDuration > 0; }
  void SetMoveRestricted(bool restricted);
  void CheckKnockback(float knockback, const Vector3& hitForce);
  void ToKnockback(const Vector3& velocity);
  void ToNavigation();

  // Equipment and growth.
  /// Mounts or raises a weapon, or puts on or raises equipment. Gives the mounted weapon's record, the
  /// raised equipment's, or none for new equipment or a weapon without a template.
  std::shared_ptr<WeaponInfo> EquipWeapon(int weaponId);
  void UpgradeWeapon(Ref<BulletAgent> weapon);
  bool UpgradeEquip(WeaponInfo& info);
  std::shared_ptr<WeaponInfo> GetSlotInfo(int weaponId) const;
  /// Takes a weapon off; equipment stays on.
  void UnequipWeapon(int weaponId);
  int WeaponSlotEmptyCount() const;
  int EquipSlotEmptyCount() const;
  void OnDropPicked(const PropInfo& info, int result);
  void CheckLevelUp(int exp);

  void UpdateHighlightColor(bool on);
  void UpdateDissolveProgress(float progress);

  // Authored on the template.
  bool IsHealer = false;
  bool IsIgnoreKnockback = false;
  bool isDieToThin = false;
  Prefab shadow;
  Prefab DieEffect;
  Prefab FragEffect;
  Prefab LevelUpEffect;
  Prefab ReliveEffect;
  Prefab FreezeEffect;
  Prefab InvincibleEffect;
  Prefab DangerEffect;
  std::string DieSound;
  Vector3 bodyOffset{0, 0.75f, 0};

  // State.
  int ArrayIndex = -1;
  std::shared_ptr<CrowdAgent> ORCAAgent;
  drevomil::FindTargetMode FindTargetMode = FindTargetMode::AttackRadius;
  drevomil::AgentState AgentState = AgentState::Idle;
  drevomil::AgentAIState AgentAIState = AgentAIState::Idle;
  float InvincibleDuration = 0;
  float DangerDuration = 0;
  bool IsLevelUpChecking = false;
  bool IsDestroyed = false;
  int AimCount = 0;
  int GroupId = 0;
  float Health = 0;
  int Exp = 0;
  bool IsStealth = false;
  float BodyRadius = 0.5f;
  float AttackMaxRadius = 20;
  float AttackInterval = 0.2f;
  std::vector<Ref<IShield>> shields;
  std::vector<Ref<BulletAgent>> weapons;
  /// Shared with the mounted weapon, which reads its own record.
  std::vector<std::shared_ptr<WeaponInfo>> slotWeapons;
  std::vector<std::shared_ptr<WeaponInfo>> slotEquips;
  Vector3 KnockbackVelocity{0};
  std::map<std::string, Ref<SceneObject>, std::less<>> EPDic;
  Ref<Agent> currentTarget;
  Vector3 currentTargetPosition{0};
  drevomil::StatsInfo StatsInfo;
  std::optional<WeaponInfo> SoulInfo;
  bool IsBoss = false;
  bool IsDroppingOff = false;
  float freezeDuration = 0;
  Ref<SceneObject> freezeFX;
  Ref<SceneObject> invincibleFX;
  Ref<SceneObject> dangerFX;
  Ref<SceneObject> shadowFX;
  std::optional<TroopInfo> Info;
  float speedFactor = 1;
  float healthFactor = 1;
  int maxAlliesPerEnemy = 1;
  bool isDiedSent = false;
  /// Engine seconds of the last hurt.
  float lastHurtTime = -1e9f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// After a hurt: death when the health is gone, else a turn toward a nearer attacker.
  void DieOrRetarget(Ref<Agent> attacker, const Vector3& hitForce, bool isDrop);
  Routine DieRoutine();
  Routine DoCheckLevelUp();
  /// On the mesh-animation player, else on the animator when it has such a state.
  void PlayAnimation(std::string_view name);
  /// Holds or lets go of the pose of whichever of the two the actor has.
  void SetAnimationPaused(bool paused);
  /// Unparents the effect, returns it to the pool and forgets it.
  void DropEffect(Ref<SceneObject>& effect);
  void AttachEffect(Ref<SceneObject>& effect, const Prefab& prefab, const Vector3& at);
  void SetShaderValue(std::string_view name, float value);

  int uniqueId_ = 0;
  std::vector<Ref<Renderer>> renderers_;
  Ref<MeshAnimator> meshAnimator_;
  /// Used only where there is no mesh-animation player.
  Ref<Animator> animator_;
  RoutineHandle dieRoutine_;
};

}  // namespace drevomil
