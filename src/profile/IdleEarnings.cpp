/*
 * Turns elapsed clock time into coins and pays them out. The calculation adds whole cycles to the
 * profile's total and moves the cycle's start forward; a click then either opens the multiplied
 * collection or collects directly. Collecting credits the wallet, starts the coin flight and
 * empties the total.
 */
#include "profile/IdleEarnings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/EventDispatcher.h"
#include "core/MathUtils.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "profile/EasyDiamondParameter.h"
#include "profile/ProfilePort.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"

namespace drevomil::IdleEarnings {

EarningView CalculateEarning() {
  PlayerProfile& profile = *UserData;
  const float duration = StaticDatas->EarningCycleDuration;
  const double elapsed = MathUtils::GetCurrentTimeSecond() - profile.LastEarningCycleTime;
  // A damaged save may start the cycle ages away, in either direction, past what a float holds.
  const double most = StaticDatas->EarningMaxCycle;
  const float cycles = static_cast<float>(std::clamp(elapsed / duration, -most, most));
  // Truncation goes toward zero, so a clock 0.25 cycles behind gives 0 whole cycles and a fraction
  // of -0.25, and adds nothing.
  const int whole = static_cast<int>(std::trunc(cycles));
  const float fraction = cycles - static_cast<float>(whole);
  const int cap = GameDataManager->GetEarningMaxCoin();
  if (whole > 0) {
    const long long earned = static_cast<long long>(whole) * StaticDatas->EarningCoinPerCycle;
    profile.GrandTotalEarning = static_cast<int>(
        std::min<long long>(cap, static_cast<long long>(profile.GrandTotalEarning) + earned));
    // Dating the start back keeps the partial cycle: with cycles of 100 seconds and 250 elapsed,
    // two are paid and the new start lies 50 seconds ago.
    profile.LastEarningCycleTime = MathUtils::GetCurrentTimeSecond() - fraction * duration;
  }
  return {
      .cycleFill = fraction,
      .totalFill = cap > 0 ? static_cast<float>(profile.GrandTotalEarning) / static_cast<float>(cap) : 0.f,
      .total = profile.GrandTotalEarning};
}

void OnClickGetEarning(Vector3 spawnPosition) {
  const int total = UserData->GrandTotalEarning;
  if (total <= 0) return;
  // With 10 coins a cycle and a minimum of 3 cycles, 30 opens the panel and 29 is collected
  // directly.
  if (total >= StaticDatas->EarningCoinPerCycle * StaticDatas->ShowMultiplicityEarningMinCycle) {
    EventDispatcher::TriggerEvent(Texts::EventShowCollectDailyEarnings);
    return;
  }
  CollectGrandTotal(1, spawnPosition);
}

void CollectGrandTotal(int power, Vector3 spawnPosition) {
  // Held until the function returns, so the credit is not saved while the old total still stands,
  // which could pay it twice.
  const SaveHold hold;
  // Widened before multiplying: 1,500,000,000 times 3 exceeds an int and is then held to its
  // maximum.
  const long long coins = static_cast<long long>(UserData->GrandTotalEarning) * power;
  Wallet->CollectCoin(static_cast<int>(std::clamp<long long>(coins, 0, std::numeric_limits<int>::max())),
                      "get", "自动收益", true, true);
  const Vector3 target = ProfilePort->CoinIconPosition().value_or(Vector3(0));
  // The count of 0 asks for a random number of icons, unrelated to the coins credited.
  EventDispatcher::TriggerEvent(Texts::EventSpawnUICoins,
                                EasyDiamondParameter(spawnPosition, target, CurrencyType::Coin, 0, false));
  UserData->GrandTotalEarning = 0;
  UserData->SaveUserData();
}

}  // namespace drevomil::IdleEarnings
