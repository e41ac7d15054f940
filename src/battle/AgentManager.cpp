/*
 * Moves the registered actors once per frame, with navigationEnabled deciding how: actors that
 * have it follow the crowd, and enemies without it slide along their knock-back velocity unless
 * frozen. Joining and leaving go through two queues that Update empties first, even while the
 * world is suspended. Update then completes the crowd step scheduled earlier, copies its positions
 * and velocities into the scene, sets new preferred velocities and schedules the next step, so the
 * scene trails the simulation by one step. Actors hold handles into the crowd, which are cleared
 * when they leave it or when the manager is destroyed.
 */
#include "battle/AgentManager.h"

#include <algorithm>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "core/GameHelper.h"
#include "core/Layers.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/assets/Schema.h"
#include "engine/physics/Physics.h"

namespace drevomil {
namespace {

struct Published {
  Ref<AgentManager> instance;
};
constexpr PerRun<Published> published;

inline constexpr float kArrivedDistance = 0.2f;
// Compared with a squared speed, so actors slower than about 0.22 units per second keep their
// facing.
inline constexpr float kTurnVelocitySqr = 0.05f;
inline constexpr float kKnockbackRest = 0.01f;

}  // namespace

void AgentManager::Describe(Schema&) {}

Ref<AgentManager> AgentManager::Instance() { return published.Exists() ? published->instance : nullptr; }

void AgentManager::Awake() {
  published->instance = this;
  destroyed_ = false;
}

// The running crowd step is finished before anything is taken apart. Actors may outlive the
// manager, so their handles are cleared, and destroyed_ turns later removal calls into no-ops.
void AgentManager::OnDestroy() {
  destroyed_ = true;
  crowd_.Complete();
  for (Ref<Agent> actor : dictAgents_) {
    if (actor) actor->ORCAAgent = nullptr;
  }
}

void AgentManager::AddAgent(Ref<Agent> agent) {
  if (agent) addedAgents_.push_back(agent);
}

bool AgentManager::RemoveAgent(Ref<Agent> agent) {
  if (destroyed_ || !agent) return false;
  auto waiting =
      std::ranges::find_if(addedAgents_, [&](const Ref<Agent>& a) { return a.Get() == agent.Get(); });
  if (waiting != addedAgents_.end()) {
    // Only the waiting entry is dropped. If the same actor was queued for removal earlier, that
    // removal is still applied.
    addedAgents_.erase(waiting);
    return false;
  }
  removedAgents_.push_back(agent);
  return true;
}

void AgentManager::RemoveORCAAgent(Agent& agent) {
  if (destroyed_) return;
  crowd_.RemoveAgent(agent.ORCAAgent);
  agent.ORCAAgent = nullptr;
}

CrowdObstacle AgentManager::AddObstacle(std::span<const Vector3> positions) {
  // The crowd takes either winding, so the outline goes in as it is.
  return crowd_.AddObstacle(positions);
}

void AgentManager::RemoveObstacle(CrowdObstacle obstacle) {
  if (!destroyed_) crowd_.RemoveObstacle(obstacle);
}

void AgentManager::ApplyPending() {
  // Removals first: a pooled enemy culled and spawned again in one frame leaves its old agent and takes a
  // new one, so that every living enemy has exactly one.
  for (const Ref<Agent>& actor : removedAgents_) {
    // An index below 0 marks an actor that is not registered, so a second removal entry for the
    // same actor is skipped.
    if (!actor || actor->ArrayIndex < 0) continue;
    dictAgents_.Remove(actor->ArrayIndex);
    actor->ArrayIndex = -1;
    RemoveORCAAgent(*actor);
  }
  removedAgents_.clear();
  for (const Ref<Agent>& actor : addedAgents_) {
    if (!actor) continue;
    // An actor added while still registered first gives up its old entry and crowd agent, so it is
    // held once.
    if (actor->ArrayIndex >= 0) dictAgents_.Remove(actor->ArrayIndex);
    RemoveORCAAgent(*actor);
    actor->ArrayIndex = dictAgents_.Add(actor);
    CrowdAgent agent;
    agent.position = actor->FeetPosition();
    agent.maxSpeed = actor->Speed();
    agent.radius = actor->BodyRadius;
    agent.obstacleRadius = actor->BodyRadius;
    agent.timeHorizon = kTimeHorizon;
    // The hero joins with navigation off, so he is not steered; SteerAndCollect also keeps him out
    // of the knock-back pass.
    agent.navigationEnabled = !actor->IsPlayer();
    actor->ORCAAgent = crowd_.AddAgent(agent);
  }
  addedAgents_.clear();
}

void AgentManager::Update() {
  ApplyPending();
  Ref<GameWorld> world = GameWorld::Instance();
  if ((world && world->IsSuspended) || dictAgents_.Amount() == 0) return;
  // The step must be complete before SteerAndCollect reads its results and writes the agents' next
  // wishes.
  crowd_.Complete();
  SteerAndCollect();
  crowd_.Schedule(GameHelper::deltaTime());
}

void AgentManager::SteerAndCollect() {
  Ref<GameWorld> world = GameWorld::Instance();
  Ref<Agent> hero = world ? world->CurrentPlayer : nullptr;
  const Vector3 target = hero ? hero->FeetPosition() : Vector3(0);
  const float dt = GameHelper::deltaTime();
  knockbackAgents_.clear();
  // A knock-back may push another actor; a snapshot keeps the walk steady.
  std::vector<Ref<Agent>> actors;
  for (Ref<Agent> actor : dictAgents_) actors.push_back(actor);
  for (const Ref<Agent>& actor : actors) {
    if (!actor || actor->IsDestroyed) continue;
    CrowdAgent* agent = actor->ORCAAgent.get();
    if (agent && agent->navigationEnabled) {
      if (!actor->IsAliving()) {
        if (!actor->IsIgnoreKnockback) actor->ToKnockback(-actor->Forward());
        Log::Warning("agent does not stop navigation after death!");
        continue;
      }
      const Vector3 toHero = target - actor->FeetPosition();
      // Stopping within kArrivedDistance also avoids normalizing a vector of zero length.
      agent->preferredVelocity =
          glm::length(toHero) > kArrivedDistance ? Normalized(toHero) * actor->Speed() : Vector3(0);
      agent->maxSpeed = actor->Speed();
      // Covers only part of the way to the simulated position, which smooths the motion: at a dt
      // of 0.02 the share is 0.02 * 15 = 0.3.
      const Vector3 moved = Lerp(actor->Object().Position(), agent->position, dt * kSteerBlend);
      actor->Object().SetPosition(moved);
      if (glm::dot(agent->velocity, agent->velocity) > kTurnVelocitySqr) {
        actor->Object().SetRotation(Slerp(actor->Object().Rotation(), LookRotation(agent->velocity),
                                          std::clamp(dt * kSteerBlend, 0.f, 1.f)));
      }
    } else if (!actor->IsPlayer() && actor->freezeDuration <= 0) {
      knockbackAgents_.push_back(actor);
    }
  }
  if (!knockbackAgents_.empty()) Knockback(knockbackAgents_);
}

// Works in three passes: plan the steps of all actors, cast their rays in one batch, then apply
// the results. The rays are no longer than the step, so they find just what would be reached in
// this frame.
void AgentManager::Knockback(std::span<const Ref<Agent>> actors) {
  const float dt = GameHelper::deltaTime();
  const std::size_t n = actors.size();
  std::vector<Vector3> velocities(n), positions(n);
  std::vector<RaycastCommand> rays(n);
  std::vector<RaycastHit> hits(n);
  for (std::size_t i = 0; i < n; ++i) {
    velocities[i] = actors[i]->KnockbackVelocity;
    positions[i] = actors[i]->FeetPosition();
    const Vector3 step = velocities[i] * dt;
    rays[i] = {positions[i], velocities[i], glm::length(step), Layers->CharacterLayerMask, Triggers::Ignore};
    positions[i] += step;
    // At a dt of 0.02 the share is 0.2, so 80% of the velocity is left for the next frame.
    velocities[i] = Lerp(velocities[i], Vector3(0), dt * kKnockbackDamping);
  }
  Physics::RaycastBatch(rays, hits);
  for (std::size_t i = 0; i < n; ++i) {
    const Ref<Agent>& actor = actors[i];
    if (!actor) continue;
    Ref<Agent> other = hits[i] ? hits[i].Object()->GetComponent<Agent>() : nullptr;
    if (other && other.Get() != actor.Get() && other->StatsInfo.moveSpeed > 0) {
      // The actor that was hit gets half of the velocity and the pusher keeps a quarter: 4 becomes
      // 2 and 1. The pusher also gives up its step and stays where it is.
      velocities[i] *= 0.5f;
      if (!other->IsIgnoreKnockback) other->ToKnockback(velocities[i]);
      velocities[i] *= 0.5f;
      positions[i] = actor->FeetPosition();
    }
    actor->KnockbackVelocity = velocities[i];
    actor->Object().SetPosition(positions[i]);
    // Keeps the crowd agent with the actor; otherwise steering would pull the actor back to the
    // old place once navigation resumes.
    if (actor->ORCAAgent) actor->ORCAAgent->position = positions[i];
    if (glm::length(actor->KnockbackVelocity) <= kKnockbackRest && actor->IsAliving()) actor->ToNavigation();
  }
}

}  // namespace drevomil
