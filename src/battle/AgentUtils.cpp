/*
 * Adds the values of souls, weapons and equipment to an actor's stats, and finds targets for
 * attacks. Some searches ask physics, which fills one shared collider buffer that the next query
 * overwrites; others walk the pool of actors and apply their own distance limit. Candidates are
 * then filtered, by group and in most searches by tag, and a helper, where one is given, can
 * refuse a candidate after seeing the best one so far. Distances are mostly taken to the body
 * point, with the minimum radius of the sphere search measured to the feet.
 */
#include "battle/AgentUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/Agent.h"
#include "core/Layers.h"
#include "core/batch/BatchPool.h"
#include "data/records/WeaponInfo.h"
#include "engine/physics/Collider.h"

namespace drevomil::AgentUtils {
namespace {

// Shared by the queries of one run. In bufferHits only the first entries, up to the count a query
// returned, belong to that query; later ones may be left over. cacheTargets is the list that
// FindTargetsWithinSphere hands out.
struct QueryState {
  int nextUniqueId = 1;
  std::array<Ref<Collider>, kBufferSize> bufferHits;
  std::vector<Ref<Agent>> cacheTargets;
};

constexpr PerRun<QueryState> state;

// A template because whole records and level entries share these field names. moveSpeed goes to
// moveSpeedPower, and maxHp is left to the callers, which treat it differently.
template <class Info>
void AddCommon(StatsInfo& stats, const Info& info) {
  stats.regen += info.regen;
  stats.moveSpeedPower += info.moveSpeed;
  stats.amount += info.amount;
  stats.power += info.power;
  stats.armor += info.armor;
  stats.area += info.area;
  stats.speed += info.speed;
  stats.duration += info.duration;
  stats.cooldown += info.cooldown;
  stats.luck += info.luck;
  stats.magnet += info.magnet;
  stats.revivals += info.revivals;
  stats.growth += info.growth;
  stats.greed += info.greed;
  stats.curse += info.curse;
}

// Null tags let every object pass, while an empty list lets none pass.
bool HasTag(const std::vector<std::string>* tags, const SceneObject& object) {
  return !tags || std::ranges::find(*tags, object.Tag()) != tags->end();
}

int Overlap(const Vector3& position, float radius, LayerMask layers) {
  return Physics::OverlapSphere(position, radius, state->bufferHits, layers, Triggers::Ignore);
}

/// The squared distance to the body point, with every weapon already aiming at the actor counting as three
/// units more.
float AimScore(const Agent& actor, const Vector3& position) {
  // The two parts are added as squares: at distance 4 one aiming weapon gives 16 + 9 = 25, as if 5
  // away, and two give 16 + 36 = 52.
  const Vector3 offset = actor.BodyPosition() - position;
  const float aim = 3.f * static_cast<float>(actor.AimCount);
  return glm::dot(offset, offset) + aim * aim;
}

/// How close two reaches must be to count as the same.
float RadiusTolerance(float radius) { return std::max(1e-6f * std::abs(radius), 1e-5f); }

bool IsWithin(const SceneObject& object, const SceneObject& root) {
  for (const SceneObject* at = &object; at; at = at->Parent().Get())
    if (at == &root) return true;
  return false;
}

}  // namespace

int NextUniqueId() { return state->nextUniqueId++; }

// Unlike ApplyToStats, this adds maxHp as whole points, so 12.7 counts as 12, and it also grants
// experience. No level check follows here; the experience counts at the next CheckLevelUp.
void ApplySoulToStats(Agent& agent, const WeaponInfo& info) {
  agent.StatsInfo.maxHp += static_cast<int>(std::floor(info.maxHp));
  AddCommon(agent.StatsInfo, info);
  agent.Exp += info.exp;
}

// Adds on top of what is there, so applying the same record twice counts it twice.
void ApplyToStats(Agent& agent, const WeaponInfo& info) {
  agent.StatsInfo.maxHpPower += info.maxHp;
  AddCommon(agent.StatsInfo, info);
}

void ApplyToStats(Agent& agent, const WeaponLevelInfo& info) {
  agent.StatsInfo.maxHpPower += info.maxHp;
  AddCommon(agent.StatsInfo, info);
}

// Returns null if nothing overlaps, but an empty list if the filters reject all hits, so callers
// have to expect both. The list is shared and is overwritten by a later call. Dead actors are
// included, and an actor with several colliders on its object can appear more than once. A
// negative ignoreGroupId turns the group filter off.
const std::vector<Ref<Agent>>* FindTargetsWithinSphere(const Vector3& position, float dist,
                                                       LayerMask layerMasks,
                                                       const std::vector<std::string>* tags,
                                                       int ignoreGroupId, float minRadius) {
  const int count = Overlap(position, dist, layerMasks);
  if (count == 0) return nullptr;
  std::vector<Ref<Agent>>& found = state->cacheTargets;
  found.clear();
  for (int i = 0; i < count; ++i) {
    Collider* collider = state->bufferHits[i].Get();
    if (!collider || !collider->Object().IsActiveInHierarchy() || !HasTag(tags, collider->Object())) continue;
    Ref<Agent> actor = collider->Object().GetComponent<Agent>();
    if (!actor || (ignoreGroupId >= 0 && actor->GroupId == ignoreGroupId)) continue;
    if (minRadius <= glm::distance(actor->FeetPosition(), position)) found.push_back(actor);
  }
  return &found;
}

Ref<Agent> FindClosestetTarget(const Vector3& position, float maxDist, LayerMask layerMasks,
                               const std::vector<std::string>* tags, int ignoreGroupId,
                               const TargetHelper& helper) {
  const int count = Overlap(position, maxDist, layerMasks);
  // A helper may query again, so the hits are read out of the shared buffer first.
  const std::vector<Ref<Collider>> hits(state->bufferHits.begin(), state->bufferHits.begin() + count);
  Ref<Agent> best;
  // A squared distance, so an actor whose body point is more than about 316 units away is not
  // chosen even with a larger maxDist.
  float bestScore = 99999;
  for (const Ref<Collider>& collider : hits) {
    if (!collider || !collider->Object().IsActiveInHierarchy() || !HasTag(tags, collider->Object())) continue;
    Ref<Agent> actor = collider->Object().GetComponent<Agent>();
    if (!actor || !actor->IsAliving() || actor->GroupId == ignoreGroupId) continue;
    if (helper && !helper(*actor, best.Get())) continue;
    const Vector3 offset = actor->BodyPosition() - position;
    const float score = glm::dot(offset, offset);
    if (score < bestScore) {
      bestScore = score;
      best = actor;
    }
  }
  return best;
}

Ref<Agent> FindFarthestActor(const Vector3& position, float maxDist, LayerMask /*layerMasks*/,
                             const std::vector<std::string>* tags, int ignoreGroupId,
                             const TargetHelper& helper) {
  Ref<Agent> best;
  // Starting at 0 with a strict comparison means that an actor exactly at the position is not
  // chosen, and that the first of two equally far actors wins.
  float bestScore = 0;
  const float limit = maxDist * maxDist;
  for (Ref<Agent> actor : BatchPool<Agent>::All()) {
    if (!actor->Object().IsActiveInHierarchy() || !HasTag(tags, actor->Object())) continue;
    if (!actor->IsAliving() || actor->GroupId == ignoreGroupId) continue;
    if (helper && !helper(*actor, best.Get())) continue;
    const Vector3 offset = actor->BodyPosition() - position;
    const float score = glm::dot(offset, offset);
    if (score > bestScore && score <= limit) {
      bestScore = score;
      best = actor;
    }
  }
  return best;
}

Ref<Agent> FindClosestetActor(const Vector3& position, float maxDist, int ignoreGroupId) {
  Ref<Agent> best;
  float bestScore = 99999;
  const float limit = maxDist * maxDist;
  for (Ref<Agent> actor : BatchPool<Agent>::All()) {
    if (!actor->IsAliving() || actor->GroupId == ignoreGroupId) continue;
    // The limit applies to the score too, so actors already aimed at drop out sooner. With maxDist
    // 5, an actor 4 away passes with one weapon on it (25 <= 25) but not with two (52).
    const float score = AimScore(*actor, position);
    if (score <= limit && score < bestScore) {
      bestScore = score;
      best = actor;
    }
  }
  return best;
}

Ref<Agent> FindActorByAttackRadius(const Vector3& position, float maxDist, LayerMask /*layerMasks*/,
                                   const std::vector<std::string>* tags, int ignoreGroupId,
                                   const TargetHelper& helper) {
  Ref<Agent> best;
  float bestScore = 99999;
  const float limit = maxDist * maxDist;
  for (Ref<Agent> actor : BatchPool<Agent>::All()) {
    if (!actor->Object().IsActiveInHierarchy() || !HasTag(tags, actor->Object())) continue;
    if (!actor->IsAliving() || actor->GroupId == ignoreGroupId) continue;
    if (helper && !helper(*actor, best.Get())) continue;
    const float score = AimScore(*actor, position);
    if (score > limit) continue;
    // The longest attack reach wins first, whatever the distance. Among equal reaches a lower
    // score or fewer aiming weapons decides. The test for no best yet must come first, since the
    // rest reads from best.
    const bool better =
        !best || actor->AttackMaxRadius > best->AttackMaxRadius + RadiusTolerance(best->AttackMaxRadius);
    const bool asFar = best && std::abs(actor->AttackMaxRadius - best->AttackMaxRadius) <=
                                   RadiusTolerance(best->AttackMaxRadius);
    if (better || (asFar && (score < bestScore || actor->AimCount < best->AimCount))) {
      bestScore = score;
      best = actor;
    }
  }
  return best;
}

std::vector<Ref<Agent>> FindTargetsWithinBox(const Vector3& forward, const Vector3& position, float width,
                                             float height, float front, LayerMask layerMasks,
                                             const std::vector<std::string>* tags, int ignoreGroupId) {
  const Quaternion facing = LookRotation(forward);
  // position is the middle of the box's near face, so the centre lies half the depth ahead: a
  // front of 6 reaches from 0 to 6 along forward. Width and height extend half to each side.
  const Vector3 center = position + facing * Vector3(0, 0, front * 0.5f);
  const int count = Physics::OverlapBox(center, Vector3(width, height, front) * 0.5f, facing,
                                        state->bufferHits, layerMasks, Triggers::Ignore);
  std::vector<Ref<Agent>> found;
  for (int i = 0; i < count; ++i) {
    Collider* collider = state->bufferHits[i].Get();
    if (!collider || !collider->Object().IsActiveInHierarchy() || !HasTag(tags, collider->Object())) continue;
    Ref<Agent> actor = collider->Object().GetComponent<Agent>();
    if (!actor || !actor->IsAliving() || (ignoreGroupId >= 0 && actor->GroupId == ignoreGroupId)) continue;
    // An actor can be hit through several colliders but is listed once.
    if (std::ranges::find(found, actor) == found.end()) found.push_back(actor);
  }
  return found;
}

// lessAngle is written on every path: the measured angle on success, the given limit otherwise.
// Since an equal angle fails, a caller can feed the result back as the next limit and end up with
// the actor nearest to the forward direction.
bool CheckTargetInAngleDistance(const Agent* actor, const Vector3& position, const Vector3& forward,
                                float distance, float angle, bool checkRayCast, float& lessAngle) {
  lessAngle = angle;
  if (!actor) return false;
  const Vector3 body = actor->BodyPosition();
  const float measured = Angle(forward, body - position);
  if (measured >= angle || glm::distance(position, body) > distance) return false;
  if (checkRayCast) {
    const RaycastHit hit = Physics::Linecast(position, body, Layers->FireObjectsLayerMasks);
    // A hit on the actor itself or on one of its child objects does not block the view.
    if (hit && !IsWithin(*hit.Object(), actor->Object())) return false;
  }
  lessAngle = measured;
  return true;
}

// The gap between the two bodies, negative when they overlap: 3 apart with radii 1 and 0.5 gives
// 1.5, 1 apart gives -0.5.
float GetTargetRealDistance(const Agent& agent, const Agent& target) {
  return glm::distance(agent.BodyPosition(), target.BodyPosition()) - agent.BodyRadius - target.BodyRadius;
}

// Copies the hits out of the shared buffer, so the result outlasts the next query.
std::vector<Ref<Collider>> OverlapSolid(const Vector3& position, float radius, LayerMask layers) {
  const int count = Overlap(position, radius, layers);
  return {state->bufferHits.begin(), state->bufferHits.begin() + count};
}

}  // namespace drevomil::AgentUtils
