/// The battle display: time, kills, coins, the hero's level, experience and health bar, the weapon and
/// equipment slots, damage numbers and markers for dropped pick-ups. It owns the pause panel and opens the
/// level-up reward, chest and result panels. The hub shows it for a battle and calls `OnPlay`.
#pragma once

#include <memory>
#include <string>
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
  /// The health bar closes on the hero's head at this rate, per second of scaled time.
  static constexpr float kHPBarFollowRate = 20;
  /// World units from the head to the bar.
  static constexpr float kHPBarRaise = 1;
  /// A damage number rises this far, in world units, over its rise time in seconds.
  static constexpr float kHitTipRise = 2;
  static constexpr float kHitTipRiseTime = 0.5f;
  static constexpr float kHitTipFadeInTime = 0.1f;
  static constexpr float kHitTipFadeOutTime = 0.5f;

  void OnPlay();
  void OnStop() {}
  /// Hides the pause, result, reward and chest panels and blanks every slot row.
  void InitImage();
  void UpdatePlayerHPBar(Ref<Agent> agent);
  /// A negative number is drawn as 0.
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
  void ShowPauseSuperWeaponPanel();
  void ShowSuperWeaponPanel();
  void OnClickBtnCameraCull();
  void OnClickStartBattle();
  void OnClickBtnCoinAdd();
  void OnClickBtnEnergyAdd() {}
  void UpdateImgLookState() {}
  void OnClickRecycleTroops();

  // Listeners.
  void OnExitBattle();
  void OnAgentLevelUp(Ref<Agent> agent);
  void OnAgentLevelUpExp(Ref<Agent> agent);
  void OnPressRelease(Vector2 position);
  void OnUpdateTroopPanel() {}
  void UpdateTroopInfo() {}
  void OnSuperFireChanged() {}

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

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowBattleRewardPanel();
  /// Shuts the pause panel first when it is up, so that the panel about to open owns the pause.
  void ClosePausePanelIfShowing();
  void RemovePropTip(Ref<PropInViewPosTips> tip);
};

/// "mm:ss" of a span of seconds: the minutes within the hour and the seconds, the hours left out.
std::string BattleTimeText(float seconds);

}  // namespace drevomil
