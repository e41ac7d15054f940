// Damaged files and messages from outside the game: the configuration file is served or refused whole with
// one line in the log, the notification schedule is read or set aside, and a host message is parsed or
// refused with a reason that can be shown. Nothing crashes or hangs. The long run (DREVOMIL_LONG=1) makes ten
// times as many of each kind of damage, with more seeds.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "services/BoundedJson.h"
#include "services/LocalHostApplication.h"
#include "services/LocalNotifications.h"
#include "services/LocalServices.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Mutator.h"

namespace drevomil {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

constexpr int kMutationsPerKind = 6;

constexpr std::string_view kConfig =
    R"({"inter_level": 2, "inter_cd": 12.5, "banner_open": true, "channel": "渠道", "tips": {"480": ["a", 1]},
        "max_spawn": "120", "nothing": null})";

/// What the host sends: a skipped advert, a configuration update, the advertising identifier.
constexpr std::string_view kMessages[] = {
    R"({"method":"OnRewardVideoEvent","params":"Skip"})",
    R"({"method":"updateConfig","params":""})",
    R"({"method":"requestIDFA","params":"00000000-0000-0000-0000-000000000000"})",
};

/// The limits that the game reads host messages with.
constexpr JsonLimits kMessageLimits{.bytes = 16 * 1024, .depth = 4};

bool IsOneClearLine(std::string_view text) {
  return !text.empty() && text.find('\n') == text.npos && IsUtf8(text);
}

std::vector<Mutant> MutantsOf(std::string_view text) {
  std::vector<Mutant> mutants;
  for (const std::uint64_t seed : MutationSeeds()) {
    std::vector<Mutant> more = Mutator(seed).Mutate(text, MutationsPerKind(kMutationsPerKind));
    mutants.insert(mutants.end(), more.begin(), more.end());
  }
  return mutants;
}

class DamagedInputTest : public EngineTest {};

TEST_F(DamagedInputTest, DamagedConfigurationIsServedOrRefusedWholeWithOneLine) {
  int refused = 0;
  for (const Mutant& mutant : MutantsOf(kConfig)) {
    SCOPED_TRACE(mutant.what);
    dataFolder.Write(LocalHostApplication::kConfigFileName, mutant.text);
    const LocalHostApplication host("true");
    const std::vector<std::string> errors = TakeErrors();
    if (errors.empty()) {
      for (const auto& [key, value] : host.Config()) EXPECT_TRUE(IsUtf8(key) && IsUtf8(value)) << key;
      continue;
    }
    ++refused;
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(IsOneClearLine(errors[0])) << errors[0];
    EXPECT_THAT(errors[0], testing::HasSubstr("remote-config.json: ignored, since"));
    EXPECT_THAT(host.Config(), testing::IsEmpty());
  }
  EXPECT_GT(refused, 0);
}

TEST_F(DamagedInputTest, DamagedStandInSettingsAreReadOrRefusedWithOneLine) {
  const std::string shipped = Resources::Require("Settings/Services", ".json").Read();
  const MutantOutcomes outcomes =
      ExpectLoadedOrRefused(MutantsOf(shipped), "Settings/Services.json", [&](const Mutant& mutant) {
        WriteContent("Settings/Services.json", mutant.text);
        StandInSettings::Load();
      });
  EXPECT_GT(outcomes.refused, 0);
}

const NotificationChannel kChannel{
    .id = "reminder_channel1", .name = "提醒通知", .description = "提醒通知", .vibrationPattern = {100, 200}};

Notification Reminder(std::optional<minutes> repeat) {
  return {.title = "去看看",
          .body = "飞剑擦得锃亮，赶紧修炼",
          .group = kChannel.id,
          .deliveryTime = local_days(2025y / 3 / 10) + 18h,
          .smallIcon = "status_icon",
          .largeIcon = "status_icon_l",
          .badgeNumber = 1,
          .repeatInterval = repeat};
}

TEST_F(DamagedInputTest, DamagedScheduleIsReadOrSetAsideAndTheServiceGoesOn) {
  const fs::path file = fs::path(dataFolder.Path()) / LocalNotifications::kFileName;
  {
    LocalNotifications notifications;
    notifications.Initialise(std::span(&kChannel, 1));
    ASSERT_TRUE(notifications.Schedule(Reminder(std::nullopt)));
    ASSERT_TRUE(notifications.Schedule(Reminder(hours(24))));
  }
  const std::string written = [&] {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
  }();
  for (const Mutant& mutant : MutantsOf(written)) {
    SCOPED_TRACE(mutant.what);
    dataFolder.Write(LocalNotifications::kFileName, mutant.text);
    {
      LocalNotifications notifications;
      for (const Notification& due : notifications.Scheduled()) {
        EXPECT_GT(due.repeatInterval.value_or(minutes(1)).count(), 0);
      }
      // Whatever was read, the service still schedules and keeps what it schedules.
      notifications.Initialise(std::span(&kChannel, 1));
      EXPECT_TRUE(notifications.Schedule(Reminder(hours(1))));
    }
    LocalNotifications reread;
    EXPECT_FALSE(reread.Scheduled().empty());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

TEST_F(DamagedInputTest, DamagedHostMessageIsParsedOrRefusedWithAReasonThatCanBeShown) {
  LocalHostApplication host("true");
  std::vector<std::string> heard;
  host.SetMessageReceiver([&](const std::string& message) { heard.push_back(message); });
  for (const std::string_view message : kMessages) {
    for (const Mutant& mutant : MutantsOf(message)) {
      SCOPED_TRACE(mutant.what);
      std::string refusal;
      const std::optional<nlohmann::json> parsed = ParseBoundedJson(mutant.text, refusal, kMessageLimits);
      EXPECT_TRUE(parsed || IsOneClearLine(refusal)) << refusal;
      // The host's mailbox hands on every message as it came, damaged or not.
      heard.clear();
      host.Post(mutant.text);
      Step();
      EXPECT_THAT(heard, testing::ElementsAre(mutant.text));
    }
  }
}

/// Faults that damaged input once caused, each with the input that showed it.
TEST_F(DamagedInputTest, FaultsOnceFoundStayMended) {
  // Numbers past what the schedule's fields hold were converted regardless, a repeat of a quintillion minutes
  // overflowed the clock, and a reason that quoted a stray byte could not be shown.
  {
    LocalNotifications notifications;
    notifications.Initialise(std::span(&kChannel, 1));
    ASSERT_TRUE(notifications.Schedule(Reminder(hours(24))));
    EXPECT_FALSE(notifications.Schedule(Reminder(days(100000))));
  }
  const std::string written = [&] {
    std::ostringstream bytes;
    bytes << std::ifstream(fs::path(dataFolder.Path()) / LocalNotifications::kFileName).rdbuf();
    return bytes.str();
  }();
  const struct {
    std::string_view field;
    std::string_view value;
  } schedules[] = {
      {"\"badgeNumber\": 1", "\"badgeNumber\": 1e300"},
      {"\"badgeNumber\": 1", "\"badgeNumber\": 4294967297"},
      {"\"repeatMinutes\": 1440", "\"repeatMinutes\": 9223372036854775807"},
      {"\"repeatMinutes\": 1440", "\"repeatMinutes\": 18446744073709551615"},
      {"\"repeatMinutes\": 1440", "\"repeatMinutes\": 0"},
      {"\"importance\": 1", "\"importance\": 1.5e300"},
      {"100,\n        200", "1e300, 200"},
  };
  for (const auto& schedule : schedules) {
    SCOPED_TRACE(schedule.value);
    std::string damaged = written;
    ASSERT_NE(damaged.find(schedule.field), std::string::npos);
    damaged.replace(damaged.find(schedule.field), schedule.field.size(), schedule.value);
    dataFolder.Write(LocalNotifications::kFileName, damaged);
    const LocalNotifications notifications;
    EXPECT_THAT(notifications.Scheduled(), testing::IsEmpty());
    const fs::path setAside = fs::path(dataFolder.Path()) / "notifications.json.damaged";
    EXPECT_TRUE(fs::exists(setAside));
    fs::remove(setAside);
  }

  std::string refusal;
  EXPECT_FALSE(ParseBoundedJson("{\"method\": \"\xe5\x86", refusal));
  EXPECT_THAT(refusal, testing::HasSubstr("parse error"));
  EXPECT_TRUE(IsUtf8(refusal)) << refusal;
}

}  // namespace
}  // namespace drevomil
