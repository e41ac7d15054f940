/// The fixture for tests on the game data: the shipped tables, and a port whose profile, cache and host
/// answers the test sets and whose calls it records.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/DataPort.h"
#include "support/core/CoreTest.h"

namespace drevomil {

class FakeDataPort : public IDataPort {
 public:
  void LoadUserData() override { ++profileLoads; }
  void StartUserData() override {}
  int PlayerLevel() const override { return playerLevel; }
  int CoinCount() const override { return coins; }
  int DiamondCount() const override { return diamonds; }
  int TotalADVideoCount() const override { return videos; }
  int TroopVideoSeenCount(int troopId) const override;
  bool ChangedTouchFactor() const override { return changedTouchFactor; }
  int TouchMoveFactor() const override { return touchMoveFactor; }
  int VerifyCodeCount() const override { return verifyCodeCount; }

  void ReadCacheValue(std::string_view key, const ConfigSetter& setter) override;
  void WriteCacheValue(std::string_view key, std::string_view text) override;
  void LoadCacheConfigs() override { calls.push_back("load cache"); }
  void SaveCacheConfigs() override { calls.push_back("save cache"); }
  /// The host's answer from `host`, empty for a key it lacks.
  std::string GetConfigValue(std::string_view key) override;
  void OnShellUpdateConfig() override { calls.push_back("shell"); }
  void ConfigureAntiAddiction(const AntiAddictionConfig& config) override { antiAddiction.push_back(config); }

  int profileLoads = 0;
  int playerLevel = 1;
  int coins = 0;
  int diamonds = 0;
  int videos = 0;
  std::map<int, int> troopVideos;
  bool changedTouchFactor = false;
  int touchMoveFactor = 0;
  int verifyCodeCount = 0;
  std::map<std::string, std::string, std::less<>> cache;
  std::map<std::string, std::string, std::less<>> host;
  /// A key whose pull throws.
  std::string failingKey;
  std::vector<std::string> calls;
  std::vector<AntiAddictionConfig> antiAddiction;
};

class DataTest : public CoreTest {
 protected:
  void OnLaunch() override;

  FakeDataPort dataPort;
};

}  // namespace drevomil
