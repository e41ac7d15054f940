/// The tour: a new player's road in portrait and then in landscape, with a picture of every screen the
/// first time it shows, and a visit to everything that the main screen opens. The pictures are named
/// `NN-screen-orientation.png`, numbered in the order in which they were taken.
#pragma once

#include <string>

#include "playtest/PlaytestOptions.h"
#include "playtest/Report.h"
#include "playtest/Session.h"

namespace drevomil::playtest {

/// Plays the tour into the report: its battles, its coins, whether it got stuck.
void RunTour(const PlaytestOptions& options, const std::string& dataDir, ErrorLog& errors, Report& report);

}  // namespace drevomil::playtest
