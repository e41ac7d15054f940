/// The result panel: a revival offer after the hero's death while revivals are left, then the report of
/// the battle with its coins, collected plainly or multiplied by a rewarded video, and the rewards of the
/// quests that the battle finished. A second after collecting it leaves the battle.
///
/// The coins of a report are collected once: the flags below end every further press, and a video's
/// reward that comes late for its offer or report does nothing.
#pragma once

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"

namespace drevomil {

class CursorHandler;
class Image;
class Text;

class WinPanel : public Component {
 public:
  static void Describe(Schema& schema);

  /// `report` skips the revival offer. While a report is open, until the panel closes, it does nothing,
  /// so that a death's panel never reopens the report that quitting opened.
  void Init(bool report);
  /// The report at once, unless one is open; `backHandler` leaves the battle in place of the normal road.
  void InitWithReportByUserQuit(std::function<void()> backHandler);

  void OnClickBtnRelive();
  void OnClickBtnReport();
  void OnClickCoinDouble();
  void OnClickCoinNotDouble();
  void ToNextLevel();
  void OnClose();
  void ToReport() { InitReportPanel(); }
  void ShowRewardPanel() {}
  void OnRewardPanelClose() {}

  Ref<SceneObject> RelivePanel;
  Ref<Image> ReliveProgress;
  Ref<Text> ReliveSeconds;
  /// The offer's decline button, shown 2 s after the offer opens.
  Ref<SceneObject> BtnReportBtn;
  Ref<SceneObject> ReportPanel;
  Ref<Text> TextLevel;
  Ref<SceneObject> RewardRoot;
  /// A quest-reward row with a `RewardListItem`.
  Prefab RewardTemplate;
  /// The plain collection, shown 2 s after the report opens.
  Ref<SceneObject> BtnNotDouble;
  Ref<CursorHandler> cursorHandler;
  Ref<Text> TextDoubleCoinPower;
  Ref<Text> TextDoubleCoinCount;
  Ref<Text> TextRewardCoinCount;
  Ref<Text> TextNotDoubleCoin;

  /// The multiplier that a video pays for.
  int RewardCoinMultiplier = 2;
  /// The battle's coins after the difficulty's factor.
  int levelRewardCoinCount = 0;
  /// What is collected.
  int rewardCoinCount = 0;
  /// Where the collected coins fly from: the report's coin label.
  Vector3 rewardCoinPosition{0};
  bool isWaitToRelive = false;
  /// Scaled seconds.
  float waitToReliveStartTime = 0;
  bool isWaitVideFinished = false;
  /// The coins are collected and the panel is about to leave.
  bool isWaitToNextLevel = false;
  /// Set on the quit path only; it leaves in place of the normal road.
  std::function<void()> onBackHandler;

  /// Real seconds before the decline and plain-collect buttons show, and before the panel leaves.
  static constexpr float kButtonDelay = 2;
  static constexpr float kLeaveDelay = 1;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void InitRelivePanel();
  void InitReportPanel();
  void ShowQuestRewards();
  void UpdateReliveCountdown();
  void UpdateMultiplier();
  void OnReliveRewarded();
  void OnDoubleRewarded();
  void OnDoubleEnded();
  void OnRewardFinished();
  /// Every way that a video ends, a skip and a missing network included, takes the loading mask away.
  void OnShowLoading(bool show);

  /// Counts the openings, so that a video's outcome can tell that its offer or report is gone.
  int opening_ = 0;
  bool reportOpen_ = false;
};

}  // namespace drevomil
