/*
 * Checks how StaticDatas turns configuration texts into typed values, from the cache and from the
 * host application. SetupConfigs registers one setter per key, and ReadCacheConfigs or
 * OnUpdateConfig then runs texts through those setters. The fake dataPort supplies both sources
 * and records the calls made to it, which lets the tests check their order as well as the
 * resulting values.
 */
#include "data/StaticDatas.h"

#include <gmock/gmock.h>

#include "support/data/DataTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;

class StaticDatasTest : public DataTest {
 protected:
  // The setters must be registered before any text is applied, so this runs at launch and not in
  // each test.
  void OnLaunch() override {
    DataTest::OnLaunch();
    StaticDatas->SetupConfigs();
  }
  // Replaces the whole cache, but a value set by an earlier call stays if the new texts lack its
  // key.
  void ApplyCache(std::map<std::string, std::string, std::less<>> texts) {
    dataPort.cache = std::move(texts);
    StaticDatas->ReadCacheConfigs();
  }
};

TEST_F(StaticDatasTest, SettingUpTwiceReplacesTheSettersAndAddsNone) {
  EXPECT_EQ(StaticDatas->configActions.size(), 30u);
  StaticDatas->SetupConfigs();
  EXPECT_EQ(StaticDatas->configActions.size(), 30u);
  // The order of the list matters, because an update pulls the keys in that order.
  EXPECT_EQ(StaticDatas->configActions.front().first, "inter_level");
  EXPECT_EQ(StaticDatas->configActions.back().first, "retry_delay");
}

TEST_F(StaticDatasTest, CachedTextsAreConvertedAndWhatDoesNotConvertStoresZeroOrFalse) {
  ApplyCache({{"inter_level", "abc"},
              {"damage_power", "12"},
              {"anti_addict", "1"},
              {"inter_cd", " 7.5 "},
              {"banner_auto", "FALSE"},
              {"inter_open", "True"}});
  // A text that does not convert overwrites the default with 0 and does not leave it in place. In
  // the same way "1" is no boolean text and stores false.
  EXPECT_EQ(StaticDatas->InsterstitalOpenLevel, 0);
  EXPECT_EQ(StaticDatas->DamagePerPower, 12.f);
  EXPECT_FALSE(StaticDatas->IsAntiAddict);
  EXPECT_EQ(StaticDatas->InsterstitialCD, 7.5f);
  EXPECT_FALSE(StaticDatas->IsBannerAutoOpen);
  EXPECT_TRUE(StaticDatas->IsInsterstitial);
  EXPECT_EQ(StaticDatas->InsterstitialResultCount, 1) << "keys that the cache lacks keep their defaults";

  ApplyCache({{"damage_power", "7.5"}, {"max_prop", "99999999999"}});
  // "7.5" gives 0 and not 7: the text must be a whole number throughout, even though the value is
  // kept as a float.
  EXPECT_EQ(StaticDatas->DamagePerPower, 0) << "the damage setter takes whole numbers only";
  EXPECT_EQ(StaticDatas->MaxExpPropCount, 0) << "beyond an int does not convert";
}

TEST_F(StaticDatasTest, TheSpawnerPlacesAtLeastOneEnemyAStep) {
  // The lower limit is applied after the conversion, so "none" first becomes 0 and is then raised
  // to 1, as "0" and "-3" are.
  for (const auto& [text, perStep] : {std::pair{"0", 1}, {"-3", 1}, {"none", 1}, {"8", 8}}) {
    ApplyCache({{"max_spawn", text}});
    EXPECT_EQ(StaticDatas->SpawnEnemyPerWaiter, perStep) << text;
  }
}

TEST_F(StaticDatasTest, AnUpdatePullsEveryKeyCachesWhatCameAndTellsTheShellAndTheService) {
  dataPort.host = {{"relive_wait", "12"}, {"verify_count", "3"}};
  StaticDatas->OnUpdateConfig();

  EXPECT_EQ(StaticDatas->PlayerReliveWaitTime, 12.f);
  EXPECT_EQ(StaticDatas->VerifyCodeCount, 3);
  // The host gave no text for this key, so the default remains.
  EXPECT_EQ(StaticDatas->InsterstitialCD, 40.f);
  EXPECT_EQ(dataPort.cache, dataPort.host);
  // The old cache is loaded first, the new texts are saved next, and the shell is told last.
  EXPECT_THAT(dataPort.calls, ElementsAre("load cache", "save cache", "shell"));
  ASSERT_EQ(dataPort.antiAddiction.size(), 1u);
  EXPECT_EQ(dataPort.antiAddiction[0], (AntiAddictionConfig{.realNameVerify = true,
                                                            .onlineTimeLimit = true,
                                                            .sdkVerify = true,
                                                            .codeVerify = true,
                                                            .realNameDuration = -1,
                                                            .serverVerify = true}));

  // A host that answers nothing changes nothing, yet the cache is saved and both are told again.
  dataPort.host.clear();
  dataPort.calls.clear();
  StaticDatas->OnUpdateConfig();
  EXPECT_EQ(StaticDatas->PlayerReliveWaitTime, 12.f);
  // The two texts from the first update are still cached, because an empty answer does not erase
  // an entry.
  EXPECT_EQ(dataPort.cache.size(), 2u);
  EXPECT_THAT(dataPort.calls, ElementsAre("load cache", "save cache", "shell"));
  EXPECT_EQ(dataPort.antiAddiction.size(), 2u);
}

TEST_F(StaticDatasTest, TurningTheServiceOffHandsItEveryFeatureOffOnce) {
  dataPort.host = {{"anti_addict", "false"}};
  StaticDatas->OnUpdateConfig();
  StaticDatas->OnUpdateConfig();
  // The second update finds the service already off and sends nothing, unlike updates with the
  // service on, which send each time.
  ASSERT_EQ(dataPort.antiAddiction.size(), 1u) << "once off, the service is left alone";
  EXPECT_EQ(dataPort.antiAddiction[0], AntiAddictionConfig{.realNameDuration = 1});
}

TEST_F(StaticDatasTest, AFailingPullEndsTheUpdateAndKeepsWhatCameBefore) {
  dataPort.host = {{"inter_level", "9"}, {"drop_exp", "0.5"}};
  // The pull stops at this key, which comes after inter_level and before drop_exp. The first keeps
  // its new value of 9, while the second is not asked for and keeps 0.3.
  dataPort.failingKey = "inter_cd";
  StaticDatas->OnUpdateConfig();
  // The failure is reported as an error and does not leave OnUpdateConfig as an exception.
  ExpectError("the host application is gone");
  EXPECT_EQ(StaticDatas->InsterstitalOpenLevel, 9);
  EXPECT_EQ(StaticDatas->EnemyDropExpFactor, 0.3f) << "pulled after the failure";
  // Neither the save nor the shell call follows, so a partial pull does not reach the cache.
  EXPECT_THAT(dataPort.calls, ElementsAre("load cache"));
  EXPECT_TRUE(dataPort.antiAddiction.empty());
}

TEST_F(StaticDatasTest, RealNameVerificationEndsAfterTheConfiguredCount) {
  // The count is still at its default here, and 100 verifications do not end the asking.
  dataPort.verifyCodeCount = 100;
  EXPECT_TRUE(StaticDatas->IsRealNameVerify()) << "a negative count asks always";
  ApplyCache({{"verify_count", "3"}});
  // With a count of 3, two finished verifications still ask and the third ends it.
  for (const auto& [done, asked] : {std::pair{0, true}, {2, true}, {3, false}, {4, false}}) {
    dataPort.verifyCodeCount = done;
    EXPECT_EQ(StaticDatas->IsRealNameVerify(), asked) << done;
  }
}

TEST_F(StaticDatasTest, TheTouchFactorIsThePlayersOnlyOnceChanged) {
  dataPort.touchMoveFactor = 35;
  // The stored 35 is ignored and the default of 80 used until the profile marks the factor as
  // changed.
  EXPECT_EQ(StaticDatas->TouchMoveFactor(), 80);
  dataPort.changedTouchFactor = true;
  EXPECT_EQ(StaticDatas->TouchMoveFactor(), 35);
}

}  // namespace
}  // namespace drevomil
