/*
 * Checks that the service settings load with keys of the expected length, and that a malformed key
 * is refused without its value appearing in the message.
 */
#include "data/ServiceSettings.h"

#include <gmock/gmock.h>

#include "engine/assets/ContentError.h"
#include "support/data/DataTest.h"

namespace drevomil {
namespace {

class ServiceSettingsTest : public DataTest {};

TEST_F(ServiceSettingsTest, ServiceAccountsComeFromTheSettingsAndAreNeverShown) {
  EXPECT_EQ(ServiceSettings->AnalyticsAppKey.size(), 24u);
  EXPECT_EQ(ServiceSettings->AnalyticsAppId.size(), 32u);
  EXPECT_FALSE(ServiceSettings->channel.empty());
  EXPECT_FALSE(ServiceSettings->APP_ID.empty());

  // The settings were already read above, so a new launch must come before the replacement file
  // can take effect.
  Relaunch();
  WriteContent("Settings/Services.json",
               R"({"AnalyticsAppKey": "SECRETSECRETSECRETSECRET", "AnalyticsAppId": "x", "channel": "c",
                   "APP_ID": "a"})");
  try {
    (void)ServiceSettings->channel;
    // Reading happens on first use, so the access just above has to throw.
    ADD_FAILURE() << "a malformed key was taken";
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(),
                testing::HasSubstr("AnalyticsAppKey: expected 24 lower-case hexadecimal digits"));
    EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("SECRET")));
  }
}

}  // namespace
}  // namespace drevomil
