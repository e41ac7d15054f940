/// The fixture for tests of the platform layer: the profile on the shipped tables, the desktop's stand-ins
/// for the outside services (adverts in lockstep and quick, analytics recorded), and a menu hub and battle
/// driver that only record what they are told.
#pragma once

#include <string>
#include <vector>

#include "platform/PlatformPort.h"
#include "support/profile/ProfileTest.h"
#include "support/services/ServicesTest.h"

namespace drevomil {

class FakePlatformPort : public IPlatformPort {
 public:
  bool IsBattleRunning() const override { return battleRunning; }
  bool IsWorldSuspended() const override { return worldSuspended; }
  void SetWorldSuspended(bool suspended) override { worldSuspended = suspended; }
  void CreateBattleManager() override { ++battleManagers; }
  std::string HubStateName() const override { return hubState; }
  int Diamond() const override { return diamond; }
  BannerRect BannerArea() const override { return banner; }
  void ShowMessageBox(std::string_view content) override { messageBoxes.emplace_back(content); }

  bool battleRunning = false;
  bool worldSuspended = false;
  int battleManagers = 0;
  std::string hubState = "Ready";
  int diamond = 0;
  BannerRect banner;
  std::vector<std::string> messageBoxes;
};

class PlatformTest : public ProfileTest {
 protected:
  void Configure(EngineOptions& options) override;
  void OnLaunch() override;

  /// The names of the events that reached the first analytics service, in order; then forgets them.
  std::vector<std::string> TakeEventNames();
  /// The values of the last event of that name on the first service; fails when there is none.
  AnalyticsTexts LastEvent(std::string_view name) const;

  LocalAdverts& adverts() const { return standIns.adverts(); }
  LocalHostApplication& host() const { return standIns.host(); }
  LocalNotifications& notifications() const { return standIns.notifications(); }
  LocalAntiAddiction& antiAddiction() const { return standIns.antiAddiction(); }

  StandIns standIns;
  RecordingAnalytics& analytics = standIns.analytics;
  AdvertIds& ids = standIns.ids;
  FakePlatformPort platformPort;
};

}  // namespace drevomil
