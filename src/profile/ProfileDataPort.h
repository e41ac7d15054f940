/// The profile's side of what the game data asks of the tiers above it. The wiring derives from it and adds
/// the host application, the shell and the anti-addiction service.
#pragma once

#include "data/DataPort.h"

namespace drevomil {

class ProfileDataPort : public IDataPort {
 public:
  void LoadUserData() override;
  void StartUserData() override;
  int PlayerLevel() const override;
  int CoinCount() const override;
  int DiamondCount() const override;
  int TotalADVideoCount() const override;
  int TroopVideoSeenCount(int troopId) const override;
  bool ChangedTouchFactor() const override;
  int TouchMoveFactor() const override;
  int VerifyCodeCount() const override;

  void ReadCacheValue(std::string_view key, const ConfigSetter& setter) override;
  void WriteCacheValue(std::string_view key, std::string_view text) override;
  void LoadCacheConfigs() override;
  void SaveCacheConfigs() override;
};

}  // namespace drevomil
