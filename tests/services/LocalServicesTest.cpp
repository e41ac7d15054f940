/*
 * Checks the set of local services as a whole: that the shipped settings connect each port, that
 * altered settings are refused with the name of the faulty entry, and that the anti-addiction
 * service answers logins. The ports are globals that InstallLocalServices fills, so they are used
 * only after that call. The settings test changes one piece of the shipped text at a time.
 */
#include "services/LocalServices.h"

#include <gmock/gmock.h>
#include <cstring>

#include "engine/assets/ContentError.h"
#include "engine/assets/Resources.h"
#include "services/Analytics.h"
#include "services/AntiAddiction.h"
#include "services/Haptics.h"
#include "services/HostApplication.h"
#include "services/LocalAntiAddiction.h"
#include "services/Notifications.h"

#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::Pair;

class LocalServicesTest : public EngineTest {};

TEST_F(LocalServicesTest, ThreadedTheShippedSettingsWireEveryPort) {
  InstallLocalServices();
  EXPECT_TRUE(Adverts.IsWired() && EventAnalytics.IsWired() && AccountAnalytics.IsWired());
  EXPECT_TRUE(Notifications.IsWired() && AntiAddiction.IsWired() && HostApplication.IsWired());
  // Without a controller this does nothing, and says nothing.
  Haptics->Impact(HapticStrength::Heavy);
  EventAnalytics->LogEvent("Started");
  // The adverts hand their host messages to the host, which passes them on.
  std::vector<std::string> heard;
  HostApplication->SetMessageReceiver([&](const std::string& message) { heard.push_back(message); });
  HostApplication->CallActivity(HostCalls::kRequestAdvertisingId, {});
  Step();
  // The answer to the advertising id request is the only message expected; an extra announcement
  // would raise the count.
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(LocalServicesTest, BadSettingsAreRefusedWithTheirPlace) {
  // Each case swaps one exact piece of the shipped text and names the entry the error must
  // mention. The last case swaps in nothing and takes the trailing comma along, so the JSON stays
  // valid and only the missing entry is at fault.
  const struct {
    const char* change;
    const char* with;
    const char* place;
  } cases[] = {
      {R"("loadSeconds": 1)", R"("loadSeconds": -1)", "adverts.loadSeconds"},
      {R"("analyticsFileBytes": 1048576)", R"("analyticsFileBytes": 0)", "analyticsFileBytes"},
      {R"("appId": "a98df12e377c77",)", "", "appId"},
  };
  // Read once before the loop, so each case starts from the shipped text and not from the change
  // of the case before.
  const std::string shipped = Resources::Require("Settings/Services", ".json").Read();
  for (const auto& [change, with, place] : cases) {
    std::string text = shipped;
    const auto at = text.find(change);
    // If the shipped file is worded or spaced differently, the test stops here and names the piece
    // it looked for. Without this check, replace would throw std::out_of_range.
    ASSERT_NE(at, std::string::npos) << change;
    WriteContent("Settings/Services.json", text.replace(at, std::strlen(change), with));
    try {
      // Getting past this call means that the bad value was accepted. An exception of another type
      // is not caught below and fails the test as well.
      StandInSettings::Load();
      ADD_FAILURE() << "Took " << with;
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(place));
    }
  }
}

TEST_F(LocalServicesTest, TheAntiAddictionStandInAdmitsEveryoneAndRecordsWhatItIsTold) {
  LocalAntiAddiction service;
  std::vector<std::pair<int, std::string>> heard;
  service.Setup([&](int code, const std::string& message) { heard.emplace_back(code, message); });
  service.Configure({.useRealNameCheck = false, .realNameDuration = 30});
  service.Login("device", 0);
  ASSERT_EQ(service.Configurations().size(), 1u);
  EXPECT_FALSE(service.Configurations()[0].useRealNameCheck);
  // One login gives exactly one answer. Its code is fixed, while the wording of the message is
  // left open.
  EXPECT_THAT(heard, ElementsAre(Pair(AntiAddictionCodes::kLoginSucceeded, testing::_)));

  heard.clear();
  // From here a login is still recorded but gets no answer of its own; the listener hears only
  // what Report sends.
  service.HoldLogins();
  service.Login("device", 0);
  EXPECT_TRUE(heard.empty());
  service.Report(AntiAddictionCodes::kCodeVerified, "");
  EXPECT_THAT(service.Logins(), ElementsAre("device", "device"));
  EXPECT_THAT(heard, ElementsAre(Pair(AntiAddictionCodes::kCodeVerified, "")));
}

}  // namespace
}  // namespace drevomil
