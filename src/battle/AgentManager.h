/// Steers every enemy straight at the hero through the crowd's avoidance, and slides knocked-back actors
/// with a batch of ray tests. Lives on the battle's spawner object.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/containers/IntDictionary.h"
#include "engine/crowd/Crowd.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Agent;

class AgentManager : public Component {
 public:
  static void Describe(Schema& schema);
  static Ref<AgentManager> Instance();

  static constexpr float kTimeHorizon = 5;
  static constexpr float kSteerBlend = 15;
  static constexpr float kKnockbackDamping = 10;

  /// Registered at the start of the next step.
  void AddAgent(Ref<Agent> agent);
  /// False when the manager is gone, or the actor was still waiting to join (it then never joins).
  bool RemoveAgent(Ref<Agent> agent);
  /// Leaves the crowd; the actor stays registered.
  void RemoveORCAAgent(Agent& agent);
  CrowdObstacle AddObstacle(std::span<const Vector3> positions);
  void RemoveObstacle(CrowdObstacle obstacle);

  int RegisteredCount() const { return dictAgents_.Amount(); }
  Crowd& Simulation() { return crowd_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ApplyPending();
  void SteerAndCollect();
  void Knockback(std::span<const Ref<Agent>> actors);

  IntDictionary<Ref<Agent>> dictAgents_{32};
  std::vector<Ref<Agent>> addedAgents_;
  std::vector<Ref<Agent>> removedAgents_;
  std::vector<Ref<Agent>> knockbackAgents_;
  Crowd crowd_;
  bool destroyed_ = false;
};

}  // namespace drevomil
