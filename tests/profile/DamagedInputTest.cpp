// A damaged save loads: each damaged value gives its default, the profile that loads is one the game can
// play, and saving it and loading it again gives the same profile. The damage is made to a profile that
// the game wrote, one stored value at a time. The long run (DREVOMIL_LONG=1) makes ten times as many of
// each kind of damage, with more seeds.

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>

#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/storage/Preferences.h"
#include "profile/IdleEarnings.h"
#include "profile/QuestsManager.h"
#include "profile/UserData.h"
#include "profile/UserDataFiles.h"
#include "support/engine/Mutator.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

constexpr int kMutationsPerKind = 1;
/// Of the mutants of each stored text, so that a load of the whole profile for each stays quick.
constexpr int kMutantsPerText = 4;

/// Values of each stored type in place of one, at their limits. Other types are the subject of the profile's
/// own tests.
const PreferenceValue kOtherValues[] = {INT_MIN, std::numeric_limits<float>::quiet_NaN(),
                                        std::string("\xff")};

bool Same(const PreferenceValue& left, const PreferenceValue& right) {
  const float* a = std::get_if<float>(&left);
  const float* b = std::get_if<float>(&right);
  return left == right || (a && b && std::isnan(*a) && std::isnan(*b));
}

/// The keys whose values differ.
std::vector<std::string> Differences(const PreferenceValues& left, const PreferenceValues& right) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : left) {
    const auto found = right.find(key);
    if (found == right.end() || !Same(found->second, value)) keys.push_back(key);
  }
  for (const auto& [key, value] : right) {
    if (!left.contains(key)) keys.push_back(key);
  }
  return keys;
}

/// What a profile must hold to be played, whatever the save held.
void ExpectPlayable(const PlayerProfile& profile) {
  EXPECT_NE(GameDataManager->GetTroopInfo(profile.SelectedTroopId), nullptr) << profile.SelectedTroopId;
  for (const auto& [id, level] : profile.TalentLevelDict) {
    const WeaponInfo* talent = GameDataManager->GetTalentTrainingInfoById(id);
    if (!talent) continue;
    EXPECT_TRUE(level >= 0 && level <= talent->GetMaxLevel()) << id << " at " << level;
  }
  EXPECT_GE(profile.TalentBuyTimes, 0);
  EXPECT_GE(profile.TalentBuyCoins, 0);
  EXPECT_GE(profile.LoginRewardTimes, 0);
  EXPECT_TRUE(std::isfinite(profile.LastEarningCycleTime));
  EXPECT_TRUE(std::isfinite(profile.PlayerCtrlDragSpeed));
  for (const int id : StaticDatas->DefaultMapIds) EXPECT_TRUE(profile.IsMapUnlocked(id)) << id;
  for (const int id : StaticDatas->DefaultWeaponIds) EXPECT_TRUE(profile.IsDefaultWeaponUnlocked(id)) << id;
  for (const auto& [id, quest] : profile.QuestsDynamicInfoDic) {
    EXPECT_TRUE(GameDataManager->QuestsStaticDataDic.contains(id)) << id;
  }
  for (const GuideStaticData& step : StaticDatas->GuideStaticDatas) {
    EXPECT_NE(profile.FindGuideInfo(step.Id), nullptr) << step.Id;
  }
}

/// The stored values of a profile, to compare one load with the next.
PreferenceValues Saved(PlayerProfile& profile) {
  profile.SaveUserData();
  return Preferences->Values();
}

class DamagedInputTest : public ProfileTest {
 protected:
  /// Loads the save with the key's value replaced, as a launch does, and checks the profile that results.
  void LoadWith(const PreferenceValues& save, const std::string& key, PreferenceValue value) {
    Preferences->DeleteAll();
    for (const auto& [name, stored] : save) {
      std::visit([&](const auto& held) { SetValue(name, held); }, name == key ? value : stored);
    }
    PlayerProfile damaged;
    damaged.LoadUserData();
    ExpectPlayable(damaged);
    // Whatever the damage loaded as is what is saved, and a second load reads the same.
    const PreferenceValues once = Saved(damaged);
    PlayerProfile again;
    again.LoadUserData();
    PreferenceValues twice = Saved(again);
    // The launch count counts each load.
    twice.at(std::string(Texts::PPKey_LoginTimes)) = once.at(std::string(Texts::PPKey_LoginTimes));
    EXPECT_THAT(Differences(once, twice), testing::IsEmpty());
  }

  static void SetValue(std::string_view key, int value) { Preferences->SetInt(key, value); }
  static void SetValue(std::string_view key, float value) { Preferences->SetFloat(key, value); }
  static void SetValue(std::string_view key, const std::string& value) { Preferences->SetString(key, value); }
};

TEST_F(DamagedInputTest, EveryDamagedValueOfASaveLoadsAsAPlayableProfile) {
  FillProfile();
  UserData->WriteCacheValue("inter_cd", "30");
  UserData->SaveCacheConfigs();
  UserData->SaveUserData();
  const PreferenceValues save = Preferences->Values();
  ASSERT_GE(save.size(), 40u);
  int loads = 0;
  for (const auto& [key, value] : save) {
    for (const PreferenceValue& other : kOtherValues) {
      SCOPED_TRACE(key + " as another value");
      LoadWith(save, key, other);
      ++loads;
    }
    const std::string* text = std::get_if<std::string>(&value);
    if (!text) continue;
    for (const std::uint64_t seed : MutationSeeds()) {
      std::vector<Mutant> mutants = Mutator(seed).Mutate(*text, MutationsPerKind(kMutationsPerKind));
      std::shuffle(mutants.begin(), mutants.end(), std::mt19937_64(seed));
      mutants.resize(std::min<std::size_t>(mutants.size(), MutationsPerKind(kMutantsPerText)));
      for (const Mutant& mutant : mutants) {
        SCOPED_TRACE(key + ": " + mutant.what);
        LoadWith(save, key, mutant.text);
        ++loads;
      }
    }
  }
  EXPECT_GT(loads, 250) << "the save is smaller than the profile";
}

/// Faults that damaged saves once caused, each with the value that showed it.
TEST_F(DamagedInputTest, FaultsOnceFoundStayMended) {
  // An idle-earnings cycle that began ages ago, or ages ahead, was counted in a float that cannot hold it.
  for (const std::string_view start : {"-1e308", "1e308"}) {
    SCOPED_TRACE(start);
    Preferences->SetString(Texts::PPKey_LastEarningCycleTime, start);
    ASSERT_TRUE(Preferences->Flush());
    RelaunchAt(FirstLaunchTime());
    const IdleEarnings::EarningView view = IdleEarnings::CalculateEarning();
    EXPECT_TRUE(std::isfinite(view.cycleFill));
    EXPECT_TRUE(view.totalFill >= 0 && view.totalFill <= 1) << view.totalFill;
    EXPECT_TRUE(std::isfinite(UserData->LastEarningCycleTime));
  }

  // A guide state for a step that the game does not have was kept, as a step of its own; and since each
  // state is checked against all those kept before it, a save of many such grew slow to load.
  Preferences->SetString(
      Texts::PPKey_CacheGuideInfoDict,
      R"({"9999": {"Id": 9999, "GuideState": 1, "StaticData": {"Id": 9999, "CloseIds": null}}})");
  ASSERT_TRUE(Preferences->Flush());
  RelaunchAt(FirstLaunchTime());
  EXPECT_EQ(UserData->FindGuideInfo(9999), nullptr);
  EXPECT_EQ(UserData->GuideInfoDic.size(), StaticDatas->GuideStaticDatas.size());

  // Levels of a talent that the table lacks counted as talents bought.
  Preferences->SetString(Texts::PPKey_TalentLevelDic, R"({"9999": 2000000000})");
  ASSERT_TRUE(Preferences->Flush());
  RelaunchAt(FirstLaunchTime());
  EXPECT_FALSE(UserData->TalentLevelDict.contains(9999));
  EXPECT_EQ(UserData->TalentBuyTimes, 0);
}

TEST_F(DamagedInputTest, DamagedFileOfTheOlderStoreReadsAsTheDefaultOrAsWhatItHolds) {
  FillProfile();
  const std::map<int, QuestsDynamicInfo> quests = UserData->QuestsDynamicInfoDic;
  ASSERT_FALSE(quests.empty());
  const std::string text = WriteTableValue(quests).dump();
  ASSERT_TRUE(GameHelper::WriteUserDataText("quests", text));
  for (const std::uint64_t seed : MutationSeeds()) {
    for (const Mutant& mutant : Mutator(seed).Mutate(text, MutationsPerKind(kMutantsPerText))) {
      SCOPED_TRACE(mutant.what);
      // The file holds Base64, but one that does not is read as it is.
      for (const std::string& stored : {mutant.text, GameHelper::ToBase64(mutant.text)}) {
        std::ofstream(GameHelper::DataPath() + "quests", std::ios::binary | std::ios::trunc) << stored;
        const auto read = GameHelper::ReadUserDataServiceRequest<std::map<int, QuestsDynamicInfo>>("quests");
        for (const auto& [id, quest] : read) EXPECT_TRUE(IsUtf8(quest.StaticData.Desc)) << id;
      }
    }
  }
}

}  // namespace
}  // namespace drevomil
