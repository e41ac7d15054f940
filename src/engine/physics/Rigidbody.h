/// Hands an object's movement over to the simulation.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

enum class ForceMode {
  Force,           ///< Acts through the next physics step.
  Acceleration,    ///< The same, whatever the mass.
  Impulse,         ///< Acts at once.
  VelocityChange,  ///< The same, whatever the mass.
};

/// Its shape is the solid colliders of its object, and of the descendants that have no body of their own.
/// Moving the object puts the body there. A kinematic body is moved only that way, takes no forces and
/// costs nothing.
///
/// Authored fields: `mass`, `drag`, `angularDrag`, `useGravity`, `isKinematic`.
class Rigidbody final : public Component {
 public:
  static void Describe(Schema& schema);

  bool IsKinematic() const { return isKinematic_; }
  /// Becoming kinematic, like being switched off, stops the body.
  void SetKinematic(bool isKinematic);
  float Mass() const { return mass_; }
  /// True while it has come to rest, and is left out of the simulation until something disturbs it.
  bool IsSleeping() const { return sleeping_; }
  void WakeUp() { disturbed_ = true; }

  const Vector3& Velocity() const { return velocity_; }
  void SetVelocity(const Vector3& velocity);
  /// Radians a second, about the world's axes.
  const Vector3& AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const Vector3& velocity);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  /// About the object's own axes.
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  /// Pushes away from `center`, fading to nothing at `radius` (0 for no fading). `lift` has the blast seem
  /// to come from that much lower.
  void AddExplosionForce(float force, const Vector3& center, float radius, float lift = 0,
                         ForceMode mode = ForceMode::Force);

 private:
  friend class SimulatedBody;

  /// What the next step has to apply. Pushes at a point are counted about the object's origin, which is
  /// the body's centre of mass.
  struct Pushes {
    Vector3 velocityChange{0};
    /// Radians a second, whatever the body's inertia.
    Vector3 spinChange{0};
    Vector3 angularImpulse{0};
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void Validate() const override;
  void Stop();
  Vector3 ToImpulse(const Vector3& force, ForceMode mode) const;

  float mass_ = 1;
  /// Shares of the speed that are lost in a second.
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;

  Vector3 velocity_{0};
  Vector3 angularVelocity_{0};
  Pushes pushes_;
  bool sleeping_ = false;
  bool disturbed_ = false;
  bool simulated_ = false;
  /// Something other than the simulation has moved the object since the last step.
  bool movedByScene_ = false;
};

}  // namespace drevomil
