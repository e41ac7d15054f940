/// One light in the ring of a charged shield. Lit, it has given its charges to the shield; spent, it is dark
/// until the shield's cycle lights it again.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

class Bullet;
class Schema;

class ShieldChargeOrigin : public Component {
 public:
  static void Describe(Schema& schema);

  Ref<SceneObject> NormalGo;
  Ref<SceneObject> LightGo;
  Ref<SceneObject> DarkGo;
  int MaxChargeTimes = 0;
  int RemainChargeTimes = 0;
  Ref<Bullet> chargedShieldManager;

  bool isLight() const { return RemainChargeTimes > 0; }
  void Init(Ref<Bullet> manager);
  /// A lit origin hands the rise to its shield at once.
  void AddMaxChargeTiems(int targetMaxTimes);
  void ToLight();
  void ToDark();
  void SubChargeTimes();

 private:
  void Show(bool normal, bool light, bool dark);
};

}  // namespace drevomil
