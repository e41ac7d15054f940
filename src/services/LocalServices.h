/// The desktop game's stand-ins for every outside service, and the settings they and the game share.
#pragma once

#include <cstdint>
#include <string>

#include "services/BoundedJson.h"
#include "services/LocalAdverts.h"

namespace drevomil {

/// The ids by which the advertising service knows the game. They are never written to a log.
struct AdvertIds {
  std::string appId;
  std::string appKey;
  std::string rewardedPlacement;
  std::string interstitialPlacement;
  std::string bannerPlacement;
};

/// From the resource "Settings/Services"; a missing or malformed field is refused with its place.
struct StandInSettings {
  AdvertIds advertIds;
  LocalAdverts::Settings adverts;
  std::uintmax_t analyticsFileBytes = 0;
  JsonLimits remoteConfig;
  std::string linkProgram;

  static StandInSettings Load();
};

/// Wires a stand-in to every service port. Each launch of the engine needs this again.
void InstallLocalServices(const StandInSettings& settings = StandInSettings::Load());

}  // namespace drevomil
