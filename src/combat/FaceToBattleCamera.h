/// Keeps its object turned like the battle camera, late in every frame, as one of the battle's objects.
#pragma once

#include "core/batch/BatchBehaviour.h"

namespace drevomil {

class FaceToBattleCamera : public BatchBehaviour {
 public:
  static void Describe(Schema&) {}
  void OnLateUpdate() override;

 protected:
  void OnEnable() override { Register<FaceToBattleCamera>(); }
  void OnDisable() override { UnRegister(); }
};

}  // namespace drevomil
