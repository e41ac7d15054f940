/// A bone or hit box of an actor. It lives on the body-part layer, so that what tests for body parts (the
/// dead zones) finds it, and leads back to its actor through `Owner`.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Agent;
class Rigidbody;

/// Authored field: `Owner`.
class BodyPart : public Component {
 public:
  static void Describe(Schema& schema);

  /// Remembers the bone's resting turn.
  void Init() { Rotation = Object().LocalRotation(); }
  /// From the owner's position to the bone's; zero without an owner.
  Vector3 Offset() const;

  Ref<Agent> Owner;
  Ref<class Rigidbody> Rigidbody;
  /// Effects attached to the bone. They go back to the pool with it rather than with its object.
  std::vector<Ref<SceneObject>> effects;
  bool isHead = false;
  Quaternion Rotation{1, 0, 0, 0};

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace drevomil
