#include "ui/battle/BattleHUDPanel.h"

#include "engine/assets/Schema.h"

namespace drevomil {

void BattleHUDPanel::Describe(Schema& /*schema*/) {}
void BattleHUDPanel::OnPlay() {}
void BattleHUDPanel::InitImage() {}
void BattleHUDPanel::UpdatePlayerHPBar(Ref<Agent> /*agent*/) {}
void BattleHUDPanel::SpawnHitTip(const Vector3& /*worldPos*/, int /*nubmer*/) {}
void BattleHUDPanel::ShowPropTip(Ref<PropBase> /*prop*/) {}
void BattleHUDPanel::ShowChestPanel(const PropInfo& /*info*/) {}
void BattleHUDPanel::UpdatePlayerSlots(const std::vector<std::shared_ptr<WeaponInfo>>& /*weaponInfos*/,
                                       WeaponType /*slotType*/) {}
void BattleHUDPanel::ShowWinPanel() {}
void BattleHUDPanel::ShowSubLevelResultPanel() {}
void BattleHUDPanel::ShowSandBoxWinPanel(int /*groupId*/) {}
void BattleHUDPanel::OnClickBackToMain(int /*quitType*/, bool /*gotoNextBattle*/) {}
void BattleHUDPanel::OnClickPauseBattle() {}
void BattleHUDPanel::OnClickClosePausePanel() {}
bool BattleHUDPanel::IsPausePanelShowing() const { return BackPanel && BackPanel->IsActiveSelf(); }

}  // namespace drevomil
