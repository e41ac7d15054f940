/// One step of a crowd, on its own copy of the agents. Each agent's result depends only on the state before
/// the step, so the agents can be solved in any order and on any thread.
#pragma once

#include <vector>

#include "engine/crowd/Avoidance.h"
#include "engine/crowd/NeighbourGrid.h"
#include "engine/crowd/Walls.h"

namespace drevomil {

class CrowdSolver {
 public:
  struct Mover {
    Vector2 velocity;
    Vector2 preferredVelocity;
    float maxSpeed = 0;
    float obstacleRadius = 0;
    float timeHorizon = 0;
    /// The last step's `Result::sight`.
    float sight = 0;
    bool navigates = false;
  };
  struct Result {
    Vector2 velocity;
    /// How far from its rim the agent had best look for neighbours next time.
    float sight = 0;
  };

  void Prepare();
  /// Solves a range of the agents, taken in an order of the solver's own. `Prepare` comes first.
  void Solve(int begin, int end);

  float seconds = 0;
  std::vector<Walls> obstacles;
  // One entry an agent.
  std::vector<Disc> discs;
  std::vector<Mover> movers;
  std::vector<Result> results;

 private:
  WallProbe ProbeAt(int slot) const;
  std::vector<const Walls*> ObstaclesNear(int begin, int end) const;
  Result SolveAgent(int slot, std::span<const Walls* const> nearObstacles) const;
  HalfPlane Avoid(int slot, int otherSlot) const;

  NeighbourGrid grid_;
  /// By the grid's slots, which keeps neighbours close in memory.
  std::vector<Mover> sorted_;
};

}  // namespace drevomil
