/*
 * Applies coin and energy changes to the profile's balances, reports them and saves where asked.
 * The balances live in UserData; the wallet itself holds only the battle tallies and its own
 * diamond count. A change runs in a fixed order: balance first, then the report, which quotes the
 * balance left, then the save, which must come last to include the change. Battle drops go through
 * the AddLevelCache methods, which do not save.
 */
#include "profile/Wallet.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "data/StaticDatas.h"
#include "profile/ProfilePort.h"
#include "profile/UserData.h"

namespace drevomil {
namespace {

constexpr std::string_view kCoinType = "金币";
constexpr std::string_view kEnergyType = "能量";
constexpr std::string_view kDiamondType = "钻石";
constexpr std::string_view kBattleDrop = "关卡掉落";

// The sign picks the event and Magnitude drops it: -30 is sent as "qz_cost_coins" with 30.
std::string_view ChangeEvent(int amount) { return amount > 0 ? "qz_get_coins" : "qz_cost_coins"; }

/// The size of a change, which may be the lowest int.
int Magnitude(int amount) {
  // The lowest int has no positive counterpart, so std::abs would overflow on it; the highest int
  // is reported instead.
  return amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(amount);
}

}  // namespace

int WalletState::Coin() const { return UserData->Coin; }
int WalletState::Energy() const { return UserData->Energy; }

void WalletState::AddCoin(int coin) {
  if (coin == 0) return;
  UserData->Coin = SaturatingAdd(UserData->Coin, coin);
  ProfilePort->UpdateRedDot();
}

void WalletState::AddEnergy(int energy, bool limit) {
  if (energy == 0) return;
  int& balance = UserData->Energy;
  if (!limit) {
    balance = SaturatingAdd(balance, energy);
  } else if (balance < StaticDatas->MaxEnergyCount) {
    // With a cap of 100, 95 plus 10 becomes 100, while a balance of 120 skips this branch and is
    // not cut down.
    balance = std::min(SaturatingAdd(balance, energy), StaticDatas->MaxEnergyCount);
  }
  ProfilePort->UpdateRedDot();
}

void WalletState::PayCoin(int coin, std::string_view method, std::string_view source, bool saveData,
                          bool sendLog) {
  CollectCoin(coin, method, source, saveData, sendLog);
}

void WalletState::CollectCoin(int coin, std::string_view method, std::string_view source, bool saveData,
                              bool sendLog) {
  if (coin == 0) return;
  AddCoin(coin);
  if (sendLog) {
    ProfilePort->QNLogEvent(ChangeEvent(coin), {{"coin_type", std::string(kCoinType)},
                                                {"method", std::string(method)},
                                                {"coin_num", Magnitude(coin)},
                                                {"coin_left", UserData->Coin},
                                                {"source", std::string(source)}});
  }
  // Without `saveData` the change stays in memory until some later save.
  if (saveData) UserData->SaveUserData();
}

void WalletState::ReportEnergy(int energy, std::string_view method, const std::string_view* source) {
  AnalyticsPairs pairs{{"coin_type", std::string(kEnergyType)},
                       {"method", std::string(method)},
                       {"coin_num", Magnitude(energy)},
                       {"coin_left", UserData->Energy}};
  // A null source leaves the pair out of the event, which differs from sending an empty one.
  if (source) pairs.emplace_back("source", std::string(*source));
  ProfilePort->QNLogEvent(ChangeEvent(energy), pairs);
}

void WalletState::PayEnergy(int energy, std::string_view method) {
  if (energy == 0) return;
  // The amount is added as given, so a cost must be negative. No limit is passed because the
  // limited path would leave a balance at or above the cap unchanged.
  AddEnergy(energy, false);
  ReportEnergy(energy, method, nullptr);
  UserData->SaveUserData();
}

void WalletState::CollectEnergy(int energy, std::string_view method, std::string_view source, bool limit) {
  if (energy == 0) return;
  AddEnergy(energy, limit);
  ReportEnergy(energy, method, &source);
  UserData->SaveUserData();
}

// Neither reports nor saves; that is left to the caller.
void WalletState::AddDiamond(int energy) {
  if (energy == 0) return;
  UserData->Energy = SaturatingAdd(UserData->Energy, energy);
  UserData->TotalGetEnergyCount = SaturatingAdd(UserData->TotalGetEnergyCount, energy);
  ProfilePort->UpdateRedDot();
}

void WalletState::AddLevelCacheCoin(int coin, bool isHeadKill, bool report) {
  // The kill type picks the tally only; the coins reach the same balance either way, and at once,
  // not at the end of the battle.
  int& tally = isHeadKill ? LevelCacheHeadKillCoin : LevelCacheNormalKillCoin;
  tally = SaturatingAdd(tally, coin);
  AddCoin(coin);
  if (coin > 0 && report) {
    ProfilePort->QNLogEvent("qz_get_coins", {{"coin_type", std::string(kCoinType)},
                                             {"method", std::string(kBattleDrop)},
                                             {"coin_num", coin},
                                             {"coin_left", UserData->Coin}});
  }
}

void WalletState::AddLevelCacheDiamond(int diamond, bool report) {
  LevelCacheDiamond = SaturatingAdd(LevelCacheDiamond, diamond);
  // The drop is credited as energy: 3 diamonds add 3 to the tally, to the Energy balance and to
  // TotalGetEnergyCount.
  AddDiamond(diamond);
  if (diamond > 0 && report) {
    ProfilePort->QNLogEvent("qz_get_coins", {{"coin_type", std::string(kDiamondType)},
                                             {"method", std::string(kBattleDrop)},
                                             {"coin_num", diamond},
                                             {"coin_left", Diamond}});
  }
}

}  // namespace drevomil
