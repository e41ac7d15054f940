/*
 * Runs the content check on the shipped tables, where it must find nothing, and then on tables
 * with a fault put in, where it must name that fault. A faulty case reads a shipped table as JSON,
 * changes it, writes it back as test content and relaunches, so that the game loads the changed
 * rows before the check runs. The expected texts repeat the wording of the findings, row index and
 * id included. The quest faults share one parameterised test that adds a single quest for each
 * case.
 */
#include "app/ContentCheck.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/Wiring.h"
#include "engine/assets/Resources.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// The shipped tables and a new profile, with every component of the game known.
class ContentCheckTest : public ProfileTest {
 protected:
  // The check loads templates, and these can carry the game's own components, so their types are
  // registered on top of what the profile test sets up.
  void Configure(EngineOptions& options) override {
    ProfileTest::Configure(options);
    RegisterGameComponents(options.components);
  }

  /// Starts again with a table of the shipped content changed.
  void RelaunchWithTable(std::string_view table, const nlohmann::ordered_json& rows) {
    // The file must be written before the relaunch, because the check looks at the tables in
    // memory and not at the file. The rows replace the whole table, so a test that wants the
    // shipped ones has to pass them along.
    WriteContent(std::string(table) + ".json", rows.dump());
    Relaunch();
  }
  // The ordered JSON type keeps the fields in the order of the file when the table is written out
  // again.
  static nlohmann::ordered_json ShippedTable(std::string_view table) {
    return nlohmann::ordered_json::parse(Resources::Require(table, ".json").Read());
  }
};

TEST_F(ContentCheckTest, EveryTemplateLoads) { EXPECT_THAT(ContentCheck::BrokenTemplates(), IsEmpty()); }

TEST_F(ContentCheckTest, EverythingThatTheTablesAndTheCodeNameIsShipped) {
  EXPECT_THAT(ContentCheck::MissingReferences(), IsEmpty());
}

TEST_F(ContentCheckTest, TheFontHasEveryCharacterOfEveryText) {
  EXPECT_THAT(ContentCheck::MissingCharacters(), IsEmpty());
}

TEST_F(ContentCheckTest, TheQuestsWaitForABattleAndGrantWhatTheyCan) {
  EXPECT_THAT(ContentCheck::QuestFaults(), IsEmpty());
}

TEST_F(ContentCheckTest, EveryWeaponPickUpMapAndEnemyHasAPictureOfItsOwn) {
  EXPECT_THAT(ContentCheck::SharedPictures(), IsEmpty());
  nlohmann::ordered_json props = ShippedTable("Datas/Props");
  // The new pick-up borrows an existing template and differs in id and name, so its copied icon is
  // the fault to be found.
  props.push_back(
      {{"Id", 899}, {"Name", "铜钱二"}, {"Action", "Coin"}, {"Params", {1}}, {"Prefab", "CopperCoins"}});
  RelaunchWithTable("Datas/Props", props);
  // Can come after the relaunch, because SharedPictures reads the picture files when it is called.
  WriteContent("UISprites/PropIcons/899.svg", Resources::Require("UISprites/PropIcons/803", ".svg").Read());
  // The shipped row 803 stands earlier in the table and so counts as the owner; the added row, at
  // index size - 1, is the one reported.
  EXPECT_THAT(
      ContentCheck::SharedPictures(),
      testing::ElementsAre("Datas/Props.json: [" + std::to_string(props.size() - 1) +
                           "] 铜钱二 (899): icon: the same picture as Datas/Props.json: [3] 铜钱 (803)"));
}

TEST_F(ContentCheckTest, EveryHardLevelIsHarder) {
  EXPECT_THAT(ContentCheck::EasyHardLevels(), IsEmpty());
  // A table that lists the normal level first makes the hard level a copy of it.
  nlohmann::ordered_json maps = ShippedTable("Datas/BigMapData");
  // The insertion moves the shipped hard record to index 1, while the check still reads index 0,
  // where all three factors are now 1.
  maps[0]["Hypers"].insert(
      maps[0]["Hypers"].begin(),
      nlohmann::ordered_json::parse(R"({"EnemySpeed": 1, "EnemyHealth": 1, "EnemyMinimumMul": 1})"));
  RelaunchWithTable("Datas/BigMapData", maps);
  // ElementsAre allows no other finding, so this also shows that the unchanged maps still pass.
  EXPECT_THAT(
      ContentCheck::EasyHardLevels(),
      testing::ElementsAre("Datas/BigMapData.json: [0] 竹林幽径 (10001): Hypers[0]: the hard level is no "
                           "harder than the normal one"));
}

TEST_F(ContentCheckTest, EverythingLockedCanBeWon) { EXPECT_THAT(ContentCheck::Unreachable(), IsEmpty()); }

TEST_F(ContentCheckTest, APickUpWithoutTemplateOrIconIsNamedByRowAndPath) {
  nlohmann::ordered_json props = ShippedTable("Datas/Props");
  // Neither Props/EmptyJar nor an icon 899 exists, so one row has to give two findings: the
  // missing template must not end the check of the row.
  props.push_back(
      {{"Id", 899}, {"Name", "空壶"}, {"Action", "Coin"}, {"Params", {1}}, {"Prefab", "EmptyJar"}});
  RelaunchWithTable("Datas/Props", props);
  const std::string row = "Datas/Props.json: [" + std::to_string(props.size() - 1) + "] 空壶 (899)";
  EXPECT_THAT(ContentCheck::MissingReferences(),
              testing::UnorderedElementsAre(row + ": Prefab: there is no template Props/EmptyJar",
                                            row + ": icon: there is no UISprites/PropIcons/899.svg"));
}

TEST_F(ContentCheckTest, ACharacterThatTheFontLacksIsNamedWithItsPlace) {
  nlohmann::ordered_json quests = ShippedTable("Datas/QuestsStaticData");
  // U+F0001 lies in a private use plane, where Unicode assigns no characters. The finding names it
  // by its code point, as it could not be drawn.
  quests[0]["Desc"] = "击败妖怪\U000F0001";
  RelaunchWithTable("Datas/QuestsStaticData", quests);
  EXPECT_THAT(ContentCheck::MissingCharacters(),
              testing::ElementsAre("Datas/QuestsStaticData.json: [0].Desc: U+F0001 is not in the font"));
}

struct QuestCase {
  const char* name;
  const char* quest;
  const char* finding;
};

// Joins the relaunch helpers of the content tests with a case as parameter.
class ContentCheckQuestTest : public ContentCheckTest, public testing::WithParamInterface<QuestCase> {};

TEST_P(ContentCheckQuestTest, AFaultyQuestIsNamed) {
  nlohmann::ordered_json quests = ShippedTable("Datas/QuestsStaticData");
  // Each case uses the id 99 and the same description, so the row text built below fits them all.
  quests.push_back(nlohmann::ordered_json::parse(GetParam().quest));
  RelaunchWithTable("Datas/QuestsStaticData", quests);
  const std::string row = "Datas/QuestsStaticData.json: [" + std::to_string(quests.size() - 1) + "] 试 (99)";
  // Contains, not ElementsAre: a faulty quest may raise further findings, and the case is about
  // this one.
  EXPECT_THAT(ContentCheck::QuestFaults(), Contains(row + ": " + GetParam().finding));
}

// The last argument turns a case's name into the end of the test's name, so the names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, ContentCheckQuestTest,
    testing::Values(
        QuestCase{"NoCondition", R"({"Id": 99, "Desc": "试", "Rewards": [{"Type": "Coin", "Count": 10}]})",
                  "Conditions: it would be finished before any battle"},
        QuestCase{"UnreportedStatistic",
                  R"({"Id": 99, "Desc": "试", "Conditions": [{"Type": "Completed", "Count": 1}],
                      "Rewards": [{"Type": "Coin", "Count": 10}]})",
                  "Conditions: nothing reports Completed"},
        QuestCase{"HardBeforeItsMap",
                  R"({"Id": 99, "Desc": "试", "Conditions": [{"Type": "TotalKill", "Count": 1}],
                      "Rewards": [{"Type": "Hard", "Id": 10003}]})",
                  "Rewards Hard 10003: it needs a battle on that map, so that the map comes first"},
        QuestCase{"GrantsNothing",
                  R"({"Id": 99, "Desc": "试", "Conditions": [{"Type": "TotalKill", "Count": 1}],
                      "Rewards": [{"Type": "GiftBag", "Id": 1}]})",
                  "Rewards GiftBag 1: a quest cannot grant that"},
        QuestCase{"SoulThatIsNoSoul",
                  R"({"Id": 99, "Desc": "试", "Conditions": [{"Type": "TotalKill", "Count": 1}],
                      "Rewards": [{"Type": "DefaultWeapon", "Id": 201}]})",
                  "Rewards DefaultWeapon 201: no soul starts with that weapon"}),
    [](const testing::TestParamInfo<QuestCase>& info) { return info.param.name; });

TEST_F(ContentCheckTest, WhatOnlyAnImpossibleQuestGrantsIsUnreachable) {
  // The tiger king never comes to Cloud Terrace, the dragon never to Bamboo Path, and only the ice
  // fairy's own needle counts for her.
  const auto quest = [](int id, std::string_view conditions, std::string_view rewards) {
    // Doubled braces stand for single ones in the format string. The conditions go between the
    // brackets as they are, so a quest can pass several objects parted by commas, as quests 2 and
    // 3 do. No Desc is given, which is why the expectations below look for the id in brackets.
    return nlohmann::ordered_json::parse(
        fmt::format(R"({{"Id": {}, "Conditions": [{}], "Rewards": [{}]}})", id, conditions, rewards));
  };
  // Quest 1 can be finished and opens map 10002. Quest 2 cannot, so weapon 103 stays locked; quest
  // 3 cannot, so map 10003 does too. Quest 4 needs weapon 103 upgraded, but grants the very soul
  // that starts with it, so it cannot open its own way.
  const nlohmann::ordered_json quests = {
      quest(1, R"({"Type": "Kill", "Id": 151, "Count": 1})", R"({"Type": "Map", "Id": 10002})"),
      quest(2, R"({"Type": "Map", "Id": 10002}, {"Type": "Kill", "Id": 150, "Count": 1})",
            R"({"Type": "Weapon", "Id": 103})"),
      quest(3, R"({"Type": "Map", "Id": 10001}, {"Type": "Kill", "Id": 153, "Count": 1})",
            R"({"Type": "Map", "Id": 10003})"),
      quest(4, R"({"Type": "UpgradeWeapon", "Id": 103, "Count": 1})",
            R"({"Type": "DefaultWeapon", "Id": 103})"),
  };
  RelaunchWithTable("Datas/QuestsStaticData", quests);
  const ContentCheck::Findings findings = ContentCheck::Unreachable();
  // The four quests replace the whole shipped table, so much else is locked as well; only the
  // findings that follow from the chain above are asked for.
  EXPECT_THAT(findings, AllOf(Contains(HasSubstr("(2): no player can finish it")),
                              Contains(HasSubstr("Datas/Weapons.json: [3] 冰针 (103): nothing unlocks it")),
                              Contains(HasSubstr("(10003): nothing unlocks the map")),
                              Contains(HasSubstr("冰仙子 (305): nothing unlocks it")),
                              Contains(HasSubstr("(10002): nothing unlocks its hard level"))));
  // The counterpart to the findings above: map 10002 is open through quest 1, although no quest
  // here grants its hard level.
  EXPECT_THAT(findings, testing::Not(Contains(HasSubstr("(10002): nothing unlocks the map"))));
  EXPECT_THAT(findings, testing::Not(Contains(HasSubstr("(1): no player can finish it"))));
  // The flying sword's evolution needs only what is open from the start.
  EXPECT_THAT(findings, testing::Not(Contains(HasSubstr("万剑归宗"))));
}

}  // namespace
}  // namespace drevomil
