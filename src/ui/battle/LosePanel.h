/// The result panel of a lost battle: the battle's time, its coin cost and its troops, with a retry and a
/// way back to the main menu. The game has no road to it; it works whenever it is opened.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

class Text;

class LosePanel : public Component {
 public:
  static void Describe(Schema& schema);

  void Init();
  /// Leaves the lost battle and starts the next one.
  void OnClickBtnRelive();
  /// Leaves the lost battle for the main menu.
  void OnClickBtnReport();

  Ref<Text> TextBattleTime;
  Ref<Text> TextCoinCostCount;
  Ref<Text> TextTroopCount;

 private:
  void Leave(bool gotoNextBattle, std::string_view button);
};

}  // namespace drevomil
