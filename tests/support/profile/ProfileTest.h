/// The fixture for tests on the profile: the shipped tables, the profile loaded from the test's data folder
/// at each launch, and ports that record what the profile reports and shows.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Calendar.h"
#include "profile/ProfileDataPort.h"
#include "profile/ProfilePort.h"
#include "support/core/CoreTest.h"

namespace drevomil {

/// The profile's data port, with a host whose configuration the test sets, and a shell and service that do
/// nothing.
class QuietDataPort : public ProfileDataPort {
 public:
  std::string GetConfigValue(std::string_view key) override;
  void OnShellUpdateConfig() override {}
  void ConfigureAntiAddiction(const AntiAddictionConfig&) override {}

  std::map<std::string, std::string, std::less<>> host;
};

/// Records analytics events as "name key=value ...", and stands in for the hub and its guide panel, which
/// counts a show of every step as a panel does for a step with a template.
class RecordingProfilePort : public IProfilePort, public IGuidePresenter {
 public:
  void LogEvent(std::string_view name, const AnalyticsPairs& pairs) override;
  void QNLogEvent(std::string_view name, const AnalyticsPairs& pairs) override;
  void UpdateRedDot() override { ++redDotUpdates; }
  int BattleUserLevel() const override { return battleUserLevel; }
  bool IsTrainingMode() const override { return trainingMode; }
  int LevelPlaySeconds() const override { return levelPlaySeconds; }
  std::optional<Vector3> CoinIconPosition() const override { return coinIcon; }
  std::optional<int> TrialTroopShown() const override { return trialTroop; }
  IGuidePresenter* GuidePanel() override { return hasGuidePanel ? presenter : nullptr; }
  /// A top-down battle camera, a world unit to a screen point.
  std::optional<Vector2> WorldToScreenPoint(Vector3 world) const override {
    if (!hasBattleCamera) return std::nullopt;
    return Vector2(world.x, world.z);
  }

  void TriggerGuide(GuideInfo& info, bool repeat) override;
  void FinishedGuide() override { shows.push_back("hide"); }

  /// The events whose text begins with `prefix`.
  std::vector<std::string> Events(std::string_view prefix) const;

  std::vector<std::string> events;
  /// "show 1001", "repeat 1001", "hide".
  std::vector<std::string> shows;
  int redDotUpdates = 0;
  int battleUserLevel = 0;
  bool trainingMode = false;
  int levelPlaySeconds = 0;
  std::optional<Vector3> coinIcon = Vector3(0, 900, 0);
  std::optional<int> trialTroop;
  bool hasGuidePanel = true;
  /// This recorder, unless a test puts a real panel in its place.
  IGuidePresenter* presenter = this;
  bool hasBattleCamera = true;
  /// The panel fails to show a step.
  bool failShows = false;
};

class ProfileTest : public CoreTest {
 protected:
  void OnLaunch() override;

  /// Relaunches on the same data folder with the calendar at `now`.
  void RelaunchAt(LocalTime now);
  /// The text stored under a key, empty when it holds none.
  static std::string StoredText(std::string_view key);

  QuietDataPort dataPort;
  RecordingProfilePort profilePort;
  /// Where the calendar stands at the next launch; the fixture's noon of 10 March 2025 when none.
  std::optional<LocalTime> launchAt;
  /// Whether each launch loads the tables and the profile, as the game's start-up does.
  bool loadTables = true;
};

/// The profile's components known to content, on a 1080 x 1920 screen where a canvas unit is a pixel.
class ProfileCanvasTest : public ProfileTest {
 protected:
  void Configure(EngineOptions& options) override;
  void OnLaunch() override;
};

/// Noon of 10 March 2025, when every launch begins unless a test moves it.
LocalTime FirstLaunchTime();
/// Sets every stored field of the profile away from its default.
void FillProfile();

}  // namespace drevomil
