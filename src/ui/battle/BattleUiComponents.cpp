/*
 * Hands the component types of the battle display to the component registry in a single call, so a
 * type added to this display has to join the template list here to be registered with them.
 */
#include "ui/battle/BattleUiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/battle/BattleRewardPanel.h"
#include "ui/battle/ChestBheaviour.h"
#include "ui/battle/ChestPanel.h"
#include "ui/battle/CursorHandler.h"
#include "ui/battle/LosePanel.h"
#include "ui/battle/PropInViewPosTips.h"
#include "ui/battle/RewardListItem.h"
#include "ui/battle/WinPanel.h"

namespace drevomil {

void RegisterBattleUiComponents(ComponentRegistry& registry) {
  registry.Add<BattleHUDPanel, RewardListItem, PropInViewPosTips, BattleRewardPanel, BattleRewardItem,
               WinPanel, CursorHandler, LosePanel, ChestPanel, ChestBheaviour>();
}

}  // namespace drevomil
