/*
 * Answers the game data's requests by forwarding them to the profile and the wallet. It stores
 * nothing, so each answer reflects their state at the moment of the call. Loading and starting the
 * profile are separate requests, and their order is left to the caller.
 */
#include "profile/ProfileDataPort.h"

#include "profile/UserData.h"
#include "profile/Wallet.h"

namespace drevomil {

void ProfileDataPort::LoadUserData() { UserData->LoadUserData(); }
void ProfileDataPort::StartUserData() { UserData->Start(); }
int ProfileDataPort::PlayerLevel() const { return UserData->BattleUserLevel(); }
int ProfileDataPort::CoinCount() const { return UserData->Coin; }
// The diamond count comes from the wallet, unlike the coin count, which the profile holds.
int ProfileDataPort::DiamondCount() const { return Wallet->Diamond; }
int ProfileDataPort::TotalADVideoCount() const { return UserData->TotalADVideoCount; }
int ProfileDataPort::TroopVideoSeenCount(int troopId) const {
  return UserData->GetTroopVideoSeenCount(troopId);
}
bool ProfileDataPort::ChangedTouchFactor() const { return UserData->ChangedTouchFactor; }
int ProfileDataPort::TouchMoveFactor() const { return UserData->TouchMoveFactor; }
int ProfileDataPort::VerifyCodeCount() const { return UserData->VerifyCodeCount; }

// The setter is handed through untouched, so the profile decides whether and when it runs.
void ProfileDataPort::ReadCacheValue(std::string_view key, const ConfigSetter& setter) {
  UserData->ReadCacheValue(key, setter);
}
void ProfileDataPort::WriteCacheValue(std::string_view key, std::string_view text) {
  UserData->WriteCacheValue(key, text);
}
void ProfileDataPort::LoadCacheConfigs() { UserData->LoadCacheConfigs(); }
void ProfileDataPort::SaveCacheConfigs() { UserData->SaveCacheConfigs(); }

}  // namespace drevomil
