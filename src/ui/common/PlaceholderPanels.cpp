/*
 * Fills simple panels with a troop's icon and name, and closes them by deactivating their object.
 * The panels with an icon share ShowTroop from their base class, which takes both from the weapon
 * id.
 */
#include "ui/common/PlaceholderPanels.h"

#include <string>

#include "data/GameDataManager.h"
#include "data/InterfaceTexts.h"
#include "data/Texts.h"
#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/hub/GameMenu.h"

namespace drevomil {

void TroopPanelBase::Describe(Schema& schema) {
  schema.Required("ImgIcon", &TroopPanelBase::ImgIcon).Required("TextName", &TroopPanelBase::TextName);
}

void TroopPanelBase::ShowTroop(int weaponId) {
  // The sprite's path is the icon directory followed by the id, so id 7 looks for the directory
  // path with "7" appended.
  ImgIcon->overrideSprite =
      Resources::Find<Sprite>(std::string(Texts::TroopIconDirPath) + std::to_string(weaponId));
  const TroopInfo* troop = GameDataManager->GetTroopInfo(weaponId);
  // An id without troop data clears the label, so the name of the troop shown before doesn't
  // linger.
  TextName->SetText(troop ? troop->RealName() : std::string());
}

void MaxLevelTroopTrialPanel::Describe(Schema& schema) {
  // The base's required fields are described only through this call.
  TroopPanelBase::Describe(schema);
  schema.Operation("OnClickTrial", &MaxLevelTroopTrialPanel::OnClickTrial)
      .Operation("OnClickClose", &MaxLevelTroopTrialPanel::OnClickClose);
}

void MaxLevelTroopTrialPanel::OnClickTrial() {
  GameMenu::PlayTapSound();
  Hide();
}

// The object is hidden, not destroyed, so the panel can be filled and shown again.
void MaxLevelTroopTrialPanel::OnClickClose() {
  GameMenu::PlayTapSound();
  Hide();
}

void TroopUpgradeOverPanel::Describe(Schema& schema) {
  TroopPanelBase::Describe(schema);
  schema.Required("TextLevel", &TroopUpgradeOverPanel::TextLevel)
      .Operation("OnClickClose", &TroopUpgradeOverPanel::OnClickClose);
}

void TroopUpgradeOverPanel::Init(int weaponId) {
  ShowTroop(weaponId);
  TextLevel->SetText(std::string(Texts::String_LevelUpTo()) + "1");
}

void UpgradeTroopPanel::Describe(Schema& schema) {
  schema.Operation("OnClickUpgrade", &UpgradeTroopPanel::OnClickUpgrade)
      .Operation("OnClickClose", &UpgradeTroopPanel::OnClickClose);
}

}  // namespace drevomil
