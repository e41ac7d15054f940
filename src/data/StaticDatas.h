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

  /// Frames a second. The battle's frame delta is held between a quarter of a frame and three frames of it.
  int targetFrameRate = 60;
  /// The loader also instantiates its debug objects.
  bool LoadDebugObjects = false;
  /// The menu hub shows its frame-rate text.
  bool ShowFPS = true;
  /// Coins of a profile that has none stored.
  int DefaultCoinCount = 0;
  /// Selected actor of a profile that has none stored.
  int DefaultTroopId = 101;
  /// Ids added, when missing, to the profile's unlocked default weapons at every load.
  std::vector<int> DefaultWeaponIds = {100, 101, 102, 115};
  /// Ids added, when missing, to the profile's activated default weapons at every load.
  std::vector<int> DefaultActiveWeaponIds = {100};
  /// Ids added, when missing, to the profile's unlocked maps at every load.
  std::vector<int> DefaultMapIds = {10001};
  /// Touch-move factor while the player has not changed it.
  int DefaultTouchMoveFactorInt = 80;
  /// Drag speed of a profile that has none stored.
  float DefaultPlayerCtrlDragSpeed = 1;
  /// Last-level enemy count of a profile that has none stored.
  int RandomRewardDefaultEnemyCount = 100;
  /// Cooldown of the challenge mode, in minutes.
  float ChallengeCooldownMinutes = 360;
  /// The tutorial guide's steps.
  std::vector<GuideStaticData> GuideStaticDatas = MakeGuideSteps();
  /// Daily sign-in rewards, indexed by the profile's sign-in count.
  std::vector<RewardInfo> LoginRewards{{.Type = RewardType::Coin, .Count = 1000}};
  /// Experience needed at level 1.
  int PlayerLevelUpBaseExp = 250;
  /// Experience added per further level: need = base + (level − 1) × grow.
  int PlayerLevelUpGrowExp = 500;
  /// Accumulated battle time at which the profile's `AccumulativeBattleTimeOver` flag is set.
  float RateMinBattleTime = 300;
  /// Energy cap.
  int MaxEnergyCount = 100;
  /// Player levels at which the comment-guide module is open.
  std::vector<int> OpenCommentGuidePassedLevel = {5, 9};
  /// Seconds per idle-earnings cycle.
  float EarningCycleDuration = 20;
  /// Coins per idle-earnings cycle.
  int EarningCoinPerCycle = 5;
  /// Cycles that can accumulate (so at most 5400 coins wait).
  int EarningMaxCycle = 1080;
  /// Collecting at least this many cycles' coins offers the multiplied collection.
  int ShowMultiplicityEarningMinCycle = 88;
  /// Multiplier of the multiplied collection.
  int MultiplicityEarningPower = 3;
  /// Level thresholds of the stars (only the star lookup reads them).
  std::vector<int> TroopLevelStarLibrary = {5, 15, 30, 60, 100};
  /// Damage per point of attack power.
  float DamagePerPower = 10;
  /// Seconds after a hit during which the hero cannot be hurt again.
  float PlayerHurtInvincibleDuration = 0.2f;
  /// Knock-back force factor.
  float PlayerForceFactor = 5;
  /// Seconds of invincibility after a revival.
  float ReliveInvincibleDuration = 5;
  /// Weapon slots of an actor.
  int MaxSlotWeaponCount = 6;
  /// Equipment slots of an actor.
  int MaxSlotEquipCount = 6;
  /// Rewards offered at a level-up.
  int BattleRewardCount = 3;
  /// Pick-up radius per point of the magnet stat.
  float PlayerMagnetToRadius = 2;
  /// Radius around the hero: the spawner removes enemies beyond it, and the drop queue counts the experience
  /// pick-ups within it.
  float PlayerVisibleRadius = 30;
  /// Experience pick-ups near the hero from which on further experience drops merge into one storage pick-up.
  int MaxExpPropCount = 200;
  /// Pick radius of a chest.
  float PlayerChestRadius = 0.5f;
  /// Chance that a killed enemy drops experience.
  float EnemyDropExpFactor = 0.3f;
  /// Chance that a killed enemy drops a pick-up.
  float EnemyDropPropFactor = 0.3f;
  /// Pick-up ids an enemy may drop.
  std::vector<int> EnemyDropPropIds = {809, 810, 811};
  /// Weights of those ids, in the same order.
  std::vector<int> EnemyDropPropRarities = {9600, 385, 15};
  /// Radius of the blast that a stat revival sets off.
  float PlayerReliveDamageRadius = 5;
  /// Damage of that blast.
  float PlayerReliveDamage = 30;
  /// Enemies placed per wait step of the spawner.
  int SpawnEnemyPerWaiter = 5;
  /// Bullet speed when the weapon record gives none.
  float WeaponSpeed = 15;
  /// Bullet turn speed when the weapon record gives none.
  float WeaponRotateSpeed = 90;
  /// Player level that opens the sandbox mode.
  int SandBoxOpenLevel = 6;
  /// Times the rating panel is shown at most.
  int RateMaxTimes = 2;
  /// Distance at which an off-screen pointer has its smallest scale.
  float EnemyTipDistanceMax = 20;
  /// Distance at which it has its largest scale.
  float EnemyTipDistanceMin = 3;
  /// Largest pointer scale.
  float EnemyTipScaleMax = 1;
  /// Smallest pointer scale.
  float EnemyTipScaleMin = 0.8f;
  /// Weights of the coin-multiplier wheel's sectors.
  std::vector<float> RewardCoinPowerProps = {0.5f, 0.4f, 0.09f, 0.01f};
  /// Seconds the result panel offers the revival.
  float PlayerReliveWaitTime = 9;
  /// Revivals for a rewarded video per battle.
  int PlayerAdReliveMaxCount = 3;
  /// Rewards that may be taken on one level-up panel (the panel uses 1 when it is opened with its no-weapons
  /// flag).
  int PlayerBattleRewardMaxCount = 2;
  /// State of the battle display's camera-culling toggle.
  bool IsCameraCull = false;
  /// Adverts are supported; when false the advert service is not started and a rewarded video grants its
  /// reward at once.
  bool SupportAD = true;
  /// Interstitial adverts are on.
  bool IsInsterstitial = false;
  /// Lowest player level for an interstitial.
  int InsterstitalOpenLevel = 4;
  /// Battle results counted since the last interstitial that the next one needs.
  int InsterstitialResultCount = 1;
  /// Seconds after start before any interstitial on the first launch.
  float InsterstitialFirstLoginDelay = 180;
  /// The same on later launches.
  float InsterstitialOtherTimesLoginDelay = 120;
  /// Seconds of real time between two interstitials.
  float InsterstitialCD = 40;
  /// Play time that must be exceeded before an interstitial.
  float InsterstitialMinPlayTime = 40;
  /// Banner adverts are on.
  bool IsBanner = false;
  /// A banner closed by the player is requested again 30 seconds later.
  bool IsBannerAutoOpen = true;
  /// A rewarded video that is not ready is retried.
  bool IsRewardRetry = true;
  /// Seconds a retry waits for a rewarded video in all.
  float RewardRetryWaitTime = 5;
  /// Seconds between two load requests of a retry.
  float RewardLoadWaitTime = 3;
  /// Seconds a retry first waits after a failed load.
  float RewardRetryDelayTime = 3;
  /// Seconds before a failed rewarded-video load is requested again.
  float RewardLoadRetryTime = 60;
  /// Local notifications are scheduled.
  bool IsLocalPush = true;
  /// Notifications relative to now.
  std::map<int, std::vector<std::string>> PushTips{{480, {"聚宝盆已满,不领要亏了!", "发金条了,速来!"}}};
  /// Notifications relative to the start of today.
  std::map<int, std::vector<std::string>> PushTipsDaily{
      {480, {"飞剑擦得锃亮，赶紧修炼", "发现灵脉，抢灵石啦", "渡劫关键期,赶紧赚灵石", "天神正道,赶紧膜拜"}},
      {1080, {"晚饭吃了没?上来杀一盘！", "新法宝即将解锁！", "发现秘境,赶紧探查！", "仙福洞府已开,抓紧!"}}};
  /// The anti-addiction service is used.
  bool IsAntiAddict = true;
  /// Its online-time limit is on.
  bool IsOnlineLimit = true;
  /// Its own verification is on.
  bool IsSdkVerify = true;
  /// Its code verification is on.
  bool IsCodeVerify = true;
  /// Its server verification is on.
  bool IsServerVerify = true;
  /// Real-name duration handed to the service.
  float RealNameDuration = -1;
  /// Verifications before real-name verification stops; negative means always.
  int VerifyCodeCount = -1;
  /// The compliance flow runs at every launch, not only the first.
  bool IsVerifyAlways = true;
  /// Declining the privacy agreement offers to quit the game.
  bool IsPrivateQuit = true;
  /// Read by nothing but its setter.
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
