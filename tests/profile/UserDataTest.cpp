/*
 * Checks that the profile survives the way through Preferences to disk and back, and what it falls
 * back to when stored values are damaged or absent. Most tests change UserData, save, relaunch at
 * a chosen time and compare; the damage tests write to Preferences between the save and the
 * relaunch. A change that was not saved or flushed does not outlive a relaunch, so that order
 * matters. Guides, quests, talents and pulled configuration are loaded with the profile and are
 * checked through their own managers too.
 */
#include "profile/UserData.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "core/GameHelper.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/storage/Preferences.h"
#include "profile/QuestsManager.h"
#include "profile/StoredDate.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

using UserDataTest = ProfileTest;

// The guide must have a record, as the result of FindGuideInfo is used unchecked. The state is
// returned as a copy and has to be asked for again after a relaunch.
GuideState StateOf(int guideId) { return UserData->FindGuideInfo(guideId)->GuideState; }

TEST_F(UserDataTest, FirstLaunchStartsAFreshProfile) {
  const PlayerProfile& profile = *UserData;
  EXPECT_TRUE(profile.IsNewUser);
  EXPECT_EQ(profile.LoginTimes, 1);
  // The launch itself stores the count; the test has not saved anything yet.
  EXPECT_EQ(Preferences->GetInt(Texts::PPKey_LoginTimes), 1);
  // The first launch is at noon on 10 March 2025, so with no earlier login the date is the start
  // of the day before.
  EXPECT_EQ(profile.LastLoginDate, local_days(2025y / 3 / 9));
  EXPECT_EQ(profile.LastChallengeDateTime, FirstLaunchTime() - 6h);
  EXPECT_EQ(profile.SelectedTroopId, 101);
  EXPECT_EQ(profile.Coin, StaticDatas->DefaultCoinCount);
  EXPECT_THAT(profile.UnlockedDefaultWeaponIds, ElementsAre(100, 101, 102, 115));
  EXPECT_THAT(profile.ActivedDefaultWeaponIds, ElementsAre(100));
  EXPECT_THAT(profile.UnlockedMapIds, ElementsAre(10001));
  // The weapons that the table offers from the start.
  EXPECT_THAT(profile.UnlockedWeaponIds, ElementsAre(100, 101, 102, 115, 201, 202, 203, 206, 208));
  // Each talent of the table gets an entry from the start, at level 0.
  EXPECT_EQ(profile.TalentLevelDict.size(), GameDataManager->TalentInfoDict.size());
  for (const auto& [id, level] : profile.TalentLevelDict) EXPECT_EQ(level, 0) << id;
  EXPECT_EQ(profile.TalentBuyTimes, 0);
  EXPECT_EQ(StateOf(1001), GuideState::Active);
  EXPECT_EQ(StateOf(1002), GuideState::Deactive);
  EXPECT_EQ(StateOf(1003), GuideState::Deactive);
  EXPECT_EQ(StateOf(1010), GuideState::Active);
}

TEST_F(UserDataTest, APlayerIsNewOnlyOnTheDayOfRegistration) {
  UserData->SaveUserData();
  // The calendar day decides, not the hours gone by: noon plus 11 hours is 23:00 on the same day,
  // and plus 12 hours is midnight, when the player is no longer new.
  RelaunchAt(FirstLaunchTime() + 11h);
  EXPECT_TRUE(UserData->IsNewUser);
  EXPECT_EQ(UserData->LoginTimes, 2);
  UserData->SaveUserData();

  RelaunchAt(FirstLaunchTime() + 12h);
  EXPECT_FALSE(UserData->IsNewUser);
  EXPECT_EQ(UserData->RegisterTime, FirstLaunchTime());
  // The login before this one, which is the launch at 23:00 and not the registration.
  EXPECT_EQ(UserData->LastLoginDate, FirstLaunchTime() + 11h);
  EXPECT_EQ(UserData->LoginTimes, 3);
}

TEST_F(UserDataTest, AClockSetBackReadsTheStoredDatesAsTheyWere) {
  UserData->LastChallengeDateTime = FirstLaunchTime() + 1h;
  UserData->SaveUserData();
  // The clock now stands 30 days before the registration. Stored dates that lie in the future are
  // neither cut to the present nor replaced, and a day other than that of registration makes the
  // player not new, even an earlier one.
  RelaunchAt(FirstLaunchTime() - days(30));
  EXPECT_FALSE(UserData->IsNewUser);
  EXPECT_EQ(UserData->RegisterTime, FirstLaunchTime());
  EXPECT_EQ(UserData->LastLoginDate, FirstLaunchTime());
  EXPECT_EQ(UserData->CurrentLoginDate, FirstLaunchTime() - days(30));
  EXPECT_EQ(UserData->LastChallengeDateTime, FirstLaunchTime() + 1h);
}

TEST_F(UserDataTest, EveryStoredValueComesBackAfterARelaunch) {
  FillProfile();
  UserData->SaveUserData();
  // Nothing changed, so a second save writes the same texts.
  const PreferenceValues saved = Preferences->Values();
  UserData->SaveUserData();
  // Comparing all the values at once also catches a key that a second save would add or drop.
  EXPECT_EQ(Preferences->Values(), saved);
  RelaunchAt(FirstLaunchTime() + 1h);

  const PlayerProfile& p = *UserData;
  EXPECT_TRUE(p.IsPrivateAgree);
  EXPECT_EQ(p.VerifyCodeCount, 2);
  EXPECT_FALSE(p.IsNewUser);
  // The odd 1234 ms show that milliseconds survive the stored text.
  EXPECT_EQ(p.RegisterTime, FirstLaunchTime() - days(3) + 1234ms);
  // The launch in which the profile was filled, one hour before this one.
  EXPECT_EQ(p.LastLoginDate, FirstLaunchTime());
  EXPECT_EQ(p.LastLoginRewardData, FirstLaunchTime() - 5h);
  EXPECT_EQ(p.LoginRewardTimes, 4);
  EXPECT_EQ(p.LastChallengeDateTime, FirstLaunchTime() - 1h);
  EXPECT_TRUE(p.IsNewRateShown);
  EXPECT_EQ(p.NewRatePanelShowTimes, 3);
  EXPECT_EQ(p.LevelPassCountDic, (std::map<int, int>{{10001, 2}}));
  EXPECT_EQ(p.LevelPassTimeDic, (std::map<int, int>{{10001, 610}}));
  EXPECT_EQ(p.TotalADVideoCount, 7);
  EXPECT_EQ(p.SelectedTroopId, 102);
  EXPECT_EQ(p.Coin, 4321);
  EXPECT_EQ(p.Energy, 55);
  EXPECT_FALSE(p.EnableVoice);
  EXPECT_FALSE(p.EnableShake);
  EXPECT_FALSE(p.EnableSound);
  EXPECT_TRUE(p.IsGDPRAgreed);
  EXPECT_EQ(p.TalentBuyCoins, 330);
  EXPECT_EQ(p.TalentBuyTimes, 2);
  // The stored level has to reach the talent's record in the game data as well, not just the
  // profile.
  EXPECT_EQ(GameDataManager->GetTalentTrainingInfoById(401)->level, 2);
  EXPECT_EQ(p.ContinuousDeathTimes, 2);
  EXPECT_THAT(p.UnlockedTroopIds, ElementsAre(104, 150));
  EXPECT_THAT(p.UnlockedMapIds, ElementsAre(10001, 20001));
  EXPECT_EQ(p.GetMapUnlockedLevel(10001), 1);
  EXPECT_TRUE(p.IsWeaponUnlocked(104));
  EXPECT_THAT(p.NewGainedWeaponIds, ElementsAre(104));
  EXPECT_THAT(p.GainedWeaponIds, ElementsAre(100, 104));
  EXPECT_TRUE(p.IsDefaultWeaponUnlocked(103));
  EXPECT_TRUE(p.IsDefaultWeaponActived(101));
  EXPECT_THAT(p.NewUnlockTalentIds, ElementsAre(401));
  EXPECT_THAT(p.NewUnlockRoleIds, ElementsAre(103));
  EXPECT_THAT(p.NewUnlockQuestIds, ElementsAre(1));
  EXPECT_EQ(p.LastLevelEnemyCount, 42);
  EXPECT_EQ(p.GetTroopVideoSeenCount(104), 2);
  EXPECT_EQ(p.GetWeaponVideoSeenCount(103), 1);
  EXPECT_TRUE(p.ChangedTouchFactor);
  EXPECT_EQ(p.TouchMoveFactor, 65);
  // 1.75 is exact in binary, so comparing floats with == holds here.
  EXPECT_EQ(p.PlayerCtrlDragSpeed, 1.75f);
  EXPECT_EQ(p.InfinityBigMapIndex, 1);
  EXPECT_THAT(p.NewMapUnlockTips, ElementsAre(20001));
  // Needs nearly all the digits of a double. Near this size a float moves in steps of 4096, so
  // passing through one would lose even the whole seconds.
  EXPECT_EQ(p.LastEarningCycleTime, 63876864000.123456);
  EXPECT_EQ(p.GrandTotalEarning, 95);
  EXPECT_EQ(StateOf(1001), GuideState::Finished);
  EXPECT_EQ(StateOf(1002), GuideState::Active);
  EXPECT_EQ(QuestsManager->GameStats[CompleteType::TotalKill][104], 12);
  // The profile holds an entry for each quest of the static data, not only for those that were
  // filled in.
  EXPECT_EQ(p.QuestsDynamicInfoDic.size(), GameDataManager->QuestsStaticDatas->size());
}

TEST_F(UserDataTest, TheLastMapIsStoredOnlyOnceOneWasPlayed) {
  UserData->SaveUserData();
  // Without a played map the key is left out altogether, so a reader can tell this from a stored
  // id.
  EXPECT_FALSE(Preferences->HasKey(Texts::PPKey_LastPlayMapId));
  UserData->LastPlayMapId = 10001;
  UserData->SaveUserData();
  EXPECT_EQ(Preferences->GetInt(Texts::PPKey_LastPlayMapId), 10001);
}

TEST_F(UserDataTest, DatesAreStoredInOneFormWhateverTheLanguage) {
  UserData->SaveUserData();
  EXPECT_EQ(StoredText(Texts::PPKey_RegisterTime), "2025-03-10 12:00:00.000");
  // Another order of the parts, a day that the calendar lacks and a trailing character are all
  // refused; nothing is rounded to the nearest date or read in part.
  for (const char* bad : {"10/03/2025 12:00:00", "2025-02-30 12:00:00.000", "2025-03-10 12:00:00.000x", ""}) {
    EXPECT_EQ(StoredDate::Parse(bad), std::nullopt) << bad;
  }
}

// One damaged value and the check for it. The type held by value decides which setter writes it,
// and so the type that ends up in the store.
struct Damage {
  std::string_view key;
  PreferenceValue value;
  /// Whether the profile holds the key's default.
  std::function<bool()> hasDefault;
};

TEST_F(UserDataTest, AnyDamagedValueGivesItsDefaultAndTheRestStillLoads) {
  const auto notJson = PreferenceValue(std::string("[1,"));
  // The damage is of several kinds: another type (text for the coins), the right type out of range
  // (-3 reward times, actor 9999, talent level 99), JSON that does not parse, and JSON that parses
  // but has the wrong shape or content. The checks run after the relaunch, so they go through
  // UserData each time instead of keeping a value from before it.
  const std::vector<Damage> damages = {
      {Texts::CoinCount, std::string("many"),
       [&] { return UserData->Coin == StaticDatas->DefaultCoinCount; }},
      {Texts::EnergyCount, 1.5f, [&] { return UserData->Energy == 0; }},
      {Texts::IsEnableSound, 7, [&] { return UserData->EnableSound; }},
      {Texts::IsEnableVoice, std::string("off"), [&] { return UserData->EnableVoice; }},
      {Texts::PPKey_IsPrivateAgree, 2, [&] { return !UserData->IsPrivateAgree; }},
      {Texts::PPKey_RegisterTime, std::string("10.03.2025"),
       [&] { return UserData->RegisterTime == FirstLaunchTime(); }},
      {Texts::PPKey_LastLoginDate, 5, [&] { return UserData->LastLoginDate == local_days(2025y / 3 / 9); }},
      {Texts::PPKey_LastChallengeDateTime, std::string("yesterday"),
       [&] { return UserData->LastChallengeDateTime == FirstLaunchTime() - 6h; }},
      {Texts::PPKey_LoginRewardTimes, -3, [&] { return UserData->LoginRewardTimes == 0; }},
      {Texts::PPKey_SelectedActorId, 9999, [&] { return UserData->SelectedTroopId == 101; }},
      {Texts::PPKey_LastEarningCycleTime, std::string("nan"),
       [&] { return UserData->LastEarningCycleTime > 63876000000.0; }},
      {Texts::PPKey_PlayerCtrlDragSpeed, std::string("fast"),
       [&] { return UserData->PlayerCtrlDragSpeed == 1.f; }},
      {Texts::PPKey_UnlockedTroopIds, notJson, [&] { return UserData->UnlockedTroopIds.empty(); }},
      {Texts::PPKey_UnlockedMapIds, std::string(R"({"a":1})"),
       [&] { return UserData->UnlockedMapIds == std::vector<int>{10001}; }},
      {Texts::PPKey_UnlockedMapLevelDict, std::string(R"({"x":1})"),
       [&] { return UserData->UnlockedMapLevelDict.empty(); }},
      {Texts::PPKey_LevelPassCount, std::string(R"({"10001":"two"})"),
       [&] { return UserData->LevelPassCountDic.empty(); }},
      {Texts::PPKey_NewGainedWeaponIds, std::string("[1.5]"),
       [&] { return UserData->NewGainedWeaponIds.empty(); }},
      {Texts::PPKey_TalentLevelDic, std::string(R"({"401":99})"),
       [&] { return UserData->TalentLevelDict.at(401) == 0 && UserData->TalentBuyTimes == 0; }},
      {Texts::PPKey_GameStats, std::string(R"({"Nonsense":{"-1":3}})"),
       [&] { return QuestsManager->GameStats.empty(); }},
      {"configValues", std::string("[]"), [&] { return UserData->configValues.empty(); }},
      // A guide state without its record, and one that closes a step that does not exist.
      {Texts::PPKey_CacheGuideInfoDict,
       std::string(R"({"1001":{"Id":1001,"GuideState":3,"StaticData":null,"ExecuteCount":1}})"),
       [&] { return UserData->FindGuideInfo(1001)->GuideState == GuideState::Active; }},
      {Texts::PPKey_CacheGuideInfoDict,
       std::string(
           R"({"1001":{"Id":1001,"GuideState":3,"StaticData":{"Id":1001,"CloseIds":[77]},"ExecuteCount":1}})"),
       [&] { return UserData->FindGuideInfo(1001)->StaticData.CloseIds == std::vector<int>{1001}; }},
      {Texts::PPKey_QuestsDynamicInfoDic, std::string(R"({"1":{"Id":1,"QuestsState":3,"StaticData":null}})"),
       [&] { return !UserData->QuestsDynamicInfoDic.contains(1); }},
      {Texts::PPKey_QuestsDynamicInfoDic, std::string(R"({"2":{"Id":2,"QuestsState":9}})"),
       [&] { return !UserData->QuestsDynamicInfoDic.contains(2); }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.key);
    // The profile is filled again for each entry, because the relaunch before has left a default
    // in place of the value damaged there.
    FillProfile();
    UserData->SaveUserData();
    // Writes past UserData, straight into the store, under the type that the variant holds. Saving
    // the profile after this would overwrite the damage with the good value from memory.
    std::visit(
        [&](const auto& value) {
          using V = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<V, int>) Preferences->SetInt(damage.key, value);
          if constexpr (std::is_same_v<V, float>) Preferences->SetFloat(damage.key, value);
          if constexpr (std::is_same_v<V, std::string>) Preferences->SetString(damage.key, value);
        },
        damage.value);
    // Until it is flushed the damage is only in memory, and the relaunch would read the good
    // value.
    ASSERT_TRUE(Preferences->Flush());
    // Some defaults are counted from the launch, such as the last challenge six hours before it,
    // so the time must be the one that the checks use.
    RelaunchAt(FirstLaunchTime());
    EXPECT_TRUE(damage.hasDefault());
    // The rest of the profile is there.
    EXPECT_EQ(UserData->NewRatePanelShowTimes, 3);
    EXPECT_EQ(UserData->LastLevelEnemyCount, 42);
  }
}

TEST_F(UserDataTest, EveryKeyOfTheWrongTypeLoadsAsOnAFirstLaunch) {
  UserData->SaveUserData();
  // Taken before the profile is filled, as these are the defaults that the loop compares with.
  const PreferenceValues fresh = Preferences->Values();
  FillProfile();
  UserData->SaveUserData();
  const PreferenceValues filled = Preferences->Values();
  // The launch count counts on, whether the player is new depends on the date of registration, and the last
  // map is only ever written.
  const std::set<std::string_view> dependent = {Texts::PPKey_LoginTimes, Texts::PPKey_IsNewUser,
                                                Texts::PPKey_LastPlayMapId};
  // Goes over the copy taken above, so the saves and relaunches inside do not disturb the loop.
  for (const auto& [key, value] : filled) {
    if (dependent.contains(key)) continue;
    SCOPED_TRACE(key);
    FillProfile();
    UserData->SaveUserData();
    // The stored type is turned around: text becomes the number 7, and a number becomes text that
    // is no number.
    if (std::holds_alternative<std::string>(value)) {
      Preferences->SetInt(key, 7);
    } else {
      Preferences->SetString(key, "?");
    }
    ASSERT_TRUE(Preferences->Flush());
    RelaunchAt(FirstLaunchTime());
    // Saving after the load turns what was loaded back into stored values, so one comparison
    // serves for all keys whatever field they fill.
    UserData->SaveUserData();
    // Throws if a key is absent from a fresh save. A key that is stored only after some play, like
    // the last map, therefore belongs in dependent.
    EXPECT_EQ(Preferences->Values().at(key), fresh.at(key));
    // The witness shows that one bad key did not reset the whole profile. The coins serve for
    // that, except when they are the damaged key; then the energy does.
    const std::string witness(key == Texts::CoinCount ? Texts::EnergyCount : Texts::CoinCount);
    EXPECT_EQ(Preferences->Values().at(witness), filled.at(witness));
  }
}

TEST_F(UserDataTest, PulledConfigurationIsCachedAndAppliedAtTheNextStart) {
  dataPort.host = {{"inter_cd", "55"}, {"max_spawn", "0"}};
  StaticDatas->OnUpdateConfig();
  EXPECT_EQ(StaticDatas->InsterstitialCD, 55);
  // With the host emptied, the 55 after the relaunch can only come from what the profile kept. The
  // test makes no save of its own, so the update has to see to that.
  dataPort.host.clear();
  Relaunch();
  EXPECT_EQ(StaticDatas->InsterstitialCD, 55);
  // The pulled "0" does not come through as 0: the value in use is 1.
  EXPECT_EQ(StaticDatas->SpawnEnemyPerWaiter, 1);
  EXPECT_EQ(UserData->configValues.at("inter_cd"), "55");
}

TEST_F(UserDataTest, TheGameDataReadsTheProfileThroughItsPort) {
  UserData->ChangedTouchFactor = true;
  UserData->TouchMoveFactor = 65;
  // The factor was set on the profile alone, so 65 here shows that StaticDatas asks the profile.
  EXPECT_EQ(StaticDatas->TouchMoveFactor(), 65);
  UserData->VerifyCodeCount = 3;
  StaticDatas->VerifyCodeCount = 3;
  EXPECT_FALSE(StaticDatas->IsRealNameVerify());
}

TEST_F(UserDataTest, GuideStepsUnderWayStartOverAfterTheirPrerequisite) {
  // The three steps are put into states that a game could be stopped in. After the load, 1001
  // stays finished, so 1002, which was under way, is active again; 1003 goes back to waiting,
  // since 1002 is not finished.
  UserData->FindGuideInfo(1001)->GuideState = GuideState::Finished;
  UserData->FindGuideInfo(1002)->GuideState = GuideState::Guiding;
  UserData->FindGuideInfo(1003)->GuideState = GuideState::WaitFinished;
  UserData->SaveUserData();
  Relaunch();
  EXPECT_EQ(StateOf(1001), GuideState::Finished);
  EXPECT_EQ(StateOf(1002), GuideState::Active);
  EXPECT_EQ(StateOf(1003), GuideState::Deactive);
  EXPECT_EQ(StateOf(1010), GuideState::Active);
}

TEST_F(UserDataTest, WeaponsForVideosUnlockByTheirOwnCount) {
  // Weapon 104 shares its id with an actor, whose rules must not decide.
  std::string table = GameHelper::ReadDataFromDisk("Datas/Weapons.json");
  // The key is "ID" here but "Id" in the table of actors, and the text has to match exactly, or
  // replace throws.
  const std::string row = R"("ID": 104,)";
  table.replace(table.find(row), row.size(), R"("ID": 104, "UnlockType": 2, "UnlockADTimes": 3,)");
  WriteContent("Datas/Weapons.json", table);
  // Two videos against the three that the changed row asks for, so the weapon stays closed after
  // the first relaunch.
  UserData->TotalADVideoCount = 2;
  UserData->SaveUserData();
  Relaunch();
  EXPECT_FALSE(UserData->IsWeaponUnlocked(104));

  // The third video makes up the count. The check comes after another save and relaunch, so the
  // total has to come back from the disk.
  UserData->OnVideoPlaySucceed();
  UserData->SaveUserData();
  Relaunch();
  EXPECT_TRUE(UserData->IsWeaponUnlocked(104));
  // The actor with the same id must stay closed, which shows that the weapon's count opened only
  // the weapon.
  EXPECT_FALSE(UserData->IsTroopUnlocked(104));
}

TEST_F(UserDataTest, TheDeveloperSwitchOpensEverything) {
  GameDataManager->SuperGame = true;
  // The switch was set on the running GameDataManager, so the profile is loaded again in place and
  // not by a relaunch.
  UserData->LoadUserData();
  EXPECT_EQ(UserData->UnlockedTroopIds.size(), GameDataManager->TroopInfoDic.size());
  // Comparing with the size of each table keeps the check valid when the tables grow.
  EXPECT_EQ(UserData->UnlockedWeaponIds.size(), GameDataManager->WeaponInfoDict.size());
  EXPECT_EQ(UserData->UnlockedMapIds.size(), GameDataManager->BigMapInfoDic.size());
  for (const int id : UserData->UnlockedMapIds) EXPECT_EQ(UserData->GetMapUnlockedLevel(id), 1) << id;
  // Souls open by the weapons that they start with.
  EXPECT_TRUE(UserData->IsDefaultWeaponUnlocked(103) && UserData->IsDefaultWeaponUnlocked(104));
  // The coins are checked against bounds and not one value: 59286 is allowed, 86634 is not.
  EXPECT_GE(UserData->Coin, 59286);
  EXPECT_LT(UserData->Coin, 86634);
  EXPECT_EQ(StaticDatas->ReliveMaxTimesPerSubLevel, -1);
}

}  // namespace
}  // namespace drevomil
