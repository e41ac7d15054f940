/*
 * Carries a battle actor through its lives: Init resets a body for a new one, OnUpdate runs down
 * its timed states and shows their effects, and OnDied starts the routine that ends in the pool
 * for an enemy and in a waiting body for the hero. ForceDestroy cuts this short, and Relive puts a
 * dead actor back in play. The isDiedSent flag ties these together: whichever ending comes first
 * tells the world, the later ones stay silent, and Init and Relive clear it for the next life.
 */
#include "battle/Agent.h"

#include <algorithm>

#include "battle/AgentManager.h"
#include "battle/AgentUtils.h"
#include "battle/BattleManager.h"
#include "battle/BattlePort.h"
#include "battle/EnemySpawner.h"
#include "battle/GameWorld.h"
#include "combat/BulletAgent.h"
#include "combat/EffectHandler.h"
#include "core/GameHelper.h"
#include "core/GamePoolManager.h"
#include "core/Layers.h"
#include "core/audio/AudioController.h"
#include "core/batch/BatchPool.h"
#include "core/scene/SceneObjectUtils.h"
#include "data/StaticDatas.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/crowd/Crowd.h"
#include "engine/render/MeshAnimator.h"
#include "engine/render/Renderer.h"
#include "profile/QuestsManager.h"

namespace drevomil {

// These are the values set on the template, not the running state. AttackMaxRadius holds only
// until Init, which replaces it with the troop's own radius.
void Agent::Describe(Schema& schema) {
  schema.Field("IsHealer", &Agent::IsHealer)
      .Field("IsIgnoreKnockback", &Agent::IsIgnoreKnockback)
      .Field("isDieToThin", &Agent::isDieToThin)
      .Field("shadow", &Agent::shadow)
      .Field("DieEffect", &Agent::DieEffect)
      .Field("FragEffect", &Agent::FragEffect)
      .Field("LevelUpEffect", &Agent::LevelUpEffect)
      .Field("ReliveEffect", &Agent::ReliveEffect)
      .Field("FreezeEffect", &Agent::FreezeEffect)
      .Field("InvincibleEffect", &Agent::InvincibleEffect)
      .Field("DangerEffect", &Agent::DangerEffect)
      .Field("DieSound", &Agent::DieSound)
      .Field("bodyOffset", &Agent::bodyOffset)
      .Field("AttackMaxRadius", &Agent::AttackMaxRadius);
}

// What is found here belongs to the body and not to one life: Init leaves the id and the renderer
// list alone, so a pooled body keeps them from spawn to spawn.
void Agent::Awake() {
  uniqueId_ = AgentUtils::NextUniqueId();
  meshAnimator_ = Object().GetComponentInChildren<MeshAnimator>(Search::All);
  animator_ = Object().GetComponentInChildren<Animator>(Search::All);
  renderers_ = SceneObjectUtils::GetRenderersInChildren(&Object());
  // The flash and the dissolve are the body's: a shadow on the ground keeps its own look.
  std::erase_if(renderers_, [](const Ref<Renderer>& renderer) {
    return renderer && renderer->sortingLayer == SortingLayer::Shadows;
  });
  UpdateDissolveProgress(0);
  UpdateHighlightColor(false);
}

void Agent::OnEnable() {
  Register<Agent>();
  BatchPool<Agent>::Register(this);
}

void Agent::OnDisable() {
  UnRegister();
  BatchPool<Agent>::Unregister(this);
}

// Catches a body destroyed without a death or a ForceDestroy before it, so the world still hears
// that the actor is gone. The true marks a removal, where OnDied passes false.
void Agent::OnDestroy() {
  if (isDiedSent) return;
  isDiedSent = true;
  Log::Warning("{} actor destroy!", Object().Name());
  if (Ref<GameWorld> world = GameWorld::Instance()) world->OnActorDied(this, true);
}

bool Agent::IsPlayer() const { return GroupId == AgentUtils::GroupPlayerId; }

// The power is a fraction added to the base: a factor of 2, maxHp 100 and maxHpPower 0.5 give 300.
float Agent::MaxHealth() const { return healthFactor * StatsInfo.maxHp * (1 + StatsInfo.maxHpPower); }

float Agent::Speed() const { return speedFactor * StatsInfo.moveSpeed * (1 + StatsInfo.moveSpeedPower); }

// An actor never accepts itself or a stealthy one, and a healer also turns down those at full
// health.
bool Agent::IsTargetVaild(const Agent& entity, const Agent* /*prevEntity*/) const {
  if (IsHealer && !entity.IsInjured()) return false;
  return entity.UniqueId() != UniqueId() && !entity.IsStealth;
}

void Agent::SetCurrentTarget(Ref<Agent> target) {
  currentTarget = target;
  // Clearing the target leaves the last known position in place.
  if (target) currentTargetPosition = target->BodyPosition();
}

// Shields are matched by identity, and one that is not in the list is ignored.
void Agent::OnShieldDestroyed(Ref<IShield> shield) {
  auto found = std::find_if(shields.begin(), shields.end(),
                            [&](const Ref<IShield>& s) { return s.Get() == shield.Get(); });
  if (found != shields.end()) shields.erase(found);
}

// The order matters: the stats are copied first, the soul then alters that copy, the world's
// factors follow, and health is filled last from all of them. Effects left from an earlier life go
// back to the pool here, but weapons and equipment are not touched.
void Agent::Init(const TroopInfo& info, int groupId, const WeaponInfo* soulInfo) {
  Info = info;
  GroupId = groupId;
  ArrayIndex = -1;
  // The actor gets its own clone, so later changes to it do not reach the caller's record.
  SoulInfo = soulInfo ? std::optional<WeaponInfo>(soulInfo->Clone()) : std::nullopt;
  freezeDuration = 0;
  BodyRadius = 0.5f;
  InvincibleDuration = 0;
  DangerDuration = 0;
  KnockbackVelocity = Vector3(0);
  GameHelper::SetLayer(&Object(), Layers->CharacterLayer, true);
  IsDestroyed = false;
  IsDroppingOff = false;
  // A body that was flattened in its last death stands up again.
  Object().SetLocalScale(Vector3(info.BodyScale > 1 ? info.BodyScale : 1));
  StatsInfo = info.Info.Clone();
  Exp = 0;
  if (SoulInfo) AgentUtils::ApplySoulToStats(*this, *SoulInfo);
  IsBoss = false;
  DropEffect(freezeFX);
  DropEffect(invincibleFX);
  DropEffect(dangerFX);
  EPDic["ef_01"] = SceneObjectUtils::FindInChildren(&Object(), "ef_01");
  AttackMaxRadius = info.AttackRadius;
  AttackInterval = info.AttackCD;
  speedFactor = 1;
  healthFactor = 1;
  if (Ref<GameWorld> world = GameWorld::Instance(); world && world->Hyper) {
    if (IsPlayer()) {
      speedFactor = world->Hyper->PlayerPxSpeed;
    } else {
      speedFactor = world->Hyper->EnemySpeed;
      healthFactor = static_cast<float>(world->Hyper->EnemyHealth);
    }
  }
  ORCAAgent = nullptr;
  // MaxHealth reads the stats and healthFactor, so filling health any earlier would miss the
  // soul's bonus or the enemy factor.
  Health = MaxHealth();
  AgentAIState = AgentAIState::Idle;
  AgentState = AgentState::Spawn;
  isDiedSent = false;
  currentTarget = nullptr;
  SetAnimationPaused(false);
  PlayAnimation("move");
  // One shadow a life: a pooled body keeps the one it had.
  if (shadow && !shadowFX) {
    shadowFX = GamePoolManager::instance->Spawn(shadow, Object().Position(), Object().Rotation());
    if (shadowFX) shadowFX->SetParent(&Object());
  }
  shields.clear();
  UpdateHighlightColor(false);
  UpdateDissolveProgress(0);
}

// Each timer is lowered first and looked at afterwards, so an effect appears on the first update
// that leaves time over and goes on the one that uses it up. With 0.03 s left and steps of 0.02 s,
// the first update leaves 0.01 and shows it, and the second drops it. Raising a timer while its
// effect is up prolongs the same effect.
void Agent::OnUpdate() {
  if (!IsAliving()) return;
  const float dt = GameHelper::deltaTime();
  if (InvincibleDuration > 0) {
    InvincibleDuration -= dt;
    if (InvincibleDuration <= 0) {
      DropEffect(invincibleFX);
    } else if (!invincibleFX && InvincibleEffect) {
      AttachEffect(invincibleFX, InvincibleEffect, FeetPosition());
    }
  }
  if (freezeDuration > 0) {
    freezeDuration -= dt;
    if (freezeDuration <= 0) {
      SetAnimationPaused(false);
      DropEffect(freezeFX);
    } else if (!freezeFX && FreezeEffect) {
      AttachEffect(freezeFX, FreezeEffect, FeetPosition());
    }
  }
  if (DangerDuration > 0) {
    DangerDuration -= dt;
    UpdateHighlightColor(DangerDuration > 0);
    if (DangerDuration <= 0) {
      DropEffect(dangerFX);
    } else if (!dangerFX && DangerEffect) {
      AttachEffect(dangerFX, DangerEffect, BodyPosition());
    }
  }
}

// Takes the field itself by reference and empties it, so a second call does nothing and the update
// knows that it may attach a new one. The effect is unparented first so that it does not go back
// to the pool as a child of this body.
void Agent::DropEffect(Ref<SceneObject>& effect) {
  if (effect) {
    effect->SetParent(nullptr);
    GamePoolManager::instance->Despawn(effect);
  }
  effect = nullptr;
}

void Agent::AttachEffect(Ref<SceneObject>& effect, const Prefab& prefab, const Vector3& at) {
  effect = GamePoolManager::instance->Spawn(prefab, at, Object().Rotation());
  if (!effect) return;
  effect->SetParent(&Object());
  // Once parented, the effect sits at the body's origin at its own normal size, whatever place or
  // scale it was spawned with.
  effect->SetLocalPosition(Vector3(0));
  effect->SetLocalScale(Vector3(1));
}

void Agent::SetShaderValue(std::string_view name, float value) {
  for (const Ref<Renderer>& renderer : renderers_) {
    if (renderer) renderer->SetFloat(name, value);
  }
}

void Agent::UpdateHighlightColor(bool on) { SetShaderValue("_Fresnel", on ? 1.f : 0.f); }

void Agent::UpdateDissolveProgress(float progress) { SetShaderValue("_Dissolve", progress); }

void Agent::PlayAnimation(std::string_view name) {
  if (meshAnimator_) {
    meshAnimator_->Play(name);
  } else if (animator_ && animator_->HasState(name)) {
    animator_->Play(name);
  }
}

// Callers let go of the pose without asking whether it was held, so the mesh player is restarted
// only if it is really paused; a running animation is left alone.
void Agent::SetAnimationPaused(bool paused) {
  if (meshAnimator_) {
    if (paused) {
      meshAnimator_->Pause();
    } else if (meshAnimator_->IsPaused()) {
      meshAnimator_->RestartAnim();
    }
  } else if (animator_) {
    animator_->paused = paused;
  }
}

Ref<SceneObject> Agent::instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                    float life) {
  if (!prefab) return nullptr;
  Ref<SceneObject> made = BattleManager::Current().GameFxSpawner(prefab, position, rotation);
  if (!made) return nullptr;
  if (Ref<EffectHandler> handler = made->GetComponent<EffectHandler>()) {
    auto anchor = EPDic.find(handler->EP);
    // An anchor name missing from EPDic binds the effect to the actor itself.
    handler->Init(anchor != EPDic.end() ? anchor->second : Ref<SceneObject>(&Object()));
    // With a handler, its own Life decides and the caller's `life` is ignored; a Life of 0
    // schedules no despawn here.
    if (handler->Life > 0) BattleManager::Current().GameFxDespawner(made, handler->Life);
  } else if (life > 0) {
    BattleManager::Current().GameFxDespawner(made, life);
  }
  return made;
}

void Agent::destroy(Ref<SceneObject> object) { BattleManager::Current().GameFxDespawner(object, 0); }

// The state turns to Died before anything else, which halts OnUpdate and makes a later ForceDead
// return at once. Quest progress and the report to the world come after the isDiedSent check, so
// neither is given twice for one life.
void Agent::OnDied(Ref<Agent> attacker, const Vector3& /*hitForce*/) {
  AgentAIState = AgentAIState::Died;
  AgentState = AgentState::Died;
  // The timers stop with the actor, so their rings would stay on the ground while the body dissolves.
  SetAnimationPaused(false);
  DropEffect(freezeFX);
  DropEffect(invincibleFX);
  DropEffect(dangerFX);
  dieRoutine_ = StartRoutine(DieRoutine());
  if (isDiedSent) return;
  isDiedSent = true;
  // Only a kill by the hero's side counts for quests; a death without an attacker, as from
  // ForceDead, does not.
  if (attacker && attacker->IsPlayer() && Info) {
    QuestsManager->OnQuestEvent(CompleteType::Kill, Info->Id, 1, true);
    QuestsManager->OnQuestEvent(CompleteType::TotalKill, Info->Id, 1, true);
  }
  if (Ref<GameWorld> world = GameWorld::Instance()) world->OnActorDied(this, false);
}

// Effects, sound and pose start at once, and the rest waits for the end of the frame. An enemy
// then dissolves for about a second before it returns to the pool.
Routine Agent::DieRoutine() {
  const Vector3 feet = FeetPosition();
  if (DieEffect) BattleManager::Current().GameFxSpawner(DieEffect, feet, Object().Rotation(), 3);
  if (FragEffect) BattleManager::Current().GameFxSpawner(FragEffect, feet, Object().Rotation(), 3);
  if (!DieSound.empty()) {
    if (Ref<AudioController> audio = AudioController::Instance()) audio->SoundPlay(DieSound);
  }
  if (isDieToThin) {
    Vector3 scale = Object().LocalScale();
    Object().SetLocalScale(Vector3(scale.x, 0.1f, scale.z));
  }
  PlayAnimation("dead");
  co_await EndOfFrame();
  currentTarget = nullptr;
  GameHelper::SetLayer(&Object(), Layers->DeadCharacterLayer, true);
  Ref<GameWorld> world = GameWorld::Instance();
  // The hero's body is neither dissolved nor despawned, so Relive can use it again.
  if (IsPlayer()) {
    if (world && world->enemySpawner) world->enemySpawner->OnActorDestroy(this);
    IsDestroyed = true;
    co_return;
  }
  float progress = 0;
  while (progress < 1) {
    progress += Time::Delta();
    // The last step usually overshoots, for example from 0.95 to 1.05, and is held to 1 for the
    // shader.
    UpdateDissolveProgress(std::clamp(progress, 0.f, 1.f));
    co_await EndOfFrame();
  }
  // The world is looked up again because it may have changed while the body dissolved.
  world = GameWorld::Instance();
  if (world && world->enemySpawner) world->enemySpawner->OnActorDestroy(this);
  DropEffect(shadowFX);
  IsDestroyed = true;
  GamePoolManager::instance->Despawn(&Object());
}

void Agent::ForceDead() {
  if (!IsAliving()) return;
  Health = 0;
  IsDroppingOff = true;
  OnDied(nullptr, Vector3(0));
}

// The world is told first, if no death was reported before. The death routine is then stopped, as
// it would otherwise go on to despawn a body that has already been returned or reused.
void Agent::ForceDestroy() {
  if (!isDiedSent) {
    isDiedSent = true;
    if (Ref<GameWorld> world = GameWorld::Instance()) world->OnActorDied(this, true);
  }
  // A reused body starts clean: no effect, shadow, push, flattening or halted animation carried over.
  dieRoutine_.Stop();
  DropEffect(freezeFX);
  DropEffect(invincibleFX);
  DropEffect(dangerFX);
  DropEffect(shadowFX);
  KnockbackVelocity = Vector3(0);
  freezeDuration = 0;
  SetAnimationPaused(false);
  // Undoes the flattening of DieRoutine with the same rule as Init: a BodyScale of 1 or less, or
  // no troop record, gives 1.
  if (isDieToThin) Object().SetLocalScale(Vector3(Info && Info->BodyScale > 1 ? Info->BodyScale : 1));
  IsDestroyed = true;
  if (GamePoolManager::instance->IsSpawned(&Object())) {
    GamePoolManager::instance->Despawn(&Object());
  } else {
    // A body that did not come from the pool is destroyed; isDiedSent is set by now, so OnDestroy
    // reports nothing more.
    drevomil::Destroy(Ref<SceneObject>(&Object()));
  }
}

// Unlike Init, this keeps the stats, experience and equipment. Health is taken as given, with no
// limit applied here, and clearing isDiedSent lets the next death be reported.
void Agent::Relive(float health) {
  AgentAIState = AgentAIState::Idle;
  AgentState = AgentState::Idle;
  isDiedSent = false;
  IsDestroyed = false;
  Health = health;
  InvincibleDuration = StaticDatas->ReliveInvincibleDuration;
  // Takes back the dead layer that DieRoutine put the body on.
  GameHelper::SetLayer(&Object(), Layers->CharacterLayer, true);
  if (ReliveEffect) {
    if (Ref<GameWorld> world = GameWorld::Instance())
      world->SpawnEffect(ReliveEffect, FeetPosition(), Quaternion(1, 0, 0, 0), 3);
  }
  // Only an animator has a revival of its own, and only the hero's plays it.
  PlayAnimation(!meshAnimator_ && IsPlayer() ? "relive" : "move");
  shields.clear();
  // A weapon may take itself off while it restarts.
  const std::vector<Ref<BulletAgent>> mounted = weapons;
  for (const Ref<BulletAgent>& weapon : mounted) {
    if (weapon) weapon->Restart();
  }
}

}  // namespace drevomil
