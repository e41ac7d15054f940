/// Three panels of the actors' upgrades that the game does not open at present: a trial offer at the top
/// level, the note of a finished upgrade, and the upgrade itself.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

class Image;
class Text;

/// Shows an actor's icon and name.
class TroopPanelBase : public Component {
 public:
  static void Describe(Schema& schema);

  Ref<Image> ImgIcon;
  Ref<Text> TextName;

 protected:
  void ShowTroop(int weaponId);
  void Hide() { Object().SetActive(false); }
};

class MaxLevelTroopTrialPanel : public TroopPanelBase {
 public:
  static void Describe(Schema& schema);
  void Init(int weaponId) { ShowTroop(weaponId); }
  void OnClickTrial();
  void OnClickClose();
};

class TroopUpgradeOverPanel : public TroopPanelBase {
 public:
  static void Describe(Schema& schema);
  void Init(int weaponId);
  void OnClickClose() { Hide(); }

  Ref<Text> TextLevel;
};

class UpgradeTroopPanel : public Component {
 public:
  static void Describe(Schema& schema);
  void Init() {}
  void OnClickUpgrade() {}
  void OnClickClose() { Object().SetActive(false); }
};

}  // namespace drevomil
