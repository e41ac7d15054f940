/// What the weapons and bullets need from the battle display, which lives in a later tier.
#pragma once

#include "engine/Port.h"
#include "engine/scene/Ref.h"

namespace drevomil {

class SceneObject;

class ICombatPort {
 public:
  virtual ~ICombatPort() = default;
  /// The display's group under which skill effects are drawn on the interface; none outside a battle.
  virtual Ref<SceneObject> SkillGroup() = 0;
};

inline constexpr Port<ICombatPort> CombatPort;

}  // namespace drevomil
