/// Makes demonstration targets that jump between places: an instance of its template with a
/// `DemoTargetMover` added.
#pragma once

#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"

namespace drevomil {

class ExampleGameController : public Component {
 public:
  static void Describe(Schema& schema);

  /// The new target's object.
  Ref<SceneObject> CreateTarget();

  Prefab targetPrefab;

 private:
  void Start() override;
  Routine WaitAFrame();
};

}  // namespace drevomil
