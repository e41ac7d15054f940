/*
 * Reads the settings of the local services from one JSON resource and puts an implementation
 * behind each service port. Load checks the numbers as it reads them, so the services receive
 * times of at least 0 and limits above 0. The host application is installed first, because the
 * adverts are built from functions it hands out.
 */
#include "services/LocalServices.h"

#include "engine/assets/Resources.h"
#include "services/LocalAnalytics.h"
#include "services/LocalAntiAddiction.h"
#include "services/LocalHostApplication.h"
#include "services/LocalNotifications.h"
#include "services/RumbleHaptics.h"

namespace drevomil {
namespace {

float NonNegativeSeconds(const JsonNode& node) {
  const float seconds = node.Float();
  // Written as a negation so that NaN, for which each comparison is false, is refused too. Zero is
  // allowed.
  if (!(seconds >= 0)) node.Fail("a time cannot be negative");
  return seconds;
}

// Load casts some of these results to unsigned types, where -1 would turn into an enormous limit;
// the check has to come before the cast.
int PositiveInt(const JsonNode& node) {
  const int value = node.Int();
  if (value <= 0) node.Fail("must be above 0");
  return value;
}

}  // namespace

StandInSettings StandInSettings::Load() {
  const JsonNode file = Resources::Require("Settings/Services", ".json").ReadJson();
  const JsonNode adverts = file.At("adverts");
  StandInSettings settings;
  settings.advertIds = {.appId = adverts.At("appId").String(),
                        .appKey = adverts.At("appKey").String(),
                        .rewardedPlacement = adverts.At("rewardedPlacement").String(),
                        .interstitialPlacement = adverts.At("interstitialPlacement").String(),
                        .bannerPlacement = adverts.At("bannerPlacement").String()};
  settings.adverts = {.startSeconds = NonNegativeSeconds(adverts.At("startSeconds")),
                      .loadSeconds = NonNegativeSeconds(adverts.At("loadSeconds")),
                      .videoSeconds = NonNegativeSeconds(adverts.At("videoSeconds")),
                      .bannerRefreshSeconds = NonNegativeSeconds(adverts.At("bannerRefreshSeconds"))};
  settings.analyticsFileBytes = static_cast<std::uintmax_t>(PositiveInt(file.At("analyticsFileBytes")));
  const JsonNode remote = file.At("remoteConfig");
  settings.remoteConfig = {.bytes = static_cast<std::size_t>(PositiveInt(remote.At("bytes"))),
                           .depth = PositiveInt(remote.At("depth"))};
  settings.linkProgram = file.At("linkProgram").String();
  return settings;
}

void InstallLocalServices(const StandInSettings& settings) {
  auto& host = HostApplication.Install<LocalHostApplication>(settings.linkProgram, settings.remoteConfig);
  // The adverts get two functions and no reference to the host. They may be kept after the host is
  // gone: the first then answers with the last known state, and the second does nothing.
  Adverts.Install<LocalAdverts>(settings.adverts, host.Reachability(), host.Poster());
  // The same cap is given to both analytics services, each of which applies it to its own file.
  EventAnalytics.Install<LocalEventAnalytics>(settings.analyticsFileBytes);
  AccountAnalytics.Install<LocalAccountAnalytics>(settings.analyticsFileBytes);
  Notifications.Install<LocalNotifications>();
  AntiAddiction.Install<LocalAntiAddiction>();
  Haptics.Install<RumbleHaptics>();
}

}  // namespace drevomil
