// Damaged tables and settings either stop the start-up with one line that names the file and the cause, or
// load; they never crash it or hang it. The long run (DREVOMIL_LONG=1) makes ten times as many of each kind
// of damage, with more seeds.

#include <gmock/gmock.h>

#include "data/GameDataManager.h"
#include "data/ServiceSettings.h"
#include "data/StaticDatas.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "support/data/DataTest.h"
#include "support/engine/Mutator.h"

namespace drevomil {
namespace {

constexpr int kMutationsPerKind = 3;

class DamagedInputTest : public DataTest {
 protected:
  /// Each mutant in place of the shipped file, loaded with `load`.
  void MutateEach(std::string_view path, std::string_view place, const std::function<void()>& load) {
    const std::string name = std::string(path) + ".json";
    const std::string shipped = Resources::Require(path, ".json").Read();
    for (const std::uint64_t seed : MutationSeeds()) {
      const auto mutants = Mutator(seed).Mutate(shipped, MutationsPerKind(kMutationsPerKind));
      const MutantOutcomes outcomes = ExpectLoadedOrRefused(mutants, place, [&](const Mutant& mutant) {
        SCOPED_TRACE(name + ", " + mutant.what);
        WriteContent(name, mutant.text);
        load();
      });
      // Refusals show that the mutants reached the loader; whether any damage was harmless depends on the
      // table's text.
      EXPECT_GT(outcomes.refused, 0) << name;
    }
    RemoveContent(name);
  }
};

TEST_F(DamagedInputTest, EveryDamagedTableLoadsOrStopsTheStartWithOneLine) {
  const std::vector<std::string> tables = Resources::List("Datas", ".json");
  ASSERT_GE(tables.size(), 8u);
  for (const std::string& table : tables) {
    MutateEach(table, "Datas/", [&] {
      // A start-up of its own each time, as a launch on that content makes.
      GameDatas datas;
      const int loadsBefore = dataPort.profileLoads;
      try {
        datas.InitDatas();
      } catch (const ContentError&) {
        EXPECT_EQ(dataPort.profileLoads, loadsBefore) << "the profile was loaded after a refusal";
        throw;
      }
    });
  }
}

/// Faults that damaged tables once caused, each with the row that showed it.
TEST_F(DamagedInputTest, FaultsOnceFoundStayMended) {
  const struct {
    std::string_view shipped;
    std::string_view damaged;
    std::string_view message;
  } rows[] = {
      // The number of a member was moved into the list of names by a subtraction that overflowed.
      {R"("Action": 0)", R"("Action": 2147483647)",
       "Datas/Props.json: [0].Action: PropAction has no such member"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.damaged);
    std::string table = Resources::Require("Datas/Props", ".json").Read();
    ASSERT_NE(table.find(row.shipped), std::string::npos);
    table.replace(table.find(row.shipped), row.shipped.size(), row.damaged);
    WriteContent("Datas/Props.json", table);
    try {
      GameDatas().InitDatas();
      ADD_FAILURE() << "the start went on";
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith(row.message));
    }
  }
}

TEST_F(DamagedInputTest, DamagedServiceSettingsAreRefusedWithOneLine) {
  MutateEach("Settings/Services", "Settings/Services.json", [] { ServiceAccounts accounts; });
}

TEST_F(DamagedInputTest, ExtremeConfigurationTextsStoreALimitedValueOrZero) {
  const std::string_view texts[] = {"1e308",    "-1e308", "1e39", "-2147483649", "2147483648", "NaN",
                                    "Infinity", "-0",     "0x10", "\xff\xfe",    "",           " 7 "};
  StaticDatas->SetupConfigs();
  for (const std::string_view text : texts) {
    SCOPED_TRACE(text);
    for (const auto& [key, action] : StaticDatas->configActions) dataPort.host[std::string(key)] = text;
    StaticDatas->OnUpdateConfig();
    EXPECT_TRUE(std::isfinite(StaticDatas->InsterstitialCD));
    EXPECT_TRUE(std::isfinite(StaticDatas->PlayerVisibleRadius));
    EXPECT_GE(StaticDatas->SpawnEnemyPerWaiter, 1);
  }
}

}  // namespace
}  // namespace drevomil
