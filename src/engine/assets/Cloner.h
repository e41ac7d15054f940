/// Copies objects by their components' schemas.
#pragma once

#include <utility>
#include <vector>

#include "engine/assets/Schema.h"

namespace drevomil {

class Cloner {
 public:
  /// Gives a bare object that is not yet active all that `model` has, but its name.
  static void CopyInto(const SceneObject& model, SceneObject& copy);
  /// A copy that is not yet awake: the caller places it, and then sets it active or not.
  static SceneObject& Copy(const SceneObject& model, SceneObject* parent);

 private:
  void CopyStructure(const SceneObject& model, SceneObject& copy);

  CopyMap map_;
  std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace drevomil
