/// A framing component of the camera rig that would fit a list of actors into view. No list is given to it
/// yet, so it never moves the camera; it only remembers its camera's angles and hears the battle's start.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace drevomil {

class Agent;
class Schema;

class CameraMultiTarget : public Component {
 public:
  static void Describe(Schema& schema);

  std::vector<Ref<Agent>> targets;
  /// Seconds after the battle's start before framing would begin.
  float startDelay = 1;

  const Vector3& InitialAngles() const { return initialAngles; }

 protected:
  void Awake() override;

 private:
  void OnBattleStart();
  void OnBattleStop() {}

  Vector3 initialAngles{0};
  float framingFrom = 0;
};

}  // namespace drevomil
