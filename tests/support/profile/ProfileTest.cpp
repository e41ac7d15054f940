#include "support/profile/ProfileTest.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/GameDataManager.h"
#include "engine/storage/Preferences.h"
#include "profile/ProfileComponents.h"
#include "profile/ProfileRecords.h"

namespace drevomil {
namespace {

std::string Describe(std::string_view name, const AnalyticsPairs& pairs) {
  std::string text(name);
  for (const auto& [key, value] : pairs) {
    text += fmt::format(" {}=", key);
    std::visit([&](const auto& v) { text += fmt::format("{}", v); }, value);
  }
  return text;
}

}  // namespace

LocalTime FirstLaunchTime() {
  using namespace std::chrono;
  return local_days(2025y / 3 / 10) + 12h;
}

std::string QuietDataPort::GetConfigValue(std::string_view key) {
  const auto found = host.find(key);
  return found == host.end() ? "" : found->second;
}

void RecordingProfilePort::LogEvent(std::string_view name, const AnalyticsPairs& pairs) {
  events.push_back(Describe(name, pairs));
}

void RecordingProfilePort::QNLogEvent(std::string_view name, const AnalyticsPairs& pairs) {
  events.push_back(Describe(name, pairs));
}

void RecordingProfilePort::TriggerGuide(GuideInfo& info, bool repeat) {
  if (failShows) throw std::runtime_error("the overlay template is missing");
  shows.push_back(fmt::format("{} {}", repeat ? "repeat" : "show", info.Id));
  ++info.ExecuteCount;
}

std::vector<std::string> RecordingProfilePort::Events(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const std::string& event : events) {
    if (event.starts_with(prefix)) found.push_back(event);
  }
  return found;
}

void ProfileTest::OnLaunch() {
  CoreTest::OnLaunch();
  if (launchAt) Calendar::Set(*launchAt);
  DataPort.Connect(dataPort);
  ProfilePort.Connect(profilePort);
  if (loadTables) GameDataManager->InitDatas();
}

void ProfileTest::RelaunchAt(LocalTime now) {
  launchAt = now;
  Relaunch();
}

void ProfileCanvasTest::Configure(EngineOptions& options) {
  ProfileTest::Configure(options);
  RegisterProfileComponents(options.components);
}

void ProfileCanvasTest::OnLaunch() {
  ProfileTest::OnLaunch();
  engine->SetScreenSize({1080, 1920});
}

std::string ProfileTest::StoredText(std::string_view key) { return Preferences->GetString(key); }

}  // namespace drevomil
