/*
 * Shows the figures of a lost battle and takes the player out of it. Init copies the time, coin
 * cost and troop count from the world into the labels, so they keep the values of that moment
 * until it runs again. Both buttons end in Leave, which hides the panel, hands the battle display
 * the choice between the next battle and the menu, and logs the press.
 */
#include "ui/battle/LosePanel.h"

#include <fmt/format.h>

#include <string>

#include "battle/GameWorld.h"
#include "core/MathUtils.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Text.h"
#include "profile/ProfilePort.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/hub/GameMenu.h"

namespace drevomil {

void LosePanel::Describe(Schema& schema) {
  schema.Required("TextBattleTime", &LosePanel::TextBattleTime)
      .Required("TextCoinCostCount", &LosePanel::TextCoinCostCount)
      .Required("TextTroopCount", &LosePanel::TextTroopCount)
      .Operation("Init", &LosePanel::Init)
      .Operation("OnClickBtnRelive", &LosePanel::OnClickBtnRelive)
      .Operation("OnClickBtnReport", &LosePanel::OnClickBtnReport);
}

void LosePanel::Init() {
  const Ref<GameWorld> world = GameWorld::Instance();
  const float seconds = world ? world->BattleDuration : 0;
  TextBattleTime->SetText(fmt::format("战斗时长 {}", MathUtils::GetMinuteSecoundByTotalSecond(seconds)));
  TextCoinCostCount->SetText(std::to_string(world ? world->CoinCost : 0));
  TextTroopCount->SetText(std::to_string(world ? world->TroopCount : 0));
}

void LosePanel::OnClickBtnRelive() { Leave(true, "重试"); }

void LosePanel::OnClickBtnReport() { Leave(false, "返回主界面（胜利）"); }

// A missing menu or display skips the leaving, yet the panel is hidden and the press still goes to
// the log.
void LosePanel::Leave(bool gotoNextBattle, std::string_view button) {
  GameMenu::PlayTapSound();
  Object().SetActive(false);
  const Ref<GameMenu> menu = GameMenu::Instance();
  if (menu && menu->battleHUDPanel) {
    menu->battleHUDPanel->OnClickBackToMain(static_cast<int>(QuitBattleType::Fail), gotoNextBattle);
  }
  if (ProfilePort.IsWired()) {
    ProfilePort->QNLogEvent("qz_button_click",
                            {{"panel", std::string("lost")}, {"button_name", std::string(button)}});
  }
}

}  // namespace drevomil
