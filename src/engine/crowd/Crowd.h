/// Local avoidance on the ground (the XZ plane): agents go as nearly the way they want as they can
/// without running into each other or into obstacles.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/jobs/Jobs.h"
#include "engine/math/Math.h"

namespace drevomil {

class CrowdSolver;

/// One member of a crowd. Its fields may be read and written at any time, even while a step runs and
/// after the crowd is gone.
struct CrowdAgent {
  /// A step leaves the height as it is.
  Vector3 position;
  Vector3 preferredVelocity;
  /// What the last step solved.
  Vector3 velocity;
  float maxSpeed = 1;
  /// Kept clear of other agents.
  float radius = 0.5f;
  /// Kept clear of obstacles.
  float obstacleRadius = 0.5f;
  /// How many seconds ahead it looks for other agents.
  float timeHorizon = 5;
  /// While off, the agent stands where it is put and the others go around it.
  bool navigationEnabled = true;
};

/// Names an obstacle of one crowd.
enum class CrowdObstacle { None };

/// A step works on a copy of the crowd, so anything may change between `Schedule` and `Complete`. Its
/// result does not depend on the number of threads.
class Crowd {
 public:
  /// On the run's job pool.
  Crowd();
  explicit Crowd(JobPool& jobs);
  ~Crowd();

  std::shared_ptr<CrowdAgent> AddAgent(const CrowdAgent& agent);
  /// Takes what `AddAgent` gave. Does nothing for null, or for an agent that is no longer in the crowd.
  void RemoveAgent(const std::shared_ptr<CrowdAgent>& agent);
  int AgentCount() const { return agentCount_; }

  /// A solid polygon, wound either way. An agent that finds itself inside is free to walk out.
  CrowdObstacle AddObstacle(std::span<const Vector3> outline);
  void RemoveObstacle(CrowdObstacle obstacle);
  int ObstacleCount() const { return static_cast<int>(obstacles_.size()); }

  /// Starts a step, after completing the one before. Nothing moves in a step without time.
  void Schedule(float seconds);
  /// Waits for the scheduled step, if any, and gives the agents their new positions and velocities. An
  /// agent that was moved or lost its navigation meanwhile stays where it is.
  void Complete();

 private:
  struct Member;
  struct Obstacle {
    CrowdObstacle id;
    std::vector<Vector2> outline;
  };

  void HandOverObstacles();
  void HandOverAgents();

  JobPool& jobs_;
  std::unique_ptr<CrowdSolver> solver_;
  /// Removed ones keep their place until the next step starts.
  std::vector<std::shared_ptr<Member>> members_;
  std::vector<Obstacle> obstacles_;
  JobHandle step_;
  int steppingCount_ = 0;
  int agentCount_ = 0;
  int lastObstacleId_ = 0;
  bool obstaclesChanged_ = false;
};

}  // namespace drevomil
