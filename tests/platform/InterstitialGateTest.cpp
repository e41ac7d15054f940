#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "engine/Time.h"
#include "platform/GameHelperAdverts.h"
#include "platform/GameLoader.h"
#include "profile/UserData.h"
#include "support/platform/PlatformTest.h"

namespace drevomil {
namespace {

/// A player who may see an interstitial: past the launch delay and the cooldown, at level 4, with a won
/// battle and enough play since the last advert. Each case spoils one condition.
class InterstitialGateTest : public PlatformTest {
 protected:
  void OnLaunch() override {
    PlatformTest::OnLaunch();
    loader = Make<GameLoader>();
    Advance(50);
    loader->GameTime = 181;
    UserData->LoginTimes = 1;
    profilePort.battleUserLevel = 4;
    GameDataManager->LevelSucceedTimes = 1;
    GameDataManager->TotalPlayDuration = 41;
  }

  Ref<GameLoader> loader;
};

TEST_F(InterstitialGateTest, EachConditionCanHoldTheInterstitialBack) {
  EXPECT_TRUE(GameHelper::CheckInterstitialAdCanPlay());
  const std::vector<std::pair<std::string, std::function<void()>>> spoilers{
      {"first launch, 180 s", [&] { loader->GameTime = 180; }},
      {"later launch, 120 s", [&] { UserData->LoginTimes = 2, loader->GameTime = 120; }},
      {"below level 4", [&] { profilePort.battleUserLevel = 3; }},
      {"within 40 s of the last",
       [&] { interstitialClock->lastInsterstitialTime = Time::RealNow() - 39.9f; }},
      {"no battle won", [] { GameDataManager->LevelSucceedTimes = 0; }},
      {"40 s played", [] { GameDataManager->TotalPlayDuration = 40; }},
  };
  for (const auto& [name, spoil] : spoilers) {
    Relaunch();
    spoil();
    EXPECT_FALSE(GameHelper::CheckInterstitialAdCanPlay()) << name;
  }
  Relaunch();
  UserData->LoginTimes = 2;
  loader->GameTime = 121;
  EXPECT_TRUE(GameHelper::CheckInterstitialAdCanPlay());
}

}  // namespace
}  // namespace drevomil
