/*
 * Turns shots and blasts into effects, pushes and ShotHit records. DoLineShoot casts a ray and
 * passes a hit to DoShootHit, while DoExplosion gathers colliders in a sphere and handles each
 * actor once. Both paths end in SendHit, which calls the receivers on the given object. No damage
 * is computed here; the record only points to the TroopInfo, so that must live as long as the
 * record is used.
 */
#include "combat/GameHelperHits.h"

#include <algorithm>
#include <array>
#include <vector>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "core/Layers.h"
#include "core/scene/SceneObjectUtils.h"
#include "data/records/TroopInfo.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace drevomil::GameHelper {

TroopPowerType GetTroopPowerType(const TroopInfo& info) {
  switch (info.Type) {
    case TroopMasterType::Pistol:
    case TroopMasterType::SubmachineGun:
      return TroopPowerType::Light;
    case TroopMasterType::Rifle:
    case TroopMasterType::Shotgun:
      return TroopPowerType::Middle;
    case TroopMasterType::Sniper:
    case TroopMasterType::RPGLauncher:
    case TroopMasterType::GrenadeLauncher:
      return TroopPowerType::Heavy;
    default:
      return TroopPowerType::None;
  }
}

// Looks at the object's own layer and tag, not its parents'. The tags must match these words
// exactly.
bool IsDamageable(const SceneObject& object) {
  return object.Layer() == Layers->CharacterLayer || object.Tag() == "GasTank" ||
         object.Tag() == "ExplosiveBarrel";
}

int SendHit(SceneObject& object, const ShotHit& hit) {
  // Collected first: a receiver may add or remove components while it answers.
  const std::vector<Ref<IHitReceiver>> receivers = object.GetComponents<IHitReceiver>();
  int heard = 0;
  for (const Ref<IHitReceiver>& receiver : receivers) {
    // An earlier receiver's answer may have removed this one; it is then skipped and not counted.
    if (!receiver) continue;
    receiver->OnHit(hit);
    ++heard;
  }
  return heard;
}

namespace {

void SpawnHitEffect(const std::string& path, const Vector3& point, const Quaternion& rotation, float life) {
  if (path.empty()) return;
  if (const Ref<GameWorld> world = GameWorld::Instance()) world->SpawnEffect(path, point, rotation, life);
}

}  // namespace

void DoExplosion(const TroopInfo& info, const Vector3& center, int groupId, Ref<Agent> attacker) {
  // The effect is shown even when the radius is 0 and nobody can be struck.
  SpawnHitEffect(info.HitExplodeName, center, Quaternion(1, 0, 0, 0), info.HitExplodeLife);
  const float radius = info.ExplodeRadius;
  // Also keeps the division by the radius below valid.
  if (radius <= 0) return;

  std::array<Ref<Collider>, 256> found;
  const int count =
      Physics::OverlapSphere(center, radius, found, Layers->CharacterLayerMask, Triggers::Ignore);
  // An actor with several colliders is thrown and told once.
  std::vector<int> struck;
  for (int i = 0; i < count; ++i) {
    const Ref<Agent> agent = found[i] ? found[i]->Object().GetComponentInParent<Agent>() : nullptr;
    // Actors of the given group are spared, whoever the attacker is.
    if (!agent || !agent->IsAliving() || agent->GroupId == groupId) continue;
    if (std::ranges::find(struck, agent->UniqueId()) != struck.end()) continue;
    struck.push_back(agent->UniqueId());

    Vector3 away = agent->FeetPosition() - center;
    // The throw is level, and height differences do not weaken it.
    away.y = 0;
    const float distance = glm::length(away);
    // An actor standing on the centre has no outward direction, so it is thrown backwards instead
    // of dividing by zero.
    const Vector3 direction = distance > 1e-4f ? away / distance : -agent->Forward();
    // With a force of 10 and a radius of 4, feet 1 away get 7.5. A collider can reach into the
    // sphere while the feet are outside it; the clamp then gives 0 rather than a pull inward, and
    // the actor still hears the hit.
    const float strength = info.ExplodeForce * std::clamp(1 - distance / radius, 0.f, 1.f);
    const Vector3 push = direction * strength;
    agent->ToKnockback(push);

    ShotHit hit;
    hit.source = &info;
    hit.attacker = attacker;
    hit.collider = found[i];
    hit.point = agent->BodyPosition();
    hit.normal = -direction;
    hit.force = push;
    hit.isExplosion = true;
    SendHit(agent->Object(), hit);
  }
}

RaycastHit DoLineShoot(const TroopInfo& info, const Vector3& origin, const Vector3& direction,
                       float maxDistance, Ref<Agent> attacker) {
  // A zero direction cannot be normalized, so it counts as a miss.
  if (glm::length(direction) < 1e-6f) return {};
  const Vector3 along = glm::normalize(direction);
  const RaycastHit hit = Physics::Raycast(
      origin, along, maxDistance, Layers->SceneLayerMasks | Layers->FireObjectsLayerMasks, Triggers::Ignore);
  if (hit) DoShootHit(info, hit, along, attacker);
  return hit;
}

void DoShootHit(const TroopInfo& info, const RaycastHit& hit, const Vector3& direction, Ref<Agent> attacker) {
  if (!hit) return;
  SceneObject& object = *hit.Object();
  const bool target = IsDamageable(object);
  // Without a usable normal the effect faces back along the shot.
  const Vector3 facing = glm::length(hit.normal) > 1e-6f ? hit.normal : -direction;
  // On a floor or ceiling the facing is nearly parallel to kUp, which would leave the roll
  // undefined, so kForward serves as the up direction.
  const Quaternion rotation = LookRotation(facing, std::abs(facing.y) > 0.99f ? kForward : kUp);
  if (target) {
    SpawnHitEffect(info.HitActorName, hit.point, rotation, info.HitActorLife);
  } else {
    SpawnHitEffect(info.HitSceneName, hit.point, rotation, info.HitSceneLife);
  }

  Vector3 push{0};
  // Any struck rigid body is pushed, whether or not it can be hurt. Without a body the record's
  // force stays zero.
  if (const Ref<Rigidbody> body = hit.collider->AttachedBody()) {
    push = glm::length(direction) > 1e-6f ? glm::normalize(direction) * info.ForceScale : Vector3(0);
    body->AddForceAtPosition(push, hit.point, ForceMode::Impulse);
  }
  if (!target) return;
  ShotHit record;
  record.source = &info;
  record.attacker = attacker;
  record.collider = hit.collider;
  record.point = hit.point;
  record.normal = hit.normal;
  record.force = push;
  SendHit(object, record);
}

}  // namespace drevomil::GameHelper
