/// The idle-earnings collect panel: the coins that built up while the player was away, taken as they are
/// or multiplied for a rewarded video. The main screen's earnings widget asks for it when the total is
/// worth multiplying; smaller totals the widget pays out itself.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

class Text;

class MultiplicityEarningPanel : public Component {
 public:
  static void Describe(Schema& schema);

  /// Shows both amounts.
  void Init();
  void OnClickNormalGet();
  void OnClickVideoGet();
  /// Pays `power` times the total and empties it, saved as one change.
  void DoAddEarning(int power);
  /// Flies coins from the panel to the menu's coin counter.
  void OnRewardClose();

  Ref<Text> TextEarnings;
  Ref<Text> TextMultiplicityEarnings;

 private:
  void OnVideoRewarded();
  void Collect(int power);
};

}  // namespace drevomil
