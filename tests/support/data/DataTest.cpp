/*
 * Answers the data port from maps that the test fills, and connects that port after the core
 * fixture's own launch work.
 */
#include "support/data/DataTest.h"

#include <stdexcept>

namespace drevomil {

int FakeDataPort::TroopVideoSeenCount(int troopId) const {
  const auto found = troopVideos.find(troopId);
  return found == troopVideos.end() ? 0 : found->second;
}

// A missing key leaves the setter uncalled, so the caller's value stays as it was, whereas
// `GetConfigValue` answers with an empty text.
void FakeDataPort::ReadCacheValue(std::string_view key, const ConfigSetter& setter) {
  const auto found = cache.find(key);
  if (found != cache.end()) setter(found->second);
}

void FakeDataPort::WriteCacheValue(std::string_view key, std::string_view text) {
  cache[std::string(key)] = text;
}

std::string FakeDataPort::GetConfigValue(std::string_view key) {
  if (key == failingKey) throw std::runtime_error("the host application is gone");
  const auto found = host.find(key);
  return found == host.end() ? "" : found->second;
}

void DataTest::OnLaunch() {
  CoreTest::OnLaunch();
  DataPort.Connect(dataPort);
}

}  // namespace drevomil
