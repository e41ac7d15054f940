/// Something that an actor asks before it takes a hit: a shield bullet, a charged shield or a shield weapon.
#pragma once

#include "engine/scene/Ref.h"

namespace drevomil {

class Agent;

class IShield {
 public:
  /// The answer that absorbs the hit whole.
  static constexpr int kAbsorb = 0;
  /// The answer of a shield that lets the hit through untouched.
  static constexpr int kNoEffect = -1;

  virtual ~IShield() = default;
  /// 0 absorbs the hit, -1 leaves it alone, a positive value caps its damage. Every shield asked updates its
  /// own state (windows, charges), so the order of the owner's list decides which one spends.
  virtual int OnShieldHanlder(Ref<Agent> attacker) = 0;
};

}  // namespace drevomil
