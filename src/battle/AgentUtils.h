/// The actors' group ids, the id counter shared by actors, scenery and pick-ups, what records add to an
/// actor's stats, and the target queries of weapons.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/PerRun.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Ref.h"

namespace drevomil {

class Agent;
class Collider;
struct WeaponInfo;
struct WeaponLevelInfo;

/// Decides between a candidate and the best so far.
using TargetHelper = std::function<bool(const Agent& candidate, const Agent* best)>;

namespace AgentUtils {

inline constexpr int GroupPlayerId = 0;
inline constexpr int GroupEnemyId = 1;
inline constexpr int GroupFriendId = 0;
inline constexpr int kBufferSize = 512;
inline constexpr float AngleToRad = 0.017453292f;

/// The next id to hand out; the first is 1.
int NextUniqueId();

void ApplySoulToStats(Agent& agent, const WeaponInfo& info);
void ApplyToStats(Agent& agent, const WeaponInfo& info);
void ApplyToStats(Agent& agent, const WeaponLevelInfo& info);

/// The actors on the colliders that overlap the sphere, or none when no collider does. The list is shared
/// by every query and is good until the next one.
const std::vector<Ref<Agent>>* FindTargetsWithinSphere(const Vector3& position, float dist,
                                                       LayerMask layerMasks,
                                                       const std::vector<std::string>* tags,
                                                       int ignoreGroupId, float minRadius = 0);
Ref<Agent> FindClosestetTarget(const Vector3& position, float maxDist, LayerMask layerMasks,
                               const std::vector<std::string>* tags, int ignoreGroupId,
                               const TargetHelper& helper = {});
/// Over the registered actors; `layerMasks` is not used.
Ref<Agent> FindFarthestActor(const Vector3& position, float maxDist, LayerMask layerMasks,
                             const std::vector<std::string>* tags, int ignoreGroupId,
                             const TargetHelper& helper = {});
Ref<Agent> FindClosestetActor(const Vector3& position, float maxDist, int ignoreGroupId);
/// Over the registered actors within `maxDist`: the one of the longest reach, and among those of about the
/// same reach the nearer or less aimed at. `layerMasks` is not used.
Ref<Agent> FindActorByAttackRadius(const Vector3& position, float maxDist, LayerMask layerMasks,
                                   const std::vector<std::string>* tags, int ignoreGroupId,
                                   const TargetHelper& helper = {});
/// The living actors, each once, on the colliders that overlap a box `width` wide, `height` high and `front`
/// deep, turned to `forward` and starting at `position`. `ignoreGroupId` below 0 skips no group.
std::vector<Ref<Agent>> FindTargetsWithinBox(const Vector3& forward, const Vector3& position, float width,
                                             float height, float front, LayerMask layerMasks,
                                             const std::vector<std::string>* tags, int ignoreGroupId);
/// Whether the actor's body point lies within `distance` and less than `angle` degrees off `forward`, and,
/// with `checkRayCast`, nothing but the actor stands between `position` and it. `lessAngle` is `angle`, or
/// the measured angle when the answer is yes.
bool CheckTargetInAngleDistance(const Agent* actor, const Vector3& position, const Vector3& forward,
                                float distance, float angle, bool checkRayCast, float& lessAngle);
float GetTargetRealDistance(const Agent& agent, const Agent& target);

/// The colliders within `radius` of a point on the layers, triggers left out, copied out of the shared
/// buffer so that the caller may query again while it walks them.
std::vector<Ref<Collider>> OverlapSolid(const Vector3& position, float radius, LayerMask layers);

}  // namespace AgentUtils
}  // namespace drevomil
