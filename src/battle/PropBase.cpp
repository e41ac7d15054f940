/*
 * Keeps a dropped pick-up on the ground and takes it through picking up or being hit back to the
 * pool. For a `PropHandler`, `DoPick` only starts a flight; its end queues `GrantPick`, which
 * hands over the reward and then calls `PropBase::DoPick` to tell the owner and the world and to
 * despawn. Since the object is pooled, a queued grant can arrive after it has begun another life,
 * so it carries the life and battle numbers of the pick. `Init` must run for each life, as
 * `isDead` starts out true and is cleared there.
 */
#include "battle/PropBase.h"

#include <cmath>

#include "battle/Agent.h"
#include "battle/AgentUtils.h"
#include "battle/GameWorld.h"
#include "core/GamePoolManager.h"
#include "core/MainThreadDispatcher.h"
#include "core/audio/AudioController.h"
#include "core/batch/BatchPool.h"
#include "core/scene/SceneObjectUtils.h"
#include "data/Texts.h"
#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "profile/QuestsManager.h"

namespace drevomil {
namespace {

inline constexpr char kRewardEffect[] = "Effects/RawArts/common/effects_reward_02_03";
inline constexpr float kRewardEffectLife = 2;
inline constexpr float kRestingHeight = 0.1f;
inline constexpr float kRiseSeconds = 0.3f;
inline constexpr float kShrinkSeconds = 0.3f;
inline constexpr float kShrunkScale = 0.3f;

}  // namespace

void PropBase::Describe(Schema&) {}
void PropHandler::Describe(Schema&) {}

void PropBase::Awake() {
  uniqueId_ = AgentUtils::NextUniqueId();
  Rig = SceneObjectUtils::GetOrAddComponent<Rigidbody>(&Object());
  Rig->SetKinematic(true);
}

void PropBase::OnEnable() {
  Register<PropBase>();
  BatchPool<PropBase>::Register(this);
}

void PropBase::OnDisable() {
  UnRegister();
  BatchPool<PropBase>::Unregister(this);
}

void PropBase::Init(const PropInfo& info, Ref<IPropMaster> master) {
  Info = info;
  Master = master;
  IsPicking = false;
  isDead = false;
}

void PropBase::OnUpdate() {
  const Vector3 position = Object().Position();
  // A prop that sinks to y 0 or lower is frozen and set at 0.1. That is above 0, so the next step
  // returns early here and a resting prop costs one comparison.
  if (position.y > 0) return;
  if (Rig) Rig->SetKinematic(true);
  Object().SetPosition(Vector3(position.x, kRestingHeight, position.z));
}

void PropBase::OnHurt(Ref<Agent>, const WeaponInfo&, const Vector3&, const Vector3&, float, bool) {
  if (!isDead) ForceDespawn();
}

void PropBase::ForceDespawn() {
  Master = nullptr;
  isDead = true;
  GamePoolManager::instance->Despawn(&Object());
}

void PropBase::DoPick(Ref<Agent> /*agent*/) {
  // The owner and the world hear of it first, because `ForceDespawn` clears `Master` and gives the
  // object back to the pool.
  if (Master) Master->OnPropPicked();
  if (Ref<GameWorld> world = GameWorld::Instance()) world->OnPlayerPicked(this);
  ForceDespawn();
}

void PropHandler::Init(const PropInfo& info, Ref<IPropMaster> master) {
  PropBase::Init(info, master);
  startTime = Time::Now();
  // A life that ended in mid-flight may have left the object shrunk.
  Object().SetLocalScale(Vector3(1));
}

void PropHandler::DoPick(Ref<Agent> agent) {
  // A second call during the flight would start another one and grant twice; the flag stays set
  // until the grant is refused or `Init` runs again.
  if (IsPicking || !agent) return;
  IsPicking = true;
  const float distance = glm::distance(agent->Object().Position(), Object().Position());
  // The floor keeps the follow time finite for a collector who stands still. At distance 6 and
  // speed 3 the follow takes 6 / (2 × 3) = 1 second, and the whole flight 0.3 + 1 + 0.3 = 1.6.
  const float speed = std::max(agent->Speed(), 0.01f);
  Ref<SceneObject> self(&Object());
  const Vector3 rise = Object().Position() + Vector3(0, 1, 0) + Random::OnUnitSphere();
  // The grant checks that this is still the life that was picked, in the battle that picked it.
  const int life = Object().Life();
  Ref<GameWorld> world = GameWorld::Instance();
  const int battle = world ? world->BattleSerial() : 0;
  Ref<PropHandler> handler(this);
  flight_ = Tween::Sequence(self)
                .Append(Tween::Move(self, rise, kRiseSeconds))
                .Append(Tween::Follow(self, &agent->Object(), distance / (2 * speed)))
                .Append(Tween::Scale(self, Vector3(kShrunkScale), kShrinkSeconds))
                .OnComplete([handler, agent, life, battle] {
                  MainThreadDispatcher::AddTask([handler, agent, life, battle] {
                    if (handler) handler->GrantPick(agent, life, battle);
                  });
                });
}

void PropHandler::GrantPick(Ref<Agent> agent, int life, int battle) {
  Ref<GameWorld> world = GameWorld::Instance();
  if (isDead || Object().Life() != life || !world || world->BattleSerial() != battle) return;
  // The flight ended at scale 0.3; if the collector has died meanwhile, the prop stays where it is
  // at full size and can be picked again.
  Object().SetLocalScale(Vector3(1));
  if (!agent || !agent->IsAliving()) {
    IsPicking = false;
    return;
  }
  agent->OnDropPicked(Info, DropResult);
  if (agent->IsPlayer() && agent->IsAliving()) {
    QuestsManager->OnQuestEvent(CompleteType::Pick, Info.Id, 1, true);
    QuestsManager->OnQuestEvent(CompleteType::TotalPick, Info.Id, 1, true);
  }
  if (agent)
    world->SpawnEffect(kRewardEffect, agent->FeetPosition(), Quaternion(1, 0, 0, 0), kRewardEffectLife);
  if (Ref<AudioController> audio = AudioController::Instance()) audio->SoundPlay(Texts::SoundPathCoin);
  // Asked again because the calls above may have despawned the prop or started its next life,
  // which must not be ended here.
  if (!isDead && Object().Life() == life) PropBase::DoPick(agent);
}

}  // namespace drevomil
