/*
 * Registers the meta panels and the rows and cells they use in a single call, so that content can
 * refer to them; a new component of these panels has to join the list below to be registered with
 * them.
 */
#include "ui/meta/MetaComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "ui/meta/LoginRewardPanel.h"
#include "ui/meta/MultiplicityEarningPanel.h"
#include "ui/meta/QuestRewardPanel.h"
#include "ui/meta/QuestsPanel.h"
#include "ui/meta/RewardPanel.h"
#include "ui/meta/SettingMenu.h"
#include "ui/meta/SuperFirePanel.h"
#include "ui/meta/SuperWeaponPanel.h"
#include "ui/meta/WeaponListPanel.h"

namespace drevomil {

void RegisterMetaComponents(ComponentRegistry& registry) {
  registry.Add<SettingMenu, SetRenderSortingOrder, RewardPanel, GroupRewardItem, QuestsPanel, QuestsItem,
               MultiplicityEarningPanel, LoginRewardPanel, LoginRewardItem, WeaponListPanel, WeaponListItem,
               SuperWeaponPanel, SuperWeaponItem, QuestRewardPanel, SuperFirePanel, GroupSuperFireItem>();
}

}  // namespace drevomil
