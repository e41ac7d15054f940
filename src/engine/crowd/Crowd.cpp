/*
 * Runs avoidance steps on jobs, over a copy of the crowd. Schedule finishes the step before, drops
 * removed members, hands the agents and any changed obstacles to the solver and queues its work;
 * Complete waits and writes the results back. Results are matched to `members_` by index, so while
 * a step is pending members may be added at the end but not erased. The solver's data belongs to
 * the jobs until `step_` is complete.
 */
#include "engine/crowd/Crowd.h"

#include "engine/Log.h"
#include "engine/crowd/CrowdSolver.h"

namespace drevomil {
namespace {

constexpr int kAgentsPerBatch = 64;

Vector2 OnGround(const Vector3& v) { return {v.x, v.z}; }

/// One bad number must not spread from neighbour to neighbour.
Vector2 SoundVelocity(const Vector3& v) { return std::isfinite(v.x + v.z) ? OnGround(v) : Vector2(0); }

}  // namespace

struct Crowd::Member : CrowdAgent {
  /// Null once removed.
  const Crowd* crowd = nullptr;
  // The solver's result from the last step, which limits how far it looks in the next; infinity
  // sets no limit.
  float sight = INFINITY;
};

Crowd::Crowd() : Crowd(*Jobs) {}

Crowd::Crowd(JobPool& jobs) : jobs_(jobs), solver_(std::make_unique<CrowdSolver>()) {}

Crowd::~Crowd() {
  // The jobs hold a bare pointer to the solver, so they must end before it is destroyed.
  Log::Guard("Crowd", [this] { step_.Complete(); });
  // Callers may keep their agents longer than the crowd, and must not be left with a dangling
  // pointer.
  for (const auto& member : members_) member->crowd = nullptr;
}

std::shared_ptr<CrowdAgent> Crowd::AddAgent(const CrowdAgent& agent) {
  ++agentCount_;
  return members_.emplace_back(std::make_shared<Member>(Member{agent, this}));
}

void Crowd::RemoveAgent(const std::shared_ptr<CrowdAgent>& agent) {
  auto* member = static_cast<Member*>(agent.get());
  // A second removal stops here, so the count drops only once.
  if (!member || member->crowd != this) return;
  member->crowd = nullptr;
  --agentCount_;
}

CrowdObstacle Crowd::AddObstacle(std::span<const Vector3> outline) {
  // Counting up first starts the ids at 1, so none equals `None`.
  Obstacle obstacle{static_cast<CrowdObstacle>(++lastObstacleId_)};
  for (const Vector3& point : outline) obstacle.outline.push_back(OnGround(point));
  obstaclesChanged_ = true;
  return obstacles_.emplace_back(std::move(obstacle)).id;
}

void Crowd::RemoveObstacle(CrowdObstacle obstacle) {
  if (std::erase_if(obstacles_, [&](const Obstacle& held) { return held.id == obstacle; }) > 0) {
    obstaclesChanged_ = true;
  }
}

void Crowd::HandOverObstacles() {
  solver_->obstacles.clear();
  for (const Obstacle& obstacle : obstacles_) solver_->obstacles.emplace_back(obstacle.outline);
  obstaclesChanged_ = false;
}

void Crowd::HandOverAgents() {
  solver_->discs.resize(members_.size());
  solver_->movers.resize(members_.size());
  for (std::size_t i = 0; i < members_.size(); ++i) {
    const Member& agent = *members_[i];
    solver_->discs[i] = {OnGround(agent.position), std::max(0.f, agent.radius)};
    solver_->movers[i] = {.velocity = agent.navigationEnabled ? SoundVelocity(agent.velocity) : Vector2(0),
                          .preferredVelocity = SoundVelocity(agent.preferredVelocity),
                          .maxSpeed = std::max(0.f, agent.maxSpeed),
                          .obstacleRadius = agent.obstacleRadius,
                          .timeHorizon = agent.timeHorizon,
                          .sight = agent.sight,
                          .navigates = agent.navigationEnabled && agent.maxSpeed > 0};
  }
}

void Crowd::Schedule(float seconds) {
  Complete();
  if (agentCount_ < std::ssize(members_)) std::erase_if(members_, [](const auto& m) { return !m->crowd; });
  // Written this way round, the test also turns away NaN.
  if (!(seconds > 0) || members_.empty()) return;

  if (obstaclesChanged_) HandOverObstacles();
  HandOverAgents();
  CrowdSolver* solver = solver_.get();
  solver->seconds = seconds;
  steppingCount_ = agentCount_;
  const JobHandle prepared = jobs_.Schedule([solver] { solver->Prepare(); });
  const auto solve = [solver](int begin, int end) { solver->Solve(begin, end); };
  // Solving waits for `prepared`, since it reads the grid and fills the results that Prepare sets
  // up.
  step_ = jobs_.ScheduleRanges(steppingCount_, kAgentsPerBatch, solve, prepared);
}

void Crowd::Complete() {
  // Zeroed, so that completing twice moves nobody twice. Agents added since Schedule lie beyond
  // this count.
  const int count = std::exchange(steppingCount_, 0);
  step_.Complete();
  for (int i = 0; i < count; ++i) {
    Member& agent = *members_[i];
    if (!agent.crowd) continue;
    const CrowdSolver::Result& result = solver_->results[i];
    // An exact comparison: the solver holds a copy of the position, so any difference means that
    // the agent was moved meanwhile.
    if (agent.navigationEnabled && OnGround(agent.position) == solver_->discs[i].centre) {
      agent.velocity = {result.velocity.x, 0, result.velocity.y};
      agent.position += agent.velocity * solver_->seconds;
      agent.sight = result.sight;
    } else {
      agent.velocity = kZero;
      // A sight measured elsewhere says nothing about the new place.
      agent.sight = INFINITY;
    }
  }
}

}  // namespace drevomil
