/// Binds an effect to an effect point of an actor: shown after a delay, and with `Attach` following the
/// point and vanishing with it.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace drevomil {

class Schema;

class EffectHandler : public Component {
 public:
  static void Describe(Schema& schema);

  /// Seconds of scaled time between binding and showing.
  float Delay = 0;
  std::string EP = "ef_00";
  /// Seconds after which the spawner returns the effect; 0 or less keeps it.
  float Life = 3;
  bool Attach = false;
  bool FaceToCamera = false;
  /// Keeps its own rotation rather than the point's.
  bool upwards = false;

  void Init(Ref<SceneObject> point);
  void DespawnNow();

 protected:
  void LateUpdate() override;

 private:
  void Follow(SceneObject& point);

  Ref<SceneObject> cacheEP;
  bool bound = false;
};

}  // namespace drevomil
