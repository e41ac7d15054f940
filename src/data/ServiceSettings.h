/// The build's accounts with outside services, read from "Settings/Services". They are secrets of the
/// release: nothing writes them to the log, not even in a complaint about the file.
#pragma once

#include <string>

#include "engine/PerRun.h"

namespace drevomil {

struct ServiceAccounts {
  /// Reads the file; throws `ContentError` when it is missing or a value is malformed.
  ServiceAccounts();

  /// The first analytics service's application key: 24 lower-case hexadecimal digits.
  std::string AnalyticsAppKey;
  /// The second analytics service's application id: 32 upper-case hexadecimal digits.
  std::string AnalyticsAppId;
  /// The distribution channel, which the analytics services and the adverts are told.
  std::string channel;
  /// The application's id in the store.
  std::string APP_ID;
};

inline constexpr PerRun<ServiceAccounts> ServiceSettings;

}  // namespace drevomil
