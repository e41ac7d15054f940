/// A ground marker of an area weapon: it circles its actor, and the weapon aims inside its disc. The
/// markers of all weapons share one even spread around their owners.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

class Agent;

class BulletTargetArea : public Component {
 public:
  /// Enabled markers of all weapons.
  static int& arenaCount();

  void Init(Ref<Agent> origin, float speed, const Vector3& offset, float radius);
  /// All markers of a weapon turn the same way from now on.
  void OnInfoChanged(float speed, const Vector3& offset);
  void FadeIn() {}
  void FadeOut() {}
  float AreaRadius() const { return areaRadius; }
  float Speed() const { return speed; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float areaRadius = 0;
  Ref<Agent> origin;
  Vector3 offset{0};
  /// Degrees a second.
  float speed = 0;
  float angle = 0;
  int areaIdx = 0;
};

}  // namespace drevomil
