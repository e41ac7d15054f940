/// The battle display: time, kills, coins, the hero's level, experience and health bar, the weapon and
/// equipment slots, damage numbers and markers for dropped pick-ups. It owns the pause panel and opens the
/// level-up reward, chest and result panels. The hub shows it for a battle and calls `OnPlay`.
#pragma once

#include <memory>
#include <vector>

#include "data/records/MapRecords.h"
#include "data/records/WeaponInfo.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Agent;
class BattleRewardPanel;
class ChestPanel;
class Image;
class PropBase;
class PropInViewPosTips;
class RewardListItem;
class Text;
class TouchAim;
class WinPanel;

/// How a battle is left; `OnClickBackToMain` takes it as a plain int.
enum class QuitBattleType { InitiativeQuit = 0, Succeed = 1, Fail = 2 };

class BattleHUDPanel : public Component {
 public:
  static void Describe(Schema& schema);

  void OnPlay();
  void OnStop() {}
  /// Hides the pause, result, reward and chest panels and blanks every slot row.
  void InitImage();
  void UpdatePlayerHPBar(Ref<Agent> agent);
  void SpawnHitTip(const Vector3& worldPos, int nubmer);
  void ShowPropTip(Ref<PropBase> prop);
  void ShowChestPanel(const PropInfo& info);
  void UpdatePlayerSlots(const std::vector<std::shared_ptr<WeaponInfo>>& weaponInfos, WeaponType slotType);
  void ShowWinPanel();
  void ShowSubLevelResultPanel();
  void ShowSandBoxWinPanel(int groupId);
  void OnClickBackToMain(int quitType) { OnClickBackToMain(quitType, false); }
  void OnClickBackToMain(int quitType, bool gotoNextBattle);

  void OnClickPauseBattle();
  void OnClickClosePausePanel();
  bool IsPausePanelShowing() const;

  Ref<SceneObject> BackPanel;
  Ref<WinPanel> winPanel;
  Ref<BattleRewardPanel> battleRewardPanel;
  Ref<ChestPanel> chestPanel;
  Ref<TouchAim> touchAim;
  /// Parent of the bullets of weapons that fire on the display.
  Ref<SceneObject> groupSkills;
  Ref<Text> textLevel;
  Ref<Image> imageLevelUpProgress;
  Ref<Text> textLevelUpInfo;
  Ref<Text> textTime;
  Ref<Text> textKill;
  Ref<Text> textCoin;
  Ref<SceneObject> playerHPBar;
  Ref<Image> imagePlayerHPBar;
  Prefab HitTipTemplate;
  Prefab PropTipTemplate;
  std::vector<Ref<RewardListItem>> WeaponSlots;
  std::vector<Ref<RewardListItem>> EquipSlots;
  std::vector<Ref<PropInViewPosTips>> propInViewPosTips;
};

}  // namespace drevomil
