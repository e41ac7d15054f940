/*
 * Tests how game events are turned into analytics records. LogEvent and QNLogEvent take a flat
 * list of alternating keys and values, and each sends its event to two services, recorded in
 * `analytics.events` and `analytics.accountEvents`. QNLogEvent also adds a stored header and the
 * current mode.
 */
#include "platform/GameHelperAnalytics.h"

#include "data/GameDataManager.h"
#include "support/platform/PlatformTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class GameHelperAnalyticsTest : public PlatformTest {};

TEST_F(GameHelperAnalyticsTest, LogEventSendsThePairsAsTextToBothServices) {
  GameHelper::LogEvent("OnFailed", {"level", 3, "map", 10001, "won", false, "ratio", 0.5f});

  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_TRUE(analytics.events[0].hasTexts);
  // Pairs come out in key order, not in the order given, so ratio stands before won. Booleans are
  // written with a capital letter.
  EXPECT_THAT(analytics.events[0].texts, ElementsAre(Pair("level", "3"), Pair("map", "10001"),
                                                     Pair("ratio", "0.5"), Pair("won", "False")));
  ASSERT_EQ(analytics.accountEvents.size(), 1u);
  EXPECT_EQ(analytics.accountEvents[0].value, 0);
  // The account service gets text for numbers too; std::get throws if the value is held as any
  // other type.
  EXPECT_EQ(std::get<std::string>(analytics.accountEvents[0].objects.at("map")), "10001");
}

TEST_F(GameHelperAnalyticsTest, TheProfilesPairsArriveAsTheyWereGiven) {
  GameHelper::LogEvent("UnlockWeapon",
                       GameHelper::ToAnalyticsArgs({{"WeaponId", 101}, {"name", std::string("剑")}}));
  EXPECT_THAT(LastEvent("UnlockWeapon"), ElementsAre(Pair("WeaponId", "101"), Pair("name", "剑")));
}

TEST_F(GameHelperAnalyticsTest, LogEventWithoutPairsSendsTheNameAlone) {
  GameHelper::LogEvent("OnlineTime");
  ASSERT_EQ(analytics.events.size(), 1u);
  // An event without pairs is marked as such, rather than sent with an empty set.
  EXPECT_FALSE(analytics.events[0].hasTexts);
  EXPECT_THAT(analytics.accountEvents[0].objects, IsEmpty());
}

TEST_F(GameHelperAnalyticsTest, PairsWithAMissingElementAreLeftOutWithoutReadingPast) {
  struct Case {
    std::vector<AnalyticsArg> kvs;
    AnalyticsTexts expected;
  };
  // An odd element at the end is dropped. An empty key or value, or a null text, drops only its
  // own pair, and the pairs after it keep their places. When a key comes twice the last value
  // stays.
  const std::vector<Case> cases{
      {{"a", 1, "b"}, {{"a", "1"}}},
      {{"a", std::monostate{}, "b", 2}, {{"b", "2"}}},
      {{std::monostate{}, 1, "b", 2}, {{"b", "2"}}},
      {{"a", static_cast<const char*>(nullptr)}, {}},
      {{"a", 1, "a", 2}, {{"a", "2"}}},
  };
  for (const Case& c : cases) {
    analytics.events.clear();
    GameHelper::LogEvent("Event", c.kvs);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].texts, c.expected);
  }
  // Leaving a pair out is not reported as an error.
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

TEST_F(GameHelperAnalyticsTest, QNLogEventPutsTheHeaderAndModeFirstAndLetsPairsReplaceIt) {
  GameHelper::QNLogEvent("qz_online");
  EXPECT_THAT(LastEvent("qz_online"), ElementsAre(Pair("lev", "0"), Pair("mode", "menu"),
                                                  Pair("scene_id", "0"), Pair("scene_lev", "0")));

  // The header's lev of 7 gives way to the event's own 3, and scene_id is sent as 10002. The
  // negative scene_lev of -2 is not sent, nor is the pair without a value, which leaves four
  // entries.
  GameHelper::QNSetCustomHeader(7, 10002, -2);
  platformPort.battleRunning = true;
  GameHelper::QNLogEvent("qz_end_play", {"result", "win", "lev", 3, "gone", std::monostate{}});
  EXPECT_THAT(LastEvent("qz_end_play"), ElementsAre(Pair("lev", "3"), Pair("mode", "story"),
                                                    Pair("result", "win"), Pair("scene_id", "10002")));
  EXPECT_EQ(analytics.accountEvents.back().objects.size(), 4u);
}

TEST_F(GameHelperAnalyticsTest, TheHeaderForALevelNamesItsMap) {
  GameHelper::StoreHeaderForLevel(0);
  int level = -1, scene = -1, sceneLevel = -1;
  GameHelper::GetCurrentLevel(level, scene, sceneLevel);
  const BigMapInfo* map = GameDataManager->GetCurrentMapInfo(0);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(level, 0);
  EXPECT_EQ(scene, map->Id);
  // The scene level is the level less the map's UnlockLevel, so for level 0 it is the negated
  // UnlockLevel.
  EXPECT_EQ(sceneLevel, -map->UnlockLevel);
}

TEST_F(GameHelperAnalyticsTest, TheDeveloperSwitchSendsNothing) {
  // The switch holds back both kinds of event from both services.
  GameDataManager->SuperGame = true;
  GameHelper::LogEvent("OnFailed", {"level", 1});
  GameHelper::QNLogEvent("qz_quit");
  EXPECT_THAT(analytics.events, IsEmpty());
  EXPECT_THAT(analytics.accountEvents, IsEmpty());
}

}  // namespace
}  // namespace drevomil
