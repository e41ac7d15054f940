/*
 * Brings up a launch for tests on the profile and records what the profile reports. The launch
 * goes in a fixed order: the base fixture, the calendar, the two ports, then the tables. The
 * recording port turns events and guide shows into lines of text, which tests compare or pick out
 * by prefix. FillProfile changes the live profile and quest statistics, so it needs a launch
 * behind it.
 */
#include "support/profile/ProfileTest.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/GameDataManager.h"
#include "engine/storage/Preferences.h"
#include "profile/ProfileComponents.h"
#include "profile/ProfileRecords.h"
#include "profile/QuestsManager.h"
#include "profile/UserData.h"

namespace drevomil {
namespace {

// Formats whichever type each value holds, in the order of the pairs: the name "level" with id 3
// and mode "easy" gives "level id=3 mode=easy".
std::string Describe(std::string_view name, const AnalyticsPairs& pairs) {
  std::string text(name);
  for (const auto& [key, value] : pairs) {
    text += fmt::format(" {}=", key);
    std::visit([&](const auto& v) { text += fmt::format("{}", v); }, value);
  }
  return text;
}

}  // namespace

using namespace std::chrono;

LocalTime FirstLaunchTime() { return local_days(2025y / 3 / 10) + 12h; }

std::string QuietDataPort::GetConfigValue(std::string_view key) {
  const auto found = host.find(key);
  // A key the test has not set reads the same as one set to an empty text.
  return found == host.end() ? "" : found->second;
}

void RecordingProfilePort::LogEvent(std::string_view name, const AnalyticsPairs& pairs) {
  events.push_back(Describe(name, pairs));
}

void RecordingProfilePort::QNLogEvent(std::string_view name, const AnalyticsPairs& pairs) {
  // Shares the list with LogEvent, so the order across both calls is kept but not which of them an
  // event came through.
  events.push_back(Describe(name, pairs));
}

void RecordingProfilePort::TriggerGuide(GuideInfo& info, bool repeat) {
  // Thrown before anything is recorded, so a failed show leaves both `shows` and the step's
  // ExecuteCount as they were.
  if (failShows) throw std::runtime_error("the overlay template is missing");
  shows.push_back(fmt::format("{} {}", repeat ? "repeat" : "show", info.Id));
  ++info.ExecuteCount;
}

std::vector<std::string> RecordingProfilePort::Events(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const std::string& event : events) {
    if (event.starts_with(prefix)) found.push_back(event);
  }
  return found;
}

void FillProfile() {
  PlayerProfile& p = *UserData;
  p.IsPrivateAgree = true;
  p.VerifyCodeCount = 2;
  p.IsNewUser = false;
  // Comes to 7 March 2025, 12:00:01.234, so the time has a part below the second.
  p.RegisterTime = FirstLaunchTime() - days(3) + 1234ms;
  p.LastLoginRewardData = FirstLaunchTime() - 5h;
  p.LoginRewardTimes = 4;
  p.LastChallengeDateTime = FirstLaunchTime() - 1h;
  p.IsNewRateShown = true;
  p.NewRatePanelShowTimes = 3;
  p.LevelPassCountDic = {{10001, 2}};
  p.LevelPassTimeDic = {{10001, 610}};
  p.TotalADVideoCount = 7;
  p.SelectedTroopId = 102;
  p.Coin = 4321;
  p.Energy = 55;
  p.EnableVoice = false;
  p.EnableShake = false;
  p.EnableSound = false;
  p.IsGDPRAgreed = true;
  p.TalentBuyCoins = 330;
  p.ContinuousDeathTimes = 2;
  p.UnlockedTroopIds = {104, 150};
  p.UnlockedMapIds = {10001, 20001};
  p.UnlockedMapLevelDict = {{10001, 1}};
  // Added to what the list already holds, unlike the assignments above, which replace the whole
  // list.
  p.UnlockedWeaponIds.push_back(104);
  p.NewGainedWeaponIds = {104};
  p.GainedWeaponIds = {100, 104};
  p.TalentLevelDict[401] = 2;
  p.UnlockedDefaultWeaponIds.push_back(103);
  p.ActivedDefaultWeaponIds.push_back(101);
  p.NewUnlockTalentIds = {401};
  p.NewUnlockRoleIds = {103};
  p.NewUnlockQuestIds = {1};
  p.LastLevelEnemyCount = 42;
  p.TroopVideoSeenCountDic = {{104, 2}};
  p.WeaponVideoSeenCountDic = {{103, 1}};
  p.ChangedTouchFactor = true;
  p.TouchMoveFactor = 65;
  p.PlayerCtrlDragSpeed = 1.75f;
  p.InfinityBigMapIndex = 1;
  p.NewMapUnlockTips = {20001};
  p.LastEarningCycleTime = 63876864000.123456;
  p.GrandTotalEarning = 95;
  // The profile must already hold guide step 1001, as its record is changed in place.
  p.FindGuideInfo(1001)->GuideState = GuideState::Finished;
  p.FindGuideInfo(1001)->ExecuteCount = 1;
  QuestsManager->GameStats[CompleteType::TotalKill] = {{-1, 12}, {104, 12}};
  // Comes after the statistics are set, so that it runs with them in place.
  QuestsManager->Init();
}

void ProfileTest::OnLaunch() {
  CoreTest::OnLaunch();
  // Set before the tables load, so that loading already sees the chosen time.
  if (launchAt) Calendar::Set(*launchAt);
  DataPort.Connect(dataPort);
  ProfilePort.Connect(profilePort);
  if (loadTables) GameDataManager->InitDatas();
}

void ProfileTest::RelaunchAt(LocalTime now) {
  // Stays set, so a later plain relaunch starts at this time again, not at the fixture's noon.
  launchAt = now;
  Relaunch();
}

void ProfileCanvasTest::Configure(EngineOptions& options) {
  ProfileTest::Configure(options);
  RegisterProfileComponents(options.components);
}

void ProfileCanvasTest::OnLaunch() {
  ProfileTest::OnLaunch();
  engine->SetScreenSize({1080, 1920});
}

std::string ProfileTest::StoredText(std::string_view key) { return Preferences->GetString(key); }

}  // namespace drevomil
