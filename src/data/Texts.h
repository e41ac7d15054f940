/// The texts that several places of the game share: the names of the string-keyed events, the keys of the
/// preference store, resource and sound paths, advert placements and their analytics labels, analytics
/// event names, the names of the reward kinds and a few fixed interface texts. Event names and preference
/// keys are equal to the names of their constants. The interface texts that follow the language are in
/// InterfaceTexts.h.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "data/InterfaceTexts.h"
#include "data/records/RewardInfo.h"
#include "engine/math/Color.h"

namespace drevomil::Texts {

// The string-keyed events.
inline constexpr std::string_view EventShowLoading = "EventShowLoading";
// The constant and its text are spelled alike, so a search for either finds both. A sender and a
// listener that both use the constant cannot disagree on the spelling, while a text typed by hand
// compiles with a typo in it.
inline constexpr std::string_view EventShowMessageBox = "EventShowMessageBox";
// A key of its own beside `EventShowMessageBox`. A `std::string_view` compares the whole text, so
// neither name matches the other although they share a beginning and an end.
inline constexpr std::string_view EventShowVerifyMessageBox = "EventShowVerifyMessageBox";
inline constexpr std::string_view EventSpinRewardDiamond = "EventSpinRewardDiamond";
inline constexpr std::string_view EventSpinRewardCoin = "EventSpinRewardCoin";
inline constexpr std::string_view EventShakeUI = "EventShakeUI";
inline constexpr std::string_view EventShakeCamera = "EventShakeCamera";
inline constexpr std::string_view EventSpawnUICoins = "EventSpawnUICoins";
inline constexpr std::string_view EventSpawnUIExpValues = "EventSpawnUIExpValues";
inline constexpr std::string_view EventShowCollectDailyEarnings = "EventShowCollectDailyEarnings";
inline constexpr std::string_view EventOnClickUFO = "EventOnClickUFO";
inline constexpr std::string_view EventTouchJoystickRecenter = "EventTouchJoystickRecenter";
// Paired with the close event on the next line. `EventShowLoading` is a different text and has no
// close event in this list.
inline constexpr std::string_view EventShowChangeScenesLoading = "EventShowChangeScenesLoading";
inline constexpr std::string_view EventCloseChangeScenesLoading = "EventCloseChangeScenesLoading";
// The text holds three l's, as the constant does. Keys are compared letter by letter, so a change
// to one must be made in the other and wherever the text is spelled out.
inline constexpr std::string_view EventStartReloadBulllet = "EventStartReloadBulllet";
inline constexpr std::string_view EventOnUserLevelUp = "EventOnUserLevelUp";
inline constexpr std::string_view EventAddSelectRewardInfo = "EventAddSelectRewardInfo";
// `EventOnlineNewDay` and `EventNewDayCome` are two distinct keys, so code that must react to
// either has to name both.
inline constexpr std::string_view EventOnlineNewDay = "EventOnlineNewDay";
inline constexpr std::string_view EventOnExitBattle = "EventOnExitBattle";
inline constexpr std::string_view EventNewDayCome = "EventNewDayCome";
inline constexpr std::string_view EventUpdateDailyQuests = "EventUpdateDailyQuests";
inline constexpr std::string_view EventShowQuestsPanel = "EventShowQuestsPanel";
// This key and the two after it share the start `EventUpdateQuests`, and the ending alone tells
// panel, item and finished state apart. A match by prefix would mix them up.
inline constexpr std::string_view EventUpdateQuestsPanel = "EventUpdateQuestsPanel";
inline constexpr std::string_view EventUpdateQuestsItem = "EventUpdateQuestsItem";
inline constexpr std::string_view EventUpdateQuestsHasFinished = "EventUpdateQuestsHasFinished";
inline constexpr std::string_view EventOnReticleReloadBullet = "EventOnReticleReloadBullet";
inline constexpr std::string_view EventUpdateRedDot = "EventUpdateRedDot";
inline constexpr std::string_view EventUpdateTroopTrial = "EventUpdateTroopTrial";
inline constexpr std::string_view EventOpenQuestRewardPanel = "EventOpenQuestRewardPanel";
inline constexpr std::string_view EventCloseQuestRewardPanel = "EventCloseQuestRewardPanel";
inline constexpr std::string_view EventUpdateScrollViewCurrentIndex = "EventUpdateScrollViewCurrentIndex";
inline constexpr std::string_view EventOnWaveClear = "EventOnWaveClear";
inline constexpr std::string_view EventOnUpdateGrenade = "EventOnUpdateGrenade";
// Enter and exit have a name each, first for the big head and then for the actor scale. The four
// texts are close to one another, so a copied line needs both its constant and its text edited.
inline constexpr std::string_view EventOnEnterPlayerBigHead = "EventOnEnterPlayerBigHead";
inline constexpr std::string_view EventOnExitPlayerBigHead = "EventOnExitPlayerBigHead";
inline constexpr std::string_view EventOnEnterPlayerActorScale = "EventOnEnterPlayerActorScale";
inline constexpr std::string_view EventOnExitPlayerActorScale = "EventOnExitPlayerActorScale";
inline constexpr std::string_view EventOnShowTipMessage = "EventOnShowTipMessage";
inline constexpr std::string_view EventCheckOpenBuildingUI = "EventCheckOpenBuildingUI";
inline constexpr std::string_view EventUpdateSlotInfoSelected = "EventUpdateSlotInfoSelected";
inline constexpr std::string_view EventShowUpgradeTroopPanel = "EventShowUpgradeTroopPanel";
inline constexpr std::string_view EventShowTroopInfo = "EventShowTroopInfo";
inline constexpr std::string_view EventOnTroopUnlock = "EventOnTroopUnlock";
inline constexpr std::string_view EventOnWeaponUnlock = "EventOnWeaponUnlock";
inline constexpr std::string_view EventUpdateVideoUnlockTroopCount = "EventUpdateVideoUnlockTroopCount";
inline constexpr std::string_view EventUpdateBtnSlots = "EventUpdateBtnSlots";
// Easily taken for `EventUpdateSlotInfoSelected`, `EventUpdateBtnSlots` or `EventUpdateSlotUsed`.
// The four are separate texts, and the compiler accepts any of them where a `std::string_view` is
// wanted.
inline constexpr std::string_view EventUpdateTroopSlotInfo = "EventUpdateTroopSlotInfo";
inline constexpr std::string_view EventUpgradeTroop = "EventUpgradeTroop";
inline constexpr std::string_view EventShowTroopUpgradeOverPanel = "EventShowTroopUpgradeOverPanel";
inline constexpr std::string_view EventRecoverSuperFireVideo = "EventRecoverSuperFireVideo";
inline constexpr std::string_view EventEquipSuperFire = "EventEquipSuperFire";
inline constexpr std::string_view EventUpdateSlotUsed = "EventUpdateSlotUsed";
inline constexpr std::string_view EventShowGroupTroopList = "EventShowGroupTroopList";
inline constexpr std::string_view EventShowRewardPanel = "EventShowRewardPanel";
inline constexpr std::string_view EventOnPanelClose = "EventOnPanelClose";
inline constexpr std::string_view EventShowEarningsRewardPanel = "EventShowEarningsRewardPanel";
inline constexpr std::string_view EventUpdateEnergy = "EventUpdateEnergy";
inline constexpr std::string_view EventForceTarget = "EventForceTarget";

// Keys of the preference store, some of which nothing uses.
inline constexpr std::string_view CoinCount = "CoinCount";
// Has no `PPKey_` prefix, unlike `PPKey_NewGainedWeaponIds` and others below. Where the prefix
// appears it is part of the text, so `PPKey_EnergyCount` would be another key.
inline constexpr std::string_view EnergyCount = "EnergyCount";
inline constexpr std::string_view IsEnableVoice = "IsEnableVoice";
inline constexpr std::string_view IsEnableShake = "IsEnableShake";
inline constexpr std::string_view IsEnableSound = "IsEnableSound";
inline constexpr std::string_view IsNewRateShown = "IsNewRateShown";
inline constexpr std::string_view NewRatePanelShowTimes = "NewRatePanelShowTimes";
inline constexpr std::string_view IsGDPRAgreed = "IsGDPRAgreed";
// The text is what a saved value is filed under. Renaming the constant alone leaves saved data
// reachable, but a changed text no longer finds what was stored under the old one, so that value
// would seem absent.
inline constexpr std::string_view PPKey_NewGainedWeaponIds = "PPKey_NewGainedWeaponIds";
inline constexpr std::string_view PPKey_NewUnlockTalentIds = "PPKey_NewUnlockTalentIds";
inline constexpr std::string_view PPKey_NewUnlockRoleIds = "PPKey_NewUnlockRoleIds";
inline constexpr std::string_view PPKey_NewUnlockQuestIds = "PPKey_NewUnlockQuestIds";
inline constexpr std::string_view PPKey_UnlockedTroopIds = "PPKey_UnlockedTroopIds";
// `PPKey_UnlockedWeaponIds`, `PPKey_NewUnlockWeaponIds`, `PPKey_GainedWeaponIds` and
// `PPKey_NewGainedWeaponIds` are four separate keys. Writing to one leaves the other three as they
// were.
inline constexpr std::string_view PPKey_UnlockedWeaponIds = "PPKey_UnlockedWeaponIds";
inline constexpr std::string_view PPKey_UnlockedMapIds = "PPKey_UnlockedMapIds";
inline constexpr std::string_view PPKey_UnlockedMapLevelDict = "PPKey_UnlockedMapLevelDict";
inline constexpr std::string_view PPKey_GainedWeaponIds = "PPKey_GainedWeaponIds";
inline constexpr std::string_view PPKey_UnlockedDefaultWeaponIds = "PPKey_UnlockedDefaultWeaponIds";
// The text says `Actived` as well. This key stands apart from `PPKey_UnlockedDefaultWeaponIds`, so
// a change that concerns both has to write both.
inline constexpr std::string_view PPKey_ActivedDefaultWeaponIds = "PPKey_ActivedDefaultWeaponIds";
// The ending is `Dic` here but `Dict` in `PPKey_UnlockedMapLevelDict`, `PPKey_CacheGuideInfoDict`
// and `PPKey_TroopRecentsDict`. Both forms are part of the keys, so use the constant rather than
// typing the text from memory.
inline constexpr std::string_view PPKey_TroopVideoSeenCountDic = "PPKey_TroopVideoSeenCountDic";
inline constexpr std::string_view PPKey_WeaponVideoSeenCountDic = "PPKey_WeaponVideoSeenCountDic";
inline constexpr std::string_view PPKey_SelectedActorId = "PPKey_SelectedActorId";
inline constexpr std::string_view PPKey_LastEarningCycleTime = "PPKey_LastEarningCycleTime";
inline constexpr std::string_view PPKey_GrandTotalEarning = "PPKey_GrandTotalEarning";
inline constexpr std::string_view PPKey_CacheGuideInfoDict = "PPKey_CacheGuideInfoDict";
inline constexpr std::string_view PPKey_RegisterTime = "PPKey_RegisterTime";
inline constexpr std::string_view PPKey_LoginTimes = "PPKey_LoginTimes";
inline constexpr std::string_view PPKey_IsPrivateAgree = "PPKey_IsPrivateAgree";
inline constexpr std::string_view PPKey_VerifyCodeCount = "PPKey_VerifyCodeCount";
inline constexpr std::string_view PPKey_IsNewUser = "PPKey_IsNewUser";
inline constexpr std::string_view PPKey_LastLoginDate = "PPKey_LastLoginDate";
inline constexpr std::string_view PPKey_TalentLevelDic = "PPKey_TalentLevelDic";
inline constexpr std::string_view PPKey_TalentBuyCoins = "PPKey_TalentBuyCoins";
inline constexpr std::string_view PPKey_LevelPassCount = "PPKey_LevelPassCount";
inline constexpr std::string_view PPKey_LevelPassTime = "PPKey_LevelPassTime";
inline constexpr std::string_view PPKey_QuestsDynamicInfoDic = "PPKey_QuestsDynamicInfoDic";
inline constexpr std::string_view PPKey_ContinuousDeathTimes = "PPKey_ContinuousDeathTimes";
inline constexpr std::string_view PPKey_TotalADVideoCount = "PPKey_TotalADVideoCount";
inline constexpr std::string_view PPKey_LastLevelEnemyCount = "PPKey_LastLevelEnemyCount";
inline constexpr std::string_view PPKey_ChangedTouchFactor = "PPKey_ChangedTouchFactor";
inline constexpr std::string_view PPKey_TouchMoveFactor = "PPKey_TouchMoveFactor";
inline constexpr std::string_view PPKey_PlayerCtrlDragSpeed = "PPKey_PlayerCtrlDragSpeed";
inline constexpr std::string_view PPKey_InfinityBigMapIndex = "PPKey_InfinityBigMapIndex";
inline constexpr std::string_view PPKey_CurrentSelectedSlotId = "PPKey_CurrentSelectedSlotId";
inline constexpr std::string_view PPKey_LastLoginRewardData = "PPKey_LastLoginRewardData";
inline constexpr std::string_view PPKey_LastChallengeDateTime = "PPKey_LastChallengeDateTime";
inline constexpr std::string_view PPKey_LoginRewardTimes = "PPKey_LoginRewardTimes";
inline constexpr std::string_view PPKey_LastPlayMapId = "PPKey_LastPlayMapId";
inline constexpr std::string_view PPKey_NewMapUnlockTips = "PPKey_NewMapUnlockTips";
inline constexpr std::string_view PPKey_GameStats = "PPKey_GameStats";
// This key and the next two have no `PPKey_` prefix, although prefixed keys stand on both sides.
// Their names are general ones, so a `using namespace` of `Texts` would bring words such as
// `IsRandomScene` into the including scope.
inline constexpr std::string_view AdditionalLevel = "AdditionalLevel";
inline constexpr std::string_view IsRandomScene = "IsRandomScene";
inline constexpr std::string_view IsCenterCrosshair = "IsCenterCrosshair";
inline constexpr std::string_view PPKey_NewTroopNoBattleIds = "PPKey_NewTroopNoBattleIds";
inline constexpr std::string_view PPKey_NewUnlockWeaponIds = "PPKey_NewUnlockWeaponIds";
inline constexpr std::string_view PPKey_TroopUsedTimes = "PPKey_TroopUsedTimes";
inline constexpr std::string_view PPKey_BattleSelectedTroopIds = "PPKey_BattleSelectedTroopIds";
inline constexpr std::string_view PPKey_HasShownCanUnlockTroopIds = "PPKey_HasShownCanUnlockTroopIds";
inline constexpr std::string_view PPKey_TroopLevelDic = "PPKey_TroopLevelDic";
inline constexpr std::string_view PPKey_UserLanguage = "PPKey_UserLanguage";
inline constexpr std::string_view PPKey_TalentTrainingDic = "PPKey_TalentTrainingDic";
inline constexpr std::string_view PPKey_TalentStudyDic = "PPKey_TalentStudyDic";
// The lower-case c belongs to the key. The comparison is case-sensitive, so
// `PPKey_CurrentItemUniqueId` would be a different key.
inline constexpr std::string_view PPKey_currentItemUniqueId = "PPKey_currentItemUniqueId";
inline constexpr std::string_view PPKey_IsAutoScore = "PPKey_IsAutoScore";
inline constexpr std::string_view PPKey_TotalNormalKillEnemyCount = "PPKey_TotalNormalKillEnemyCount";
inline constexpr std::string_view PPKey_TotalHeadKillEnemyCount = "PPKey_TotalHeadKillEnemyCount";
inline constexpr std::string_view PPKey_TotalGetDiamondCount = "PPKey_TotalGetDiamondCount";
inline constexpr std::string_view PPKey_TroopRecentsDict = "PPKey_TroopRecentsDict";
inline constexpr std::string_view PPKey_BattleSnapshot = "PPKey_BattleSnapshot";
inline constexpr std::string_view PPKey_SlotOwnedList = "PPKey_SlotOwnedList";
inline constexpr std::string_view PPKey_TrialTroopShownTimes = "PPKey_TrialTroopShownTimes";
inline constexpr std::string_view PPKey_RescueIdCountDic = "PPKey_RescueIdCountDic";
inline constexpr std::string_view PPKey_RescueIdRewardedDic = "PPKey_RescueIdRewardedDic";
inline constexpr std::string_view PPKey_SeenSurvivalTimes = "PPKey_SeenSurvivalTimes";
inline constexpr std::string_view PPKey_ShowDropItemTimes = "PPKey_ShowDropItemTimes";
inline constexpr std::string_view PPKey_NewMapLevelUpTips = "PPKey_NewMapLevelUpTips";
// `Trail` is the spelling in this key and the next two, and `Trial` the one in
// `PPKey_TrialTroopShownTimes`. Keep the letters when editing nearby, since a stored value is
// found by the exact text.
inline constexpr std::string_view PPKey_SandBoxTrailIds = "PPKey_SandBoxTrailIds";
inline constexpr std::string_view PPKey_TrailTime = "PPKey_TrailTime";
inline constexpr std::string_view PPKey_TrailDate = "PPKey_TrailDate";
inline constexpr std::string_view PPKey_RandomSceneIndex = "PPKey_RandomSceneIndex";
inline constexpr std::string_view PPKey_NeedChangeRandomScene = "PPKey_NeedChangeRandomScene";
inline constexpr std::string_view PPKey_LastTroopFormation = "PPKey_LastTroopFormation";

// Analytics event names. A pair that ends in NewUser and OldUser follows the profile's new-user flag.
inline constexpr std::string_view StatisticsEventQuitGameNewUer = "QuitGameNewUser";
// The constant ends in `OldUer` and the text in `OldUser`; the text is the name to look for in
// analytics. In this group the constant and the text differ: `StatisticsEventLoginOldUser`, for
// one, stands for `LoginOldUser`.
inline constexpr std::string_view StatisticsEventQuitGameOldUer = "QuitGameOldUser";
inline constexpr std::string_view StatisticsEventLoginNewUser = "LoginNewUser";
inline constexpr std::string_view StatisticsEventLoginOldUser = "LoginOldUser";
inline constexpr std::string_view StatisticsEventOnMainMenuShow = "OnMainMenuShow";
inline constexpr std::string_view StatisticsEventOnSettingMenuShow = "OnSettingMenuShow";
inline constexpr std::string_view StatisticsEventOnFailed = "OnFailed";
inline constexpr std::string_view StatisticsEventOnSucceed = "OnSucceed";
inline constexpr std::string_view StatisticsEventOnQuitBattle = "OnQuitBattle";
inline constexpr std::string_view StatisticsEventContinueGame = "ContinueGame";
// The ending `Succeed` marks the second name of a pair whose first is the same text without it.
// Changing the stem in one of them would break the pair apart in a report.
inline constexpr std::string_view StatisticsEventContinueGameSucceed = "ContinueGameSucceed";
inline constexpr std::string_view StatisticsEventSoundState = "SoundState";
inline constexpr std::string_view StatisticsEventVoiceState = "VoiceState";
inline constexpr std::string_view StatisticsEventShakeState = "ShakeState";
inline constexpr std::string_view StatisticsEventStartSpinVideo = "StartSpinVideo";
inline constexpr std::string_view StatisticsEventStartSpinVideoSucceed = "StartSpinVideoSucceed";
// Contains the whole of `StartSpinVideo`, which is a different event. A search that accepts part
// of a name would count both together.
inline constexpr std::string_view StatisticsEventCollectionDiamondStartSpinVideo =
    "CollectionDiamondStartSpinVideo";
inline constexpr std::string_view StatisticsEventCollectionDiamondStartSpinVideoSucceed =
    "CollectionDiamondStartSpinVideoSucceed";
inline constexpr std::string_view StatisticsEventSpinPanelShow = "SpinPanelShow";
inline constexpr std::string_view StatisticsEventUnlockTroop = "UnlockTroop";
inline constexpr std::string_view StatisticsEventUnlockWeapon = "UnlockWeapon";
inline constexpr std::string_view StatisticsEventUnlockMap = "UnlockMap";
inline constexpr std::string_view StatisticsEventUpgradeTroopLevel = "UpgradeTroopLevel";
inline constexpr std::string_view StatisticsEventShowRatePanel = "ShowRatePanel";
inline constexpr std::string_view StatisticsEventRateNo = "RateNo";
inline constexpr std::string_view StatisticsEventRateYesStepOne = "RateYesStepOne";
inline constexpr std::string_view StatisticsEventRateYesStepTwo = "RateYesStepTwo";
inline constexpr std::string_view StatisticsEventShowMultiplicityEarningPanel =
    "ShowMultiplicityEarningPanel";
inline constexpr std::string_view StatisticsEventGetMultiplicityEarningVideo = "GetMultiplicityEarningVideo";
inline constexpr std::string_view StatisticsEventGetMultiplicityEarningVideoSucceed =
    "GetMultiplicityEarningVideoSucceed";
// Opens six groups of three: button, request, the video itself, succeed, clicked and failed. Each
// group has a plain name, a `NewUser` one and an `OldUser` one. A further stage needs the same
// three texts to keep the split by user complete.
inline constexpr std::string_view StatisticsEventButtonRewardedVideo = "ButtonRewardedVideo";
inline constexpr std::string_view StatisticsEventButtonRewardedVideoNewUser = "ButtonRewardedVideoNewUser";
inline constexpr std::string_view StatisticsEventButtonRewardedVideoOldUser = "ButtonRewardedVideoOldUser";
inline constexpr std::string_view StatisticsEventRequestRewardedVideo = "RequestRewardedVideo";
inline constexpr std::string_view StatisticsEventRequestRewardedVideoNewUser = "RequestRewardedVideoNewUser";
inline constexpr std::string_view StatisticsEventRequestRewardedVideoOldUser = "RequestRewardedVideoOldUser";
// `RewardedVideo` is also the start of the succeed, clicked, failed and retry names. A filter on
// it must match the whole name, or it takes those in too.
inline constexpr std::string_view StatisticsEventRewardedVideo = "RewardedVideo";
inline constexpr std::string_view StatisticsEventRewardedVideoNewUser = "RewardedVideoNewUser";
inline constexpr std::string_view StatisticsEventRewardedVideoOldUser = "RewardedVideoOldUser";
inline constexpr std::string_view StatisticsEventRewardedVideoSucceed = "RewardedVideoSucceed";
inline constexpr std::string_view StatisticsEventRewardedVideoSucceedNewUser = "RewardedVideoSucceedNewUser";
inline constexpr std::string_view StatisticsEventRewardedVideoSucceedOldUser = "RewardedVideoSucceedOldUser";
inline constexpr std::string_view StatisticsEventRewardedVideoClicked = "RewardedVideoClicked";
inline constexpr std::string_view StatisticsEventRewardedVideoClickedNewUser = "RewardedVideoClickedNewUser";
inline constexpr std::string_view StatisticsEventRewardedVideoClickedOldUser = "RewardedVideoClickedOldUser";
inline constexpr std::string_view StatisticsEventRewardedVideoFailed = "RewardedVideoFailed";
inline constexpr std::string_view StatisticsEventRewardedVideoFailedNewUser = "RewardedVideoFailedNewUser";
inline constexpr std::string_view StatisticsEventRewardedVideoFailedOldUser = "RewardedVideoFailedOldUser";
// From here to `StatisticsEventGuideFinish` the texts keep the word `Event`, and just `Statistics`
// is dropped. They look like the string-keyed events at the top, but none of the five is among
// them.
inline constexpr std::string_view StatisticsEventShowCommentPanel = "EventShowCommentPanel";
inline constexpr std::string_view StatisticsEventCommentNo = "EventCommentNo";
inline constexpr std::string_view StatisticsEventCommentYesStepOne = "EventCommentYesStepOne";
inline constexpr std::string_view StatisticsEventCommentYesStepTwo = "EventCommentYesStepTwo";
inline constexpr std::string_view StatisticsEventGuideFinish = "EventGuideFinish";
inline constexpr std::string_view StatisticsEventGetRandomRewardVideo = "GetRandomRewardVideo";
inline constexpr std::string_view StatisticsEventGetRandomRewardVideoSucceed = "GetRandomRewardVideoSucceed";
inline constexpr std::string_view StatisticsEventOnlineTime = "OnlineTime";
// Has no `NewUser` and `OldUser` forms, unlike `RewardedVideoSucceed`, so its name does not tell
// the two kinds of user apart.
inline constexpr std::string_view StatisticsEventRewardedVideoRetrySucceed = "RewardedVideoRetrySucceed";
// The text leaves out `Video`: this is `WinDoubleReward`, whereas the advert tag is
// `VideoWinDoubleReward`. Passing one where the other is meant still compiles, since both are
// string views.
inline constexpr std::string_view StatisticsEventVideoWinDoubleReward = "WinDoubleReward";
inline constexpr std::string_view StatisticsEventVideoWinDoubleRewardSucceed = "WinDoubleRewardSucceed";
// The text does not follow from the constant's name: `VideoQuestsReward` stands for
// `QuestsDoubleReward`. The advert tag is `VideoQuestDoubleReward`, with `Quest` in the singular.
inline constexpr std::string_view StatisticsEventVideoQuestsReward = "QuestsDoubleReward";
inline constexpr std::string_view StatisticsEventVideoQuestsRewardSucceed = "QuestsDoubleRewardSucceed";
// Shortened to `SuperFire`, again without `Video`, while the advert tag is `VideoSuperFire`.
inline constexpr std::string_view StatisticsEventSuperFireVideo = "SuperFire";
inline constexpr std::string_view StatisticsEventSuperFireVideoSucceed = "SuperFireSucceed";
inline constexpr std::string_view StatisticsEventUnlockSlot = "UnlockSlot";
inline constexpr std::string_view StatisticsEventUnlockSlotVideo = "UnlockSlotVideo";
inline constexpr std::string_view StatisticsEventUnlockSlotVideoSucceed = "UnlockSlotVideoSucceed";
inline constexpr std::string_view StatisticsEventClickADUnlockTroop = "ClickADUnlockTroop";
inline constexpr std::string_view StatisticsEventClickADUnlockTroopSucceed = "ClickADUnlockTroopSucceed";
// Differs from `ClickADUnlockTroopSucceed` by the word `Panel`, so successes from the two are
// counted under separate names. A total for troop unlocks by advert has to add both.
inline constexpr std::string_view StatisticsEventClickADUnlockTroopPanelSucceed =
    "ClickADUnlockTroopPanelSucceed";
inline constexpr std::string_view StatisticsEventUpdateTroopVideoSeen = "UpdateTroopVideoSeen";
inline constexpr std::string_view StatisticsEventUpdateWeaponVideoSeen = "UpdateWeaponVideoSeen";
inline constexpr std::string_view StatisticsEventClickBuyTroopVideo = "ClickBuyTroopVideo";
// This name, the energy one and the formation one exist in the `Succeed` form alone. They cannot
// be set against a count of starts in the way `UpgradeTroopVideoSucceed` can be set against
// `UpgradeTroopVideo`.
inline constexpr std::string_view StatisticsEventClickTroopGetCoinVideoSucceed =
    "ClickTroopGetCoinVideoSucceed";
inline constexpr std::string_view StatisticsEventClickTroopGetEnergyVideoSucceed =
    "ClickTroopGetEnergyVideoSucceed";
inline constexpr std::string_view StatisticsEventClickFormationVideoSucceed = "ClickFormationVideoSucceed";
inline constexpr std::string_view StatisticsEventUpgradeTroopVideo = "UpgradeTroopVideo";
inline constexpr std::string_view StatisticsEventUpgradeTroopVideoSucceed = "UpgradeTroopVideoSucceed";
inline constexpr std::string_view StatisticsEventShowTrialTroop = "ShowTrialTroop";
inline constexpr std::string_view StatisticsEventTrialTroopPanelVideo = "TrialTroopPanelVideo";
inline constexpr std::string_view StatisticsEventTrialTroopPanelVideoSucceed = "TrialTroopPanelVideoSucceed";
inline constexpr std::string_view StatisticsEventClickADUpgradeTalent = "ClickADUpgradeTalent";
inline constexpr std::string_view StatisticsEventClickADUpgradeTalentSucceed = "ClickADUpgradeTalentSucceed";
inline constexpr std::string_view StatisticsEventClickADUpgradeTalentPanelSucceed =
    "ClickADUpgradeTalentPanelSucceed";
inline constexpr std::string_view StatisticsEventClickADActiveRolePanelSucceed =
    "ClickADActiveRolePanelSucceed";

// Advert placements: the tag that a rewarded video is shown for.
inline constexpr std::string_view VideoParameterContinueGame = "VideoContinueGame";
// The tag drops `Parameter` and is `VideoStartSpin`. `VideoPositionTypes` lists longer tags such
// as `VideoStartSpinMainUI`, and the lookup compares whole texts. `VideoPositionType` therefore
// returns `VideoStartSpin` itself, and `VideoPositionScene` returns "未知".
inline constexpr std::string_view VideoParameterStartSpin = "VideoStartSpin";
inline constexpr std::string_view VideoParameterCollectionDiamondStartSpin =
    "VideoCollectionDiamondStartSpin";
// Listed in both tables, with the label "多倍奖励" and scene "2". `VideoWinDoubleReward` and
// `VideoQuestDoubleReward` have the same label but scenes "6" and "8", so the scene tells the
// three apart and the label does not.
inline constexpr std::string_view VideoParameterGetMultiplicityEarning = "VideoGetMultiplicityEarning";
inline constexpr std::string_view VideoParameterRandomReward = "VideoRandomReward";
inline constexpr std::string_view VideoWinDoubleReward = "VideoWinDoubleReward";
inline constexpr std::string_view VideoQuestDoubleReward = "VideoQuestDoubleReward";
// Its scene is the text "10", not a number. Convert scenes before ordering them, since as a text
// "10" comes before "2".
inline constexpr std::string_view VideoSuperFire = "VideoSuperFire";
inline constexpr std::string_view VideoUnlockSlot = "VideoUnlockSlot";
// From here to `VideoParameterADActiveRolePanel` the tag keeps `VideoParameter` and equals its
// constant's name. The tables below spell the tags out again instead of using these constants. A
// tag changed here alone would lose its entries: the label would fall back to the tag and the
// scene to "未知".
inline constexpr std::string_view VideoParameterADUnlockTroop = "VideoParameterADUnlockTroop";
// The added `Panel` makes this another placement, with the label "解锁兵种（图签）" instead of "解锁武器". It
// has no entry in `VideoPositionScenes`, so its scene reads "未知" and not the "14" of the tag
// above.
inline constexpr std::string_view VideoParameterADUnlockTroopPanel = "VideoParameterADUnlockTroopPanel";
inline constexpr std::string_view VideoParameterTrialTroop = "VideoParameterTrialTroop";
inline constexpr std::string_view VideoParameterUpgradeTroop = "VideoParameterUpgradeTroop";
// Shares the label "兵种试用" with `VideoParameterTrialTroop`. The scenes, "17" here and "15" there,
// keep the two apart.
inline constexpr std::string_view VideoParameterTrialTroopPanel = "VideoParameterTrialTroopPanel";
inline constexpr std::string_view VideoParameterTroopGetCoin = "VideoParameterTroopGetCoin";
// Has the label "获取能量" but no scene entry, so its scene is "未知", while the coin placement above
// has scene "18".
inline constexpr std::string_view VideoParameterTroopGetEnergy = "VideoParameterTroopGetEnergy";
inline constexpr std::string_view VideoParameterADUpgradeTalentPanel = "VideoParameterADUpgradeTalentPanel";
inline constexpr std::string_view VideoParameterADActiveRolePanel = "VideoParameterADActiveRolePanel";
inline constexpr std::string_view VideoBattleReward = "VideoBattleReward";
// Begins with the whole of `VideoBattleReward`, yet the lookup compares complete tags, so it finds
// its own label "刷新" and not "三选一".
inline constexpr std::string_view VideoBattleRewardRefresh = "VideoBattleRewardRefresh";
// This tag and the four after it have no entry in either table. For `StarUpVideo` the label is
// thus `StarUpVideo` and the scene "未知". They end in `Video`, where the tags above begin with it.
inline constexpr std::string_view StarUpVideo = "StarUpVideo";
inline constexpr std::string_view ReliveVideo = "ReliveVideo";
inline constexpr std::string_view TrialVideo = "TrialVideo";
inline constexpr std::string_view RandomVideo = "RandomVideo";
inline constexpr std::string_view TalentResetVideo = "TalentResetVideo";

/// The analytics label of each placement tag.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 25> VideoPositionTypes{{
    {"VideoContinueGame", "复活"},
    {"VideoGetMultiplicityEarning", "多倍奖励"},
    {"VideoWinDoubleReward", "多倍奖励"},
    {"VideoQuestDoubleReward", "多倍奖励"},
    {"VideoSuperFire", "大招"},
    {"VideoUnlockSlot", "解锁枪械槽"},
    {"VideoParameterADUnlockTroop", "解锁武器"},
    {"VideoParameterADUnlockTroopPanel", "解锁兵种（图签）"},
    {"VideoParameterTrialTroop", "兵种试用"},
    {"VideoParameterUpgradeTroop", "武器直升五级"},
    {"VideoParameterTrialTroopPanel", "兵种试用"},
    {"VideoParameterTroopGetCoin", "获取金币"},
    {"VideoParameterTroopGetEnergy", "获取能量"},
    {"VideoStartSpinLevelWin", "转盘（关卡胜利）"},
    {"VideoStartSpinMainUI", "转盘（主界面）"},
    {"VideoStartSpinSuperFire", "转盘（技能）"},
    {"VideoStartSpinPlaceTroop", "转盘（士兵）"},
    {"VideoStartSpinCoinAdd", "转盘（加金币）"},
    {"VideoStartSpinEnergyAdd", "转盘（加能量）"},
    {"VideoStartSpinFormation", "转盘（布兵）"},
    {"VideoParameterFormation", "布兵"},
    {"VideoParameterADUpgradeTalentPanel", "炼器升级"},
    {"VideoParameterADActiveRolePanel", "开局法宝激活"},
    {"VideoBattleReward", "三选一"},
    {"VideoBattleRewardRefresh", "刷新"},
}};
/// The scene number of each placement tag, as a text.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 11> VideoPositionScenes{{
    {"VideoContinueGame", "1"},
    {"VideoGetMultiplicityEarning", "2"},
    {"VideoWinDoubleReward", "6"},
    {"VideoQuestDoubleReward", "8"},
    {"VideoSuperFire", "10"},
    {"VideoUnlockSlot", "13"},
    {"VideoParameterADUnlockTroop", "14"},
    {"VideoParameterTrialTroop", "15"},
    {"VideoParameterUpgradeTroop", "16"},
    {"VideoParameterTrialTroopPanel", "17"},
    {"VideoParameterTroopGetCoin", "18"},
}};
/// The label of a tag: its entry, else the tag itself.
std::string_view VideoPositionType(std::string_view tag);
/// The scene of a tag: its entry, else "未知".
std::string_view VideoPositionScene(std::string_view tag);

/// The display name of each reward kind.
inline constexpr std::array<std::pair<RewardType, std::string_view>, 9> RewardTypeNames{{
    {RewardType::Coin, "元宝"},
    {RewardType::EXP, "灵石"},
    {RewardType::Weapon, "法宝"},
    {RewardType::GiftBag, "储物袋"},
    {RewardType::Prop, "道具"},
    {RewardType::Map, "地图"},
    {RewardType::Hard, "地狱模式"},
    {RewardType::DefaultWeapon, "初始武器"},
    {RewardType::EvolveWeapon, "超武"},
}};
/// Its entry of `RewardTypeNames`; none where a kind has no name.
std::string_view RewardTypeName(RewardType type);

// Resource paths, under the content folder and without extension. One that ends in "/" is a folder.
inline constexpr std::string_view AvatarPath = "Avatars/";
// The closing slash lets a name be appended as it is: "Weapons/" and "Sword" give "Weapons/Sword".
// Copy the folder into a `std::string` before appending, since a string view owns no text that
// could grow.
inline constexpr std::string_view WeaponPath = "Weapons/";
inline constexpr std::string_view EnablePersonalizedImg = "UIAssets/setting_on";
inline constexpr std::string_view DisenablePersonalizedImg = "UIAssets/setting_off";
inline constexpr std::string_view GrayUIMatPath = "UIPrefab/UIGray";
inline constexpr std::string_view MoneyCoinPath = "UIAssetsNew/SignInUI/Icons/SignIn_Icon_01";
// Troop icons lie under `UIAssets`, weapon and prop icons under `UISprites`. One root therefore
// cannot be put in front of all three kinds of icon.
inline constexpr std::string_view TroopIconDirPath = "UIAssets/TroopIcons/";
inline constexpr std::string_view WeaponIconDirPath = "UISprites/WeaponIcons/";
inline constexpr std::string_view PropIconDirPath = "UISprites/PropIcons/";
inline constexpr std::string_view PropPath = "Props/";
// Names one picture, so nothing is appended, and `_01` is part of its name. The extension travels
// separately when a resource is fetched, as `ReadDataServiceRequest` does by passing ".json"
// beside the path.
inline constexpr std::string_view CoinSpritePath = "UISprites/GameUI/YuanBao_01";

// Sounds.
inline constexpr std::string_view SoundPathMenuBGM = "Audio/5. Imperial Priestess";
// One track, the same as `SoundPathMenuBGM`. The size is part of the type, so a second track needs
// the 1 raised to 2 as well. The dot after the 5 belongs to the name: code that cut an extension
// at the last dot would be left with "Audio/5".
inline constexpr std::array<std::string_view, 1> SoundPathBGMs{"Audio/5. Imperial Priestess"};
inline constexpr std::string_view SoundPathCoin = "Audio/coin";
// The same path as `SoundPathCoin`, so energy and coins sound alike. Giving energy a sound of its
// own takes a change to this line alone.
inline constexpr std::string_view SoundPathEnergy = "Audio/coin";
inline constexpr std::string_view SoundPathWin = "Audio/win";
inline constexpr std::string_view SoundPathFailed = "Audio/failed";
inline constexpr std::string_view SoundPathBtnNormal = "Audio/UI_Button_Tap";
// The path names a resource, so its letters, `mune` included, may change only together with the
// resource's own name.
inline constexpr std::string_view SoundPathBtnMenuClose = "Audio/UI_mune_close";
inline constexpr std::string_view SoundPathBtnMainMenu = "Audio/UI_main_menu";
inline constexpr std::string_view SoundPathAreaClear = "Audio/Area_Clear";
inline constexpr std::string_view SoundPathOptionsSelect = "Audio/UI_Options_select";
inline constexpr std::string_view SoundPathEquipEquip = "Audio/UI_Equip_Equip";
inline constexpr std::string_view SoundPathEquipUnequip = "Audio/UI_Equip_Unequip";
inline constexpr std::string_view SoundPathBossWarning = "Audio/BossWarning";
// Capitals vary from path to path: `Trooplevelup` here, `StarUp` on the next line. Where file
// names are case-sensitive another capital means another file, so keep them as written.
inline constexpr std::string_view SoundPathTroopLevelUp = "Audio/Trooplevelup";
inline constexpr std::string_view SoundPathTroopStarUp = "Audio/StarUp";
inline constexpr std::string_view SoundPath_Reward = "Audio/reward";

// Interface texts that read the same in every language.
inline constexpr std::string_view String_SettingOpen = "开";
inline constexpr std::string_view String_SettingClose = "关";
// The constants go by weight and the texts by weapon slot: heavy stands for the special weapon,
// middle for the main one and light for the secondary one.
inline constexpr std::string_view String_HeavyTroopMaster = "特殊武器精通";
inline constexpr std::string_view String_MiddleTroopMaster = "主武器精通";
inline constexpr std::string_view String_LightTroopMaster = "副武器精通";
// `{0}` is the place of the first value and `{1}` of the second, here and in the texts below. The
// percent sign is already in the text, so the value belongs on a scale of 0 to 100: 45 gives
// "45%", but 0.45 would give "0.45%".
inline constexpr std::string_view String_ReloadProgress = "{0}%";
inline constexpr std::string_view String_RewardItemStar = "lv.{0}";
inline constexpr std::string_view String_OpenBoxEnergy = "{0}/{1}";
// The tags colour the bracket alone. With 10 and 2 it shows "10 (+2)". The plus sign is fixed, so
// the growth should not be negative: -2 would show "(+-2)".
inline constexpr std::string_view String_TalentGrowInfo = "{0} <color=#4EFF36>(+{1})</color>";
// The first number is larger, at size 48, and coloured; the slash and the second number are at
// size 40. Inner tags close before outer ones, and that nesting must survive an edit. With 3 and 8
// it shows "3 /8".
inline constexpr std::string_view String_SelectTroopCount =
    "<size=48><color=#FDFEA9>{0}</color></size> <size=40>/{1}</size>";
// Colours the first value only, the reverse of `String_TalentGrowInfo`, where the first value is
// the plain one.
inline constexpr std::string_view String_TalentTimeAccelerate = "<color=#4EFF36>{0}</color>/{1}";
inline constexpr std::string_view String_Infinite = "无尽";
inline constexpr std::string_view String_NewTroopCanUnlock = "新武器可解锁";
// The line break puts the condition on a line of its own under the heading, so the label needs
// room for at least two lines.
inline constexpr std::string_view String_MapUnlockDesc = "解锁条件\n{0}";
inline constexpr std::string_view String_BattleStrongholdUnlockedTips = "据点争夺模式已解锁，快去体验吧";
// Takes the map's name at the very start. The texts on the lines before and after are complete as
// they stand and have no place for a value.
inline constexpr std::string_view String_BattleTeamDeathUnlockedTips = "{0}地图已解锁，快去体验吧";
inline constexpr std::string_view String_SandBoxUnlockedTips = "沙盒模式已解锁，快去体验吧";
inline constexpr std::string_view String_QuestFinished = "已完成 {0}/{1}";
inline constexpr std::string_view String_QuestLocked = "已解锁：{0}";
inline constexpr std::string_view String_QuestUnlocked = "解锁：{0}";
// The bullet stands inside the colour tags, so it takes the colour of the reward's name while the
// congratulation keeps the label's own colour.
inline constexpr std::string_view String_QuestRewardTips = "恭喜获得 <color=#6ae8cf>• {0}</color>";
// The step "+1" is written into the text and just the name is filled in. An upgrade by several
// levels at once would still read as one.
inline constexpr std::string_view String_TalentUpgradeTips = "炼器成功 <color=#6ae8cf>• {0}等级+1</color>";
// The value is the amount given back. The unit "元宝" is written out here and matches the name of
// `RewardType::Coin` in `RewardTypeNames`; renaming the currency means changing both, and the cost
// text below too.
inline constexpr std::string_view String_TalentRefreshTips =
    "炼器返回成功 <color=#6ae8cf>• 退回{0}元宝</color>";
inline constexpr std::string_view String_TalentUpgradeCost = "元宝 {0}";
// The level goes before the coloured words and the second value after them. With 3 and 02:10 it
// shows "等级3成功存活02:10". No space separates the parts, so a wanted gap has to be added here.
inline constexpr std::string_view String_ReportLevelInfo = "等级{0}<color=#ffffeb>成功存活</color>{1}";
inline constexpr std::string_view String_WeaponCurrentLevel = "等级：{0}";
// Two coloured runs, the description and then the tip. The round brackets are in the text, so the
// tip is passed without them, and an empty tip would still show "()".
inline constexpr std::string_view String_WeaponDescAndTips =
    "<color=#ffffff>{0}</color><color=#fee962>({1})</color>";
inline constexpr std::string_view String_Select = "选择";
// Says that `{0}` is full, so the value is the name of what has no room left, not a count.
inline constexpr std::string_view String_SelectNotEmpty = "{0}已满";
// The value is a factor here and an amount in the two texts below: 2 shows "金币x2倍", whereas 50 in
// `String_CoinSpinWheelItemText` shows "金币+50".
inline constexpr std::string_view String_BonusSpinWheelItemText = "金币x{0}倍";
inline constexpr std::string_view String_EnergySpinWheelItemText = "能量+{0}";
inline constexpr std::string_view String_CoinSpinWheelItemText = "金币+{0}";
// As with `String_ReloadProgress`, the win rate must already be in percent: 75 shows "胜率75%", and
// a fraction of 0.75 would have to be multiplied by 100 first.
inline constexpr std::string_view String_BattlePredictText = "胜率{0}%";
// The remaining time is one value, so it must come as a finished text such as "01:30:00"; no unit
// or separator is supplied here.
inline constexpr std::string_view String_OpenChallengeTimer = "距离再次开启还需:{0}";
/// The sign-in days, "第一天" to "第七天".
std::array<std::string_view, 7> String_Days();

// Constants that nothing reads.
inline constexpr std::string_view AnimationDiamondScale = "DiamondScale";
inline constexpr int MaterialIndexPlayerHurt = 1;
inline constexpr int MaterialIndexEnemySelected = 1;
inline constexpr std::string_view BattleSceneName = "Battle";
inline constexpr std::string_view String_level = "level";
inline constexpr std::string_view String_Level = "Level";
inline constexpr std::string_view String_Obstacle = "Obstacle";
inline constexpr std::string_view String_PrefabSuffix = "(Clone)";
inline constexpr std::string_view TagPlayer = "Player";
inline constexpr std::string_view TagPlayerSpawnPoint = "PlayerSpawnPoint";
inline constexpr std::string_view LayerUI = "UI";

// Keys of the joystick settings, in their tuning table and in the preference store.
inline constexpr std::string_view YawAngleRate = "YawAngleRate";
// The same text serves as the key in the tuning table and in the preference store. Changing it
// touches both: the table's key has to follow, and a value already saved under the old text is no
// longer found.
inline constexpr std::string_view PitchAngleRate = "PitchAngleRate";
// The two `Scoping` keys are separate from the plain yaw and pitch rates, so setting
// `YawAngleRate` leaves the scoped rate unchanged. `PitchAngleLimit` has no scoped twin.
inline constexpr std::string_view YawAngleRateScoping = "YawAngleRateScoping";
inline constexpr std::string_view PitchAngleRateScoping = "PitchAngleRateScoping";
inline constexpr std::string_view PitchAngleLimit = "PitchAngleLimit";
// The two axes have a key each, here and for `FreePerspectiveX` and `FreePerspectiveY`, so one can
// be set without the other.
inline constexpr std::string_view IgnoreDeltaXOnDrag = "IgnoreDeltaXOnDrag";
inline constexpr std::string_view IgnoreDeltaYOnDrag = "IgnoreDeltaYOnDrag";
inline constexpr std::string_view FreePerspectiveX = "FreePerspectiveX";
inline constexpr std::string_view FreePerspectiveY = "FreePerspectiveY";

// The hero's health bar: full, half and low. Nothing reads them.
inline constexpr Color PlayerHpNormal{176 / 255.f, 255 / 255.f, 113 / 255.f, 1};
// The `.f` makes the division a float one, which gives green 157 / 255.f, about 0.616. Between two
// ints, 157 / 255 would be 0. Alpha is 1, already on the scale from 0 to 1.
inline constexpr Color PlayerHpMiddleWarning{255 / 255.f, 157 / 255.f, 70 / 255.f, 1};
inline constexpr Color PlayerHpLessWarning{255 / 255.f, 85 / 255.f, 70 / 255.f, 1};

}  // namespace drevomil::Texts
