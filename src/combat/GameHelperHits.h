/// The hit helpers of the battle: blasts, single shots, and what they tell about a body and an object.
#pragma once

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"

namespace drevomil {

class Agent;
class SceneObject;
struct TroopInfo;

enum class TroopPowerType { None, Light, Middle, Heavy };

/// What a blast or a shot did to one object, as its receivers hear it.
struct ShotHit {
  /// The body record whose arms struck.
  const TroopInfo* source = nullptr;
  /// Who struck; none for a blast or shot that nobody owns.
  Ref<Agent> attacker;
  Ref<Collider> collider;
  Vector3 point{0};
  Vector3 normal{0};
  /// The push that the hit object was given (a velocity for an actor, an impulse for a rigid body).
  Vector3 force{0};
  bool isExplosion = false;
};

/// A component that answers hits. Each one on a struck object hears the hit once.
class IHitReceiver {
 public:
  virtual ~IHitReceiver() = default;
  virtual void OnHit(const ShotHit& hit) = 0;
};

namespace GameHelper {

/// How hard a body strikes, from its kind of arms.
TroopPowerType GetTroopPowerType(const TroopInfo& info);
/// Actors on the character layer, and the barrels that burst.
bool IsDamageable(const SceneObject& object);

/// Hands the hit to every component of the object that answers hits; gives how many did.
int SendHit(SceneObject& object, const ShotHit& hit);
/// The record's explosion effect at the centre; then every living actor of another group within the record's
/// `ExplodeRadius` is thrown outward, harder nearer the centre, and hears the hit once.
void DoExplosion(const TroopInfo& info, const Vector3& center, int groupId, Ref<Agent> attacker = nullptr);
/// One ray against the scene and everything a shot can strike; a hit goes on to `DoShootHit`.
RaycastHit DoLineShoot(const TroopInfo& info, const Vector3& origin, const Vector3& direction,
                       float maxDistance, Ref<Agent> attacker = nullptr);
/// The record's hit effect at the point (its actor effect on what can be hurt, else its scene effect), a push
/// of the struck rigid body along the shot, and the hit sent to a target that can be hurt.
void DoShootHit(const TroopInfo& info, const RaycastHit& hit, const Vector3& direction,
                Ref<Agent> attacker = nullptr);

}  // namespace GameHelper
}  // namespace drevomil
