/// What one analytics event costs the frame that logs it: the line is made on the spot and written later,
/// on the file's own thread. Beside it, the same line written and flushed on the spot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "services/LocalAnalytics.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

/// As many pairs as the game's larger events carry.
const AnalyticsTexts kValues = {{"ad_type", "激励视频"},        {"ad_position_type", "复活"},
                                {"ad_position", "ReliveVideo"}, {"lev", "12"},
                                {"scene_id", "10003"},          {"mode", "story"}};
/// Writes that pile up are flushed outside the timing, so that the queue never reaches its limit.
constexpr int kEventsBetweenFlushes = 1000;

void AnalyticsEvent(benchmark::State& state) {
  TemporaryFolder folder;
  Engine engine({.dataDir = folder.Path()});
  LocalEventAnalytics analytics(1 << 30);
  int logged = 0;
  for (auto _ : state) {
    analytics.LogEvent("qz_ad_show_end", kValues);
    if (++logged % kEventsBetweenFlushes == 0) {
      state.PauseTiming();
      analytics.Flush();
      state.ResumeTiming();
    }
  }
  analytics.Flush();
}
BENCHMARK(AnalyticsEvent)->Unit(benchmark::kMicrosecond);

void AnalyticsEventWrittenOnTheSpot(benchmark::State& state) {
  TemporaryFolder folder;
  std::ofstream file(std::filesystem::path(folder.Path()) / "events.jsonl");
  for (auto _ : state) {
    nlohmann::json line = {
        {"time", "2025-03-10T12:00:00.000Z"}, {"event", "qz_ad_show_end"}, {"values", kValues}};
    file << line.dump() << '\n' << std::flush;
  }
}
BENCHMARK(AnalyticsEventWrittenOnTheSpot)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drevomil
