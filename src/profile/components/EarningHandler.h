/// The main menu's idle-earnings widget: it advances the accrual every frame, shows the current cycle and
/// the total against its cap, and collects the total.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

class Image;
class Text;

class EarningHandler : public Component {
 public:
  static void Describe(Schema& schema);

  void CalculateEarning();
  /// The collect button's operation.
  void OnClickGetEarning();

  /// The current cycle's progress.
  Ref<Image> ImgPBSmall;
  /// The total against the cap.
  Ref<Image> ImgPBBig;
  Ref<Text> TextCoinCount;
  /// Left as it was authored.
  Ref<Text> TextGet;

 private:
  void Update() override { CalculateEarning(); }
};

}  // namespace drevomil
