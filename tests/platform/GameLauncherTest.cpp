#include "platform/GameLauncher.h"

#include "data/StaticDatas.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/scene/Scenes.h"
#include "platform/GameLoader.h"
#include "profile/UserData.h"
#include "support/platform/PlatformTest.h"

namespace drevomil {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;

class GameLauncherTest : public PlatformTest {
 protected:
  static GameLauncher& Shell() { return GameLauncher::Instance(); }
  // The time scale and the world's suspension have to agree: if just one of them changed, both
  // this and Running() would be false.
  bool Paused() const { return Time::Scale() == 0 && platformPort.worldSuspended; }
  bool Running() const { return Time::Scale() == 1 && !platformPort.worldSuspended; }

  int RootsNamed(std::string_view name) const {
    int count = 0;
    // Each match adds 1, so an object created twice shows up as 2 instead of passing as merely
    // present.
    for (const Ref<SceneObject>& root : Scenes::Roots()) count += root->Name() == name;
    return count;
  }
  // The content files are written before the component is built, so that the paths in its three
  // lists resolve. Each created root is later looked up by the last part of its path, such as
  // "Boot" for "Things/Boot".
  Ref<GameLoader> MakeLoader() {
    for (const char* name : {"Boot", "Late", "Debug"}) {
      WriteContent(std::string("Things/") + name + ".json", "{}");
    }
    return Build(
               R"({"components": {"GameLoader": {"InitObjects": ["Things/Boot"], "delayObjects": ["Things/Late"],
                                                   "debugObjects": ["Things/Debug"]}}})")
        ->GetComponent<GameLoader>();
  }
};

TEST_F(GameLauncherTest, TheTwoPauseRequestsAreFlagsThatMustBothClear) {
  Time::SetScale(0.5f);
  Shell().GamePause();
  // The repeated request tells a flag from a counter: a counter would stand at 2 here and outlast
  // the single GameResume() below.
  Shell().GamePause();
  Shell().VideoPause();
  EXPECT_TRUE(Paused());
  Shell().GameResume();
  EXPECT_TRUE(Paused()) << "the advert's pause holds";
  Shell().VideoResume();
  EXPECT_TRUE(Running()) << "once resumed, at scale 1 whatever came before";
  // The same check with the requests made and cleared the other way round, so that neither flag
  // can release the other's pause.
  Shell().VideoPause();
  Shell().GamePause();
  Shell().VideoResume();
  EXPECT_TRUE(Paused());
  Shell().GameResume();
  EXPECT_TRUE(Running());
}

TEST_F(GameLauncherTest, TheStartUpRunsOnceWhateverLoadersWake) {
  const Ref<GameLoader> first = MakeLoader();
  Step();
  EXPECT_EQ(GameLoader::Instance(), first);
  EXPECT_EQ(platformPort.battleManagers, 1);
  EXPECT_EQ(RootsNamed("Boot"), 1);
  EXPECT_EQ(RootsNamed("Late"), 1);
  EXPECT_EQ(RootsNamed("Debug"), 0);
  EXPECT_TRUE(Screen::NeverSleeps());
  EXPECT_EQ(Application::TargetFrameRate(), 60);

  // The second loader separates one-time work from work done per loader. "Boot" stays at 1 and
  // "Late" goes from 1 to 2, while "Debug" appears now that its switch is on. The 30 set by hand
  // survives, which shows that the 60 belongs to the one-time part.
  StaticDatas->LoadDebugObjects = true;
  Application::SetTargetFrameRate(30);
  MakeLoader();
  Step();
  EXPECT_EQ(platformPort.battleManagers, 1);
  EXPECT_EQ(RootsNamed("Boot"), 1);
  EXPECT_EQ(RootsNamed("Late"), 2);
  EXPECT_EQ(RootsNamed("Debug"), 1);
  EXPECT_EQ(Application::TargetFrameRate(), 30);
}

TEST_F(GameLauncherTest, ABadTableEndsTheStartUpWithItsCauseAndAFailingCode) {
  loadTables = false;
  // An empty array is well-formed JSON, so the start-up fails on the table's content and not on
  // parsing.
  WriteContent("Datas/BigMapData.json", "[]");
  Relaunch();
  MakeLoader();
  ExpectError("Datas/BigMapData.json: the game needs at least one map");
  EXPECT_TRUE(engine->QuitRequested());
  EXPECT_NE(engine->ExitCode(), 0);
  // Zero managers and no "Boot" root show that the start-up stopped at the tables and did not
  // carry on after reporting the error.
  EXPECT_EQ(platformPort.battleManagers, 0);
  EXPECT_EQ(RootsNamed("Boot"), 0);
  EXPECT_FALSE(UserData.Exists()) << "the profile is loaded only from sound tables";
}

TEST_F(GameLauncherTest, TheLoaderCountsRealTimeAndHandsOnTheApplicationsMoments) {
  const Ref<GameLoader> loader = MakeLoader();
  Shell().GamePause();
  // The pause holds the time scale at 0, so a scaled clock would not advance; about 2 seconds in
  // GameTime can come only from real time.
  Advance(2);
  EXPECT_NEAR(loader->GameTime, 2, 0.05);
  engine->SetPaused(true);
  EXPECT_FALSE(antiAddiction().IsRunning());
  engine->SetPaused(false);
  EXPECT_TRUE(antiAddiction().IsRunning());
}

TEST_F(GameLauncherTest, QuittingReportsWhereThePlayerWas) {
  UserData->IsNewUser = false;
  platformPort.hubState = "Playing";
  platformPort.battleRunning = true;
  Shell().OnAppQuit();
  EXPECT_EQ(LastEvent("QuitGameOldUser").at("state"), "Playing");
  EXPECT_EQ(LastEvent("qz_quit").at("state"), "battle");
  // The hub state is still "Playing", yet qz_quit now says "main": that event follows the running
  // battle, while QuitGameOldUser carries the hub state.
  platformPort.battleRunning = false;
  Shell().OnAppQuit();
  EXPECT_EQ(LastEvent("qz_quit").at("state"), "main");
  EXPECT_EQ(LastEvent("qz_quit").at("mode"), "menu");
}

class NotificationsTest : public GameLauncherTest {
 protected:
  /// Leaves the game at that time of 10 March 2025.
  std::vector<Notification> LeaveAt(hours h, minutes m) {
    // The order matters: the clock is set first, channels are registered next, and losing focus
    // then does the scheduling.
    RelaunchAt(local_days(2025y / 3 / 10) + h + m);
    Shell().PreregisterNotificaton();
    Shell().OnAppFocus(false);
    return notifications().Scheduled();
  }
  static LocalTime At(int day, hours h) { return local_days(2025y / 3 / day) + h; }
};

TEST_F(NotificationsTest, LeavingAtFiveSchedulesTheEarningsAtOneAndTheRemindersForTheirNextTimes) {
  const std::vector<Notification> scheduled = LeaveAt(17h, 0min);
  ASSERT_EQ(scheduled.size(), 3u);
  EXPECT_EQ(scheduled[0].group, GameLauncher::EarningId);
  // 17:00 plus eight hours is 25:00, which is 01:00 on the 11th.
  EXPECT_EQ(scheduled[0].deliveryTime, At(11, 1h));
  EXPECT_FALSE(scheduled[0].repeatInterval);
  // At 17:00 the 8:00 reminder has passed and moves to the 11th, while the 18:00 one is an hour
  // ahead and stays on the 10th.
  EXPECT_EQ(scheduled[1].deliveryTime, At(11, 8h));
  EXPECT_EQ(scheduled[2].deliveryTime, At(10, 18h));
  for (const Notification& reminder : {scheduled[1], scheduled[2]}) {
    EXPECT_EQ(reminder.group, GameLauncher::ReminderId);
    EXPECT_EQ(reminder.repeatInterval, minutes(24 * 60));
  }
  EXPECT_EQ(scheduled[0].title, "去看看");
  EXPECT_EQ(scheduled[0].badgeNumber, 1);
  // The body may be either of two texts, so the test accepts both.
  EXPECT_THAT((std::vector<std::string>{"聚宝盆已满,不领要亏了!", "发金条了,速来!"}),
              testing::Contains(scheduled[0].body));
}

TEST_F(NotificationsTest, AReminderIsForTodayOnlyWhileItsTimeIsStillAhead) {
  // Index 1 is the morning reminder. One minute before 8:00 it still falls on the same day; at
  // exactly 8:00 it counts as past and goes to the next.
  EXPECT_EQ(LeaveAt(7h, 59min)[1].deliveryTime, At(10, 8h));
  EXPECT_EQ(LeaveAt(8h, 0min)[1].deliveryTime, At(11, 8h));
}

TEST_F(NotificationsTest, ComingBackTakesAwayPendingAndDeliveredOnes) {
  LeaveAt(17h, 0min);
  Shell().OnAppFocus(true);
  EXPECT_THAT(notifications().Scheduled(), IsEmpty());
  EXPECT_THAT(notifications().Delivered(), IsEmpty());
}

TEST_F(NotificationsTest, WithoutRegisteredChannelsLeavingOnlySaves) {
  // The switch goes off before registration, so no channel exists when the focus is lost.
  StaticDatas->IsLocalPush = false;
  Shell().PreregisterNotificaton();
  // This value reappearing after the relaunch shows that the profile is kept even when nothing is
  // scheduled.
  UserData->Coin = 77;
  Shell().OnAppFocus(false);
  EXPECT_THAT(notifications().Channels(), IsEmpty());
  EXPECT_THAT(notifications().Scheduled(), IsEmpty());
  Relaunch();
  EXPECT_EQ(UserData->Coin, 77);
}

}  // namespace
}  // namespace drevomil
