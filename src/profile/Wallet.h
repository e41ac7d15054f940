/// The coins and energy of the profile, as the menu hub offers them: every coin change of the game goes
/// through `PayCoin` or `CollectCoin`, which report it and can save at once. Balances stop at the limits of
/// an int.
///
///     Wallet->CollectCoin(500, "成就奖励", "成就", true, true);
#pragma once

#include <string_view>

#include "engine/PerRun.h"

namespace drevomil {

class WalletState {
 public:
  int Coin() const;
  int Energy() const;

  /// Nothing for 0; else the signed change, and the hub's markers refresh.
  void AddCoin(int coin);
  /// With `limit`, only a balance below the cap grows, and no further than it.
  void AddEnergy(int energy, bool limit);
  /// The two are one operation: payments pass a negative amount.
  void PayCoin(int coin, std::string_view method, std::string_view source, bool saveData, bool sendLog);
  void CollectCoin(int coin, std::string_view method, std::string_view source, bool saveData, bool sendLog);
  /// Each reports and saves.
  void PayEnergy(int energy, std::string_view method);
  void CollectEnergy(int energy, std::string_view method, std::string_view source, bool limit);
  /// Energy without the cap, counted in the profile's total.
  void AddDiamond(int energy);
  void AddLevelCacheCoin(int coin, bool isHeadKill, bool report);
  void AddLevelCacheDiamond(int diamond, bool report);
  void PayDiamond(int /*diamond*/, std::string_view /*method*/) {}

  /// The hub's own diamonds, which nothing changes.
  int Diamond = 0;
  /// The running battle's tallies that the wallet adds to.
  int LevelCacheNormalKillCoin = 0;
  int LevelCacheHeadKillCoin = 0;
  int LevelCacheDiamond = 0;

 private:
  void ReportEnergy(int energy, std::string_view method, const std::string_view* source);
};

inline constexpr PerRun<WalletState> Wallet;

}  // namespace drevomil
