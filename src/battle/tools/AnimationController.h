/// Makes a physics joint follow the local rotation of an animated transform: the limb of an active ragdoll
/// turns as its animated twin does, while the simulation still pushes it about.
#pragma once

#include "engine/physics/ConfigurableJoint.h"
#include "engine/scene/Component.h"

namespace drevomil {

class AnimationController : public Component {
 public:
  static void Describe(Schema& schema);

  /// A joint's drive turns its body the other way round from its target; set this to follow the target.
  bool invertRotation = false;
  Ref<ConfigurableJoint> thisJoint;
  Ref<SceneObject> animationTarget;
  /// Undoes the target's pose at the start, so that the joint is driven by how far it has turned since.
  Quaternion Rotation = kNoRotation;
  Ref<Rigidbody> rigidbody;

 private:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void Validate() const override;
};

}  // namespace drevomil
