/// The moving part of physics: bodies, joints and contacts, stepped once a physics step after
/// `FixedUpdate`. Bodies that are not kinematic are simulated, and only the colliders near an awake one
/// take part with them. Triggers are found on the collider grid, so they need no body.
#pragma once

#include <memory>

#include "engine/PerRun.h"

namespace drevomil {

class Collider;
class ConfigurableJoint;
class Rigidbody;

class Simulation {
 public:
  /// Joins the frame's physics steps.
  Simulation();
  ~Simulation();
  Simulation(const Simulation&) = delete;

  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(ConfigurableJoint& joint);
  void Remove(ConfigurableJoint& joint);
  /// The two may have begun, or ceased, to ignore each other.
  void Refilter(Collider& first, Collider& second);
  /// The collider has left the scene: what it touched is forgotten, so that it enters anew when it is back.
  void Forget(const Collider& collider);
  /// True while bodies are put where the simulation has moved them.
  bool IsPlacingBodies() const;

  void Step();

 private:
  friend class SimulatedBody;
  struct World;
  std::unique_ptr<World> world_;
};

inline constexpr PerRun<Simulation> simulation;

}  // namespace drevomil
