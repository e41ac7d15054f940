/// The chest panel: a picked chest opens on the first press, grants its rewards on the second and lets the
/// battle go on half a second later. The battle world stands still from `Init` to the close; the time scale
/// is left alone, so that the chest's animations and the panel's delays run.
#pragma once

#include <vector>

#include "data/records/MapRecords.h"
#include "data/records/RewardInfo.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Animator;
class Image;
class RewardListItem;
class Text;

class ChestPanel : public Component {
 public:
  static void Describe(Schema& schema);
  /// True while the chest's opening state plays. Kept by the `ChestBheaviour` of the chest's states.
  static bool& IsChestOpening();

  /// The battle display has shown the panel; `info` is the picked chest's record.
  void Init(const PropInfo& info);
  /// The panel's one button: opens the chest, then grants it.
  void OnClickGet();
  /// For animation events; does nothing.
  void OnRewardFinished() {}

  Ref<Animator> animator;
  /// Hidden until the opened chest turns out to hold an evolution.
  Ref<SceneObject> weaponEvoGroup;
  Ref<Image> weaponEvoIcon;
  Ref<Text> weaponEvoName;
  Ref<Text> weaponEvoDesc;
  /// Filled in reward order; those past the rewards are hidden.
  std::vector<Ref<RewardListItem>> rewardListItems;
  Ref<Text> textRewardCoinCount;
  Ref<Text> textBtnState;
  /// The opening effect of each chest size, the smallest first.
  std::vector<Prefab> openFXs;
  Ref<SceneObject> fxRoot;

  std::vector<RewardInfo> rewardInfos;
  int rewardSlotCount = 0;
  /// With the hero's greed; what the battle gains.
  int rewardCoinCount = 0;
  /// The count-up, 0 to 1.
  float coinProgress = 0;
  bool isOpened = false;
  /// 1 to 3.
  int chestNumber = 1;
  Ref<SceneObject> openFX;
  bool isEvoWeaponActived = false;
  /// The chest has been granted; later presses do nothing.
  bool isReceived = false;

  /// Real seconds from the grant to the close, and to the end of the opening effect.
  static constexpr float kCloseDelay = 0.5f;
  static constexpr float kOpenFXLife = 0.2f;
  /// Coins that every slot adds to the chest's total.
  static constexpr int kCoinsPerSlot = 50;
  static constexpr int kChestSizes = 3;

 private:
  /// Refuses a panel without an effect for each size, or whose animator lacks a state that it plays.
  void Validate() const override;
  void Update() override;

  void FillCells();
  void MakeOpenFX();
  void ShowEvolution();
  void Receive();
  void Close();
};

}  // namespace drevomil
