/// Switches between two groups of a scene, the one that works through jobs and the plain one. It starts
/// on the plain group, with its toggle off and greyed.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Toggle.h"

namespace drevomil {

class JobModeToggleUI : public Component {
 public:
  static void Describe(Schema& schema);

  void SetJobModeEnabled(bool enabled);

  Ref<SceneObject> JobBundle;
  Ref<SceneObject> BasicBundle;
  Ref<Toggle> jobModeToggle;

 private:
  void Awake() override;
};

}  // namespace drevomil
