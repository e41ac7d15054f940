/// A crowd at its hardest: a disc of agents of radius 0.5, all pressing on the origin.
#pragma once

#include <memory>
#include <vector>

#include "engine/crowd/Crowd.h"

namespace drevomil {

struct PressingCrowd {
  static constexpr float kSpeed = 2;
  static constexpr float kStepSeconds = 1 / 60.f;

  /// Laid out like the seeds of a sunflower, about 1.3 apart.
  PressingCrowd(JobPool& jobs, int count) : crowd(jobs) {
    for (int i = 0; i < count; ++i) {
      const float distance = 0.7f * std::sqrt(i + 4.f);
      const float angle = 2.39996f * i;
      const Vector3 position(distance * std::cos(angle), 0, distance * std::sin(angle));
      agents.push_back(crowd.AddAgent({.position = position, .maxSpeed = kSpeed}));
    }
  }

  void Step() {
    for (const auto& agent : agents) {
      agent->preferredVelocity = agent->position * (-kSpeed / std::max(0.2f, Length(agent->position)));
    }
    crowd.Schedule(kStepSeconds);
    crowd.Complete();
  }

  /// The mean distance from an agent to its nearest neighbour.
  float MeanSpacing() const {
    float sum = 0;
    for (const auto& agent : agents) {
      float nearest = INFINITY;
      for (const auto& other : agents) {
        if (other != agent) nearest = std::min(nearest, Distance(agent->position, other->position));
      }
      sum += nearest;
    }
    return sum / static_cast<float>(agents.size());
  }

  Crowd crowd;
  std::vector<std::shared_ptr<CrowdAgent>> agents;
};

}  // namespace drevomil
