/// The run's one-line summary, the last line that the scripted player prints.
#pragma once

#include <string>
#include <vector>

#include "playtest/Player.h"

namespace drevomil::playtest {

struct Report {
  std::vector<std::string> errors;
  bool stuck = false;
  int coins = 0;
  std::vector<BattleRecord> battles;

  /// One line of JSON: "errors", "stuck", "coins" and "battles" with their "seconds", "kills", "level" and
  /// "objects".
  std::string Line() const;
  /// The program's exit code: a failure on errors or when stuck.
  int ExitCode() const { return errors.empty() && !stuck ? 0 : 1; }
};

}  // namespace drevomil::playtest
