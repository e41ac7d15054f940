/*
 * Collects what the scene asks of a body until the simulation takes it up. Forces of every mode
 * are turned into pending changes, setting a velocity replaces it at once, and both mark the body
 * as disturbed. These calls do nothing while the body is not simulated. Enabling, disabling and
 * the kinematic switch decide whether the simulation holds the body, and leaving it clears all
 * motion.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/Time.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Schema.h"
#include "engine/physics/Simulation.h"

namespace drevomil {

void Rigidbody::Describe(Schema& schema) {
  schema.Field("mass", &Rigidbody::mass_)
      .Field("drag", &Rigidbody::drag_)
      .Field("angularDrag", &Rigidbody::angularDrag_)
      .Field("useGravity", &Rigidbody::useGravity_)
      .Field("isKinematic", &Rigidbody::isKinematic_);
}

void Rigidbody::SetKinematic(bool isKinematic) {
  // The new value is stored even while the component is off, and `OnEnable` acts on it later.
  if (std::exchange(isKinematic_, isKinematic) == isKinematic || !IsActiveAndEnabled()) return;
  if (isKinematic) {
    simulation->Remove(*this);
    Stop();
  } else {
    simulation->Add(*this);
  }
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  if (!simulated_) return;
  velocity_ = velocity;
  disturbed_ = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  if (!simulated_) return;
  angularVelocity_ = velocity;
  disturbed_ = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!simulated_) return;
  // `Validate` demands a mass above 0, which this division relies on.
  pushes_.velocityChange += ToImpulse(force, mode) / mass_;
  disturbed_ = true;
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (!simulated_) return;
  const Vector3 impulse = ToImpulse(force, mode);
  pushes_.velocityChange += impulse / mass_;
  // The lever runs from the object's origin, so a push through the origin adds no spin. A lever of
  // (1, 0, 0) with an impulse of (0, 0, 2) adds (0, -2, 0).
  pushes_.angularImpulse += cross(position - Object().Position(), impulse);
  disturbed_ = true;
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!simulated_) return;
  // The first two modes are kept apart from the last two because only an angular impulse still
  // depends on the body's inertia.
  switch (mode) {
    case ForceMode::Force:
      pushes_.angularImpulse += torque * Time::kFixedStep;
      break;
    case ForceMode::Impulse:
      pushes_.angularImpulse += torque;
      break;
    case ForceMode::Acceleration:
      pushes_.spinChange += torque * Time::kFixedStep;
      break;
    case ForceMode::VelocityChange:
      pushes_.spinChange += torque;
      break;
  }
  disturbed_ = true;
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
  AddTorque(Object().Rotation() * torque, mode);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& center, float radius, float lift,
                                  ForceMode mode) {
  if (!simulated_) return;
  const Vector3 position = Object().Position();
  const float distance = Distance(position, center);
  if (radius > 0 && distance > radius) return;
  // At distance 3 of a radius of 4, a quarter of the force is left.
  const float share = radius > 0 ? 1 - distance / radius : 1;
  // `lift` changes only the direction; the fading was measured from the real centre.
  AddForce(Normalized(position - (center - kUp * lift)) * (force * share), mode);
}

// Brings each mode to an impulse, which the callers divide by the mass. A velocity change of 3 at
// mass 2 becomes 6 here and 3 again there.
Vector3 Rigidbody::ToImpulse(const Vector3& force, ForceMode mode) const {
  switch (mode) {
    case ForceMode::Force:
      return force * Time::kFixedStep;
    case ForceMode::Acceleration:
      return force * (Time::kFixedStep * mass_);
    case ForceMode::Impulse:
      return force;
    case ForceMode::VelocityChange:
      return force * mass_;
  }
  return kZero;
}

void Rigidbody::OnEnable() {
  WatchMovement();
  if (!isKinematic_) simulation->Add(*this);
}

void Rigidbody::OnDisable() {
  if (simulated_) simulation->Remove(*this);
  Stop();
}

void Rigidbody::OnMoved() {
  // The simulation moves objects too, and its own placing must not pass for a move by the scene.
  if (simulated_ && !simulation->IsPlacingBodies()) movedByScene_ = true;
}

void Rigidbody::Stop() {
  velocity_ = angularVelocity_ = kZero;
  // Pushes left here would act when the body is next simulated.
  pushes_ = {};
  sleeping_ = disturbed_ = movedByScene_ = false;
}

void Rigidbody::Validate() const {
  if (!(mass_ > 0)) throw ContentError("mass must be above 0");
  if (!(drag_ >= 0) || !(angularDrag_ >= 0)) throw ContentError("drag cannot be negative");
}

}  // namespace drevomil
