// A table that would stop the game, now or in a battle, stops the start-up instead: with one message that
// names the table, the row, the key and the cause, and before the profile is touched.

#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "data/GameDataManager.h"
#include "data/TableReading.h"
#include "engine/assets/ContentError.h"
#include "support/data/DataTest.h"

namespace drevomil {
namespace {

using Json = nlohmann::ordered_json;

// One case: a table path without its extension, an edit that puts a single fault into the parsed
// rows, and the text that the error must begin with.
struct BrokenTable {
  const char* table;
  std::function<void(Json& rows)> breakIt;
  // Compared as a prefix, so a case may leave the end of the message open, as the one for quest
  // rewards does.
  const char* message;
};

// GoogleTest finds this by its name and prints the message for a failing case; without it the
// parameter would appear as raw bytes.
void PrintTo(const BrokenTable& broken, std::ostream* out) { *out << broken.message; }

class TableCheckTest : public DataTest, public testing::WithParamInterface<BrokenTable> {
 protected:
  /// Writes the shipped table with one fault.
  void Break(const BrokenTable& broken) {
    // The last two arguments let the parser throw on bad text and skip comments. The ordered JSON
    // type keeps the keys in the order of the table.
    Json rows = Json::parse(Resources::Require(broken.table, ".json").Read(), nullptr, true, true);
    broken.breakIt(rows);
    // Must happen before InitDatas, which reads whatever content is in place at that moment.
    WriteContent(std::string(broken.table) + ".json", rows.dump());
  }
};

TEST_P(TableCheckTest, RefusesTheStartWithOneClearMessage) {
  Break(GetParam());
  try {
    GameDataManager->InitDatas();
    // Reached if nothing was thrown; without it a table that loads would pass the test.
    ADD_FAILURE() << "the start went on";
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(), testing::StartsWith(GetParam().message));
  }
  // The checks have to finish before the profile is loaded, so a refused start leaves it alone.
  EXPECT_EQ(dataPort.profileLoads, 0);
}

// Row numbers in the messages count from 0, so an edit to rows[1] is reported as [1]. A fault
// inside a weapon's levels can be reported on the row itself: an unknown evolution in levels[4]
// appears as [1].addEvolvedWeapon, because the levels decide that field. A new case should carry
// one fault alone, since the first one found ends the start.
const BrokenTable kBrokenTables[] = {
    // Rows that do not read.
    {"Datas/Weapons", [](Json& rows) { rows[1]["power"] = "strong"; },
     "Datas/Weapons.json: [1].power: expected a number"},
    {"Datas/Weapons", [](Json& rows) { rows[0]["levels"][2]["amount"] = 1.5; },
     "Datas/Weapons.json: [0].levels[2].amount: expected a whole number"},
    {"Datas/Props", [](Json& rows) { rows[3]["Action"] = 42; },
     "Datas/Props.json: [3].Action: PropAction has no such member"},
    {"Datas/Props", [](Json& rows) { rows[3]["Action"] = "Teleport"; },
     "Datas/Props.json: [3].Action: PropAction has no such member"},
    {"Datas/Actors", [](Json& rows) { rows[1]["Info"] = 7; },
     "Datas/Actors.json: [1].Info: expected an object"},
    {"Datas/Souls",
     [](Json& rows) {
       // A braced pair that begins with a string becomes a JSON object, here {"ID": 1}, so the
       // table is no longer an array.
       rows = {{"ID", 1}};
     },
     "Datas/Souls.json: expected an array of rows"},
    {"Datas/QuestsStaticData",
     [](Json& rows) {
       // The same form puts an object where the list of rewards belongs.
       rows[0]["Rewards"] = {{"Type", 1}};
     },
     "Datas/QuestsStaticData.json: [0].Rewards"},
    // Rows that read, but would fail the game later.
    {"Datas/BigMapData", [](Json& rows) { rows = Json::array(); },
     "Datas/BigMapData.json: the game needs at least one map"},
    {"Datas/BigMapData", [](Json& rows) { rows[1]["ScenePrefabs"] = Json::array(); },
     "Datas/BigMapData.json: [1].ScenePrefabs: a map needs its ground"},
    {"Datas/BigMapData", [](Json& rows) { rows[0]["SpawnInfoName"] = "NoWaves"; },
     "Datas/BigMapData.json: [0].SpawnInfoName: there is no resource Datas/NoWaves.json"},
    {"Datas/Waves10001", [](Json& rows) { rows = Json::array(); },
     "Datas/Waves10001.json: a wave table needs at least one row"},
    {"Datas/Waves10001", [](Json& rows) { rows[2]["ActorIds"].push_back(999); },
     "Datas/Waves10001.json: [2].ActorIds: there is no actor 999"},
    {"Datas/Waves20001", [](Json& rows) { rows[0]["Boss"] = 998; },
     "Datas/Waves20001.json: [0].Boss: there is no actor 998"},
    {"Datas/Weapons", [](Json& rows) { rows[0]["level"] = 0; },
     "Datas/Weapons.json: [0].level: weapons start at level 1"},
    {"Datas/Weapons", [](Json& rows) { rows[0]["MergeEquipId"] = 997; },
     "Datas/Weapons.json: [0].MergeEquipId: there is no weapon 997"},
    {"Datas/Weapons", [](Json& rows) { rows[1]["levels"][4]["addEvolvedWeapon"] = 996; },
     "Datas/Weapons.json: [1].addEvolvedWeapon: there is no weapon 996"},
    {"Datas/Souls",
     [](Json& rows) {
       // Two numbers in braces make an array. The check accepts 101 and names 995, so it looks at
       // each entry and not just at the first.
       rows[2]["WeaponIds"] = {101, 995};
     },
     "Datas/Souls.json: [2].WeaponIds: there is no weapon 995"},
    {"Datas/Souls", [](Json& rows) { rows[0]["levelUpFactor"] = 0; },
     "Datas/Souls.json: [0].levelUpFactor: a soul needs a level step other than 0"},
    {"Datas/Souls", [](Json& rows) { rows[1]["levels"] = Json::array(); },
     "Datas/Souls.json: [1].levels: a soul that can grow needs a level entry"},
    {"Datas/Props", [](Json& rows) { rows[0]["Params"] = Json::array(); },
     "Datas/Props.json: [0].Params: EXP needs 1 parameters"},
    {"Datas/Props",
     [](Json& rows) {
       // The second value is the divisor in the experience formula, as the 3 in 10 × ceil(5 / 3),
       // so 0 has to be refused before a battle uses it.
       rows[0]["Params"] = {10, 0};
     },
     "Datas/Props.json: [0].Params: the second experience parameter divides and must not be 0"},
    {"Datas/Props", [](Json& rows) { rows[5]["Params"] = {0}; },
     "Datas/Props.json: [5].Params: Magnet needs 2 parameters"},
    {"Datas/QuestsStaticData", [](Json& rows) { rows[4]["Rewards"] = Json::array(); },
     "Datas/QuestsStaticData.json: [4].Rewards: a quest needs a reward"},
};

// Makes one test of each entry, numbered by its position in the list.
INSTANTIATE_TEST_SUITE_P(Tables, TableCheckTest, testing::ValuesIn(kBrokenTables));

class TableReadingTest : public DataTest {};

TEST_F(TableReadingTest, AMissingOrUnreadableTableIsNamed) {
  // The lambda is passed without being called, since the matcher runs it and catches what it
  // throws. The whole message is compared here, while the torn table below is matched by its
  // beginning, as the rest describes the parse error.
  EXPECT_THAT([] { GameHelper::ReadDataServiceRequest<std::vector<SpawnInfo>>("Datas/Nowhere"); },
              testing::ThrowsMessage<ContentError>("there is no resource Datas/Nowhere.json"));
  // The array is never closed, so the text cannot be parsed at all, unlike a row with a wrong
  // value.
  WriteContent("Datas/Torn.json", R"([{"Amount": 3},)");
  EXPECT_THAT([] { GameHelper::ReadDataServiceRequest<std::vector<SpawnInfo>>("Datas/Torn"); },
              testing::ThrowsMessage<ContentError>(testing::StartsWith("Datas/Torn.json:")));
}

TEST_F(TableReadingTest, AWaveRowWithoutEventCountCountsOne) {
  // The row leaves EventCount out on purpose; the default must be 1 and not the 0 of an empty
  // number, while Amount comes from the row.
  WriteContent("Datas/Waves.json", R"([{"Amount": 3, "ActorIds": [1, 2]}])");
  const auto rows = GameHelper::ReadDataServiceRequest<std::vector<SpawnInfo>>("Datas/Waves");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].EventCount, 1);
  EXPECT_EQ(rows[0].Amount, 3);
}

}  // namespace
}  // namespace drevomil
