/*
 * Builds the summary as ordered JSON, which keeps the keys in the order they are set.
 */
#include "playtest/Report.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace drevomil::playtest {

std::string Report::Line() const {
  nlohmann::ordered_json line;
  line["errors"] = errors;
  line["stuck"] = stuck;
  line["coins"] = coins;
  // Set even without battles, so that it prints as [] and not null.
  line["battles"] = nlohmann::ordered_json::array();
  for (const BattleRecord& battle : battles) {
    // Two decimals: 12.3456 becomes 1235 / 100 = 12.35.
    line["battles"].push_back({{"seconds", std::round(battle.seconds * 100) / 100},
                               {"kills", battle.kills},
                               {"level", battle.level},
                               {"objects", battle.objects}});
  }
  return line.dump();
}

}  // namespace drevomil::playtest
