/// The game's tuning values, with their defaults. Thirty of them can be changed by remote configuration: the
/// host application hands over a text per key, which a setter converts and stores, and the profile caches
/// the texts so that the next start applies them before any new pull.
///
///     StaticDatas->DamagePerPower;
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/DataPort.h"
#include "data/records/GuideStaticData.h"
#include "data/records/LeftoverRecords.h"
#include "data/records/RewardInfo.h"
#include "engine/PerRun.h"

namespace drevomil {

class TuningValues {
 public:
  /// The profile's factor once the player has changed it, else the default.
  int TouchMoveFactor() const;
  /// Whether real-name verification is still asked for: always with a negative `VerifyCodeCount`.
  bool IsRealNameVerify() const;

  /// Fills `configActions` in key order; a second call replaces the setters and adds nothing.
  void SetupConfigs();
  /// Applies the profile's cached texts.
  void ReadCacheConfigs() const;
  /// A configuration update from the host application: the cache is reloaded, every key is pulled, the
  /// cache saved, the shell told and the anti-addiction service handed its features. An exception ends the
  /// update, is logged, and leaves what was applied so far.
  void OnUpdateConfig();
  /// The anti-addiction features that the values ask for.
  AntiAddictionConfig AntiAddictionFeatures() const;

  using ConfigAction = void (*)(std::string_view text);
  /// Remote key and setter, in the order of the pulls.
  std::vector<std::pair<std::string_view, ConfigAction>> configActions;

  // Start-up and frame.
  int targetFrameRate = 60;
  bool LoadDebugObjects = false;
  bool ShowFPS = true;
  /// Revivals allowed in one level; -1, as the developer switch sets it, allows any number.
  int ReliveMaxTimesPerSubLevel = 1;

  // What a new profile starts with, and what every load makes sure of.
  int DefaultCoinCount = 0;
  int DefaultTroopId = 101;
  std::vector<int> DefaultWeaponIds = {100, 101, 102, 115};
  std::vector<int> DefaultActiveWeaponIds = {100};
  std::vector<int> DefaultMapIds = {10001};
  int DefaultTouchMoveFactorInt = 80;
  float DefaultPlayerCtrlDragSpeed = 1;
  int RandomRewardDefaultEnemyCount = 100;
  float ChallengeCooldownMinutes = 360;

  // Progress outside battle: the guide, sign-in days, levels, energy and idle earnings (cycles of
  // seconds, coins a cycle).
  std::vector<GuideStaticData> GuideStaticDatas = MakeGuideSteps();
  std::vector<RewardInfo> LoginRewards{{.Type = RewardType::Coin, .Count = 1000}};
  int PlayerLevelUpBaseExp = 250;
  int PlayerLevelUpGrowExp = 500;
  float RateMinBattleTime = 300;
  int MaxEnergyCount = 100;
  std::vector<int> OpenCommentGuidePassedLevel = {5, 9};
  float EarningCycleDuration = 20;
  int EarningCoinPerCycle = 5;
  int EarningMaxCycle = 1080;
  int ShowMultiplicityEarningMinCycle = 88;
  int MultiplicityEarningPower = 3;

  /// The levels at which an actor gains a star.
  std::vector<int> TroopLevelStarLibrary = {5, 15, 30, 60, 100};

  // Battle: damage, the hero, drops and spawning. Radii are in world units, times in seconds.
  float DamagePerPower = 10;
  float PlayerHurtInvincibleDuration = 0.2f;
  float PlayerForceFactor = 5;
  float ReliveInvincibleDuration = 5;
  int MaxSlotWeaponCount = 6;
  int MaxSlotEquipCount = 6;
  int BattleRewardCount = 3;
  float PlayerMagnetToRadius = 2;
  float PlayerVisibleRadius = 30;
  int MaxExpPropCount = 200;
  float PlayerChestRadius = 0.5f;
  float EnemyDropExpFactor = 0.3f;
  float EnemyDropPropFactor = 0.3f;
  std::vector<int> EnemyDropPropIds = {809, 810, 811};
  std::vector<int> EnemyDropPropRarities = {9600, 385, 15};
  float PlayerReliveDamageRadius = 5;
  float PlayerReliveDamage = 30;
  /// Enemies placed a wait step. Remote configuration cannot set it below 1.
  int SpawnEnemyPerWaiter = 5;

  // Bullets that their weapon gives no speed.
  float WeaponSpeed = 15;
  float WeaponRotateSpeed = 90;

  // Menus and the battle display.
  int SandBoxOpenLevel = 6;
  int RateMaxTimes = 2;
  float EnemyTipDistanceMax = 20;
  float EnemyTipDistanceMin = 3;
  float EnemyTipScaleMax = 1;
  float EnemyTipScaleMin = 0.8f;
  std::vector<float> RewardCoinPowerProps = {0.5f, 0.4f, 0.09f, 0.01f};
  float PlayerReliveWaitTime = 9;
  int PlayerAdReliveMaxCount = 3;
  int PlayerBattleRewardMaxCount = 2;
  bool IsCameraCull = false;

  // Adverts: interstitials after battles, the banner, and retries of rewarded videos (seconds).
  bool SupportAD = true;
  bool IsInsterstitial = false;
  int InsterstitalOpenLevel = 4;
  int InsterstitialResultCount = 1;
  float InsterstitialFirstLoginDelay = 180;
  float InsterstitialOtherTimesLoginDelay = 120;
  float InsterstitialCD = 40;
  float InsterstitialMinPlayTime = 40;
  bool IsBanner = false;
  bool IsBannerAutoOpen = true;
  bool IsRewardRetry = true;
  float RewardRetryWaitTime = 5;
  float RewardLoadWaitTime = 3;
  float RewardRetryDelayTime = 3;
  float RewardLoadRetryTime = 60;

  // Notifications, keyed by minutes: from now for `PushTips`, from midnight for `PushTipsDaily`.
  bool IsLocalPush = true;
  std::map<int, std::vector<std::string>> PushTips{{480, {"聚宝盆已满,不领要亏了!", "发金条了,速来!"}}};
  std::map<int, std::vector<std::string>> PushTipsDaily{
      {480, {"飞剑擦得锃亮，赶紧修炼", "发现灵脉，抢灵石啦", "渡劫关键期,赶紧赚灵石", "天神正道,赶紧膜拜"}},
      {1080, {"晚饭吃了没?上来杀一盘！", "新法宝即将解锁！", "发现秘境,赶紧探查！", "仙福洞府已开,抓紧!"}}};

  // Compliance: the anti-addiction service and its features, real-name verification and privacy.
  bool IsAntiAddict = true;
  bool IsOnlineLimit = true;
  bool IsSdkVerify = true;
  bool IsCodeVerify = true;
  bool IsServerVerify = true;
  float RealNameDuration = -1;
  int VerifyCodeCount = -1;
  bool IsVerifyAlways = true;
  bool IsPrivateQuit = true;

  // Read by nothing, or by nothing but their setters.
  int InsterstitialFailedCount = 2;
  bool OpenRate = false;
  std::vector<ActorRollInfo> SpecialEnemyRollInfos{
      {EnemyType::Fly, 5, 1, 0.0007f, 0.0135f, 0.08f, false},
      {EnemyType::Bomb, 5, 1, 0.0008f, 0.008f, 0.08f, false},
      {EnemyType::Propeller, 10, 1, 0.00075f, 0.012f, 0.08f, false}};

 private:
  static std::vector<GuideStaticData> MakeGuideSteps();
};

inline constexpr PerRun<TuningValues> StaticDatas;

}  // namespace drevomil
