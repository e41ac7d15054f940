/*
 * Drives the two file-backed analytics services and reads their files in the data folder back as
 * one JSON value a line. Events are queued first, so a test reads a file only after Flush or after
 * the service has gone out of scope. The first test compares the content of the lines, the second
 * what happens as the file reaches its size cap.
 */
#include "services/LocalAnalytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include "engine/Application.h"

#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class LocalAnalyticsTest : public EngineTest {
 protected:
  // A missing file gives an empty list, while a line that is not whole JSON makes json::parse
  // throw and so fails the test.
  std::vector<json> Lines(std::string_view name) const {
    std::vector<json> lines;
    std::ifstream file(fs::path(dataFolder.Path()) / name);
    for (std::string line; std::getline(file, line);) lines.push_back(json::parse(line));
    return lines;
  }
  static std::string FileText(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

// 1,048,576 bytes, far more than the few lines of the first test, so no file is moved aside there.
constexpr std::uintmax_t kRoomy = 1 << 20;

TEST_F(LocalAnalyticsTest, ThreadedEachServiceWritesOneLineAnEventAndNoKeys) {
  LocalEventAnalytics events(kRoomy);
  LocalAccountAnalytics accounts(kRoomy);
  events.Start("0123456789abcdef01234567", "desktop", false);
  // The byte 0xFF never occurs in valid UTF-8. It is expected back as EF BF BD, the replacement
  // character, because a raw 0xFF in the file would make the line unparsable.
  events.LogEvent("qz_quit", {{"state", "main"}, {"level", "3"}, {"bad", "\xff"}});
  events.LogEvent("OnlineTime");
  accounts.Start("0123456789ABCDEF0123456789ABCDEF", "desktop");
  accounts.Login(accounts.DeviceId(), {.accountId = "someone", .property1 = 3});
  accounts.LogEvent("qz_quit", 0, {{"state", std::string("main")}, {"level", std::int64_t{3}}});
  events.Flush();
  accounts.Flush();

  const std::vector<json> first = Lines(LocalEventAnalytics::kFileName);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]["start"], (json{{"channel", "desktop"}, {"log_output", false}}));
  EXPECT_EQ(first[1]["time"], "2025-03-10T12:00:00.000Z");
  EXPECT_EQ(first[1]["event"], "qz_quit");
  EXPECT_EQ(first[1]["values"], (json{{"state", "main"}, {"level", "3"}, {"bad", "\xef\xbf\xbd"}}));
  EXPECT_EQ(first[2]["event"], "OnlineTime");
  EXPECT_FALSE(first[2].contains("values"));

  const std::vector<json> second = Lines(LocalAccountAnalytics::kFileName);
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[1]["login"]["property1"], 3);
  EXPECT_EQ(second[1]["login"]["device"].get<std::string>().size(), 32u);
  EXPECT_EQ(second[2]["value"], 0.0);
  EXPECT_EQ(second[2]["values"], (json{{"state", "main"}, {"level", 3}}));

  // The raw text is searched, not the parsed fields, so a key passed to Start is found wherever in
  // a line it might stand.
  const std::string both = FileText(fs::path(dataFolder.Path()) / LocalEventAnalytics::kFileName) +
                           FileText(fs::path(dataFolder.Path()) / LocalAccountAnalytics::kFileName);
  EXPECT_EQ(both.find("0123456789abcdef01234567"), std::string::npos);
  EXPECT_EQ(both.find("0123456789ABCDEF0123456789ABCDEF"), std::string::npos);
}

TEST_F(LocalAnalyticsTest, ThreadedAFullFileIsMovedAsideAndWhatIsQueuedIsWrittenOnQuit) {
  // Each time stamp alone takes 24 characters, so forty lines need over 960 bytes, more than two
  // files of 400 can hold. The earliest events are therefore gone at the end.
  constexpr std::uintmax_t kCap = 400;
  const fs::path file = fs::path(dataFolder.Path()) / LocalEventAnalytics::kFileName;
  {
    LocalEventAnalytics events(kCap);
    for (int i = 0; i < 40; ++i) events.LogEvent("Event", {{"number", std::to_string(i)}});
    // The text alone is as long as the cap, so its line could not fit even an empty file. It is
    // dropped with a log message, and number 39 stays the last line.
    events.LogEvent("Huge", {{"text", std::string(kCap, 'x')}});
    // Going out of scope, as on quitting, writes everything first.
  }
  EXPECT_TRUE(WasLogged("does not fit"));
  EXPECT_LE(fs::file_size(file), kCap);
  EXPECT_LE(fs::file_size(file.string() + ".old"), kCap);
  const std::vector<json> lines = Lines(LocalEventAnalytics::kFileName);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["values"]["number"], "39");
  const std::vector<json> older = Lines(std::string(LocalEventAnalytics::kFileName) + ".old");
  ASSERT_FALSE(older.empty());
  // The numbers run on from the old file to the new one, so no event is lost at the move.
  EXPECT_EQ(std::stoi(older.back()["values"]["number"].get<std::string>()) + 1,
            std::stoi(lines.front()["values"]["number"].get<std::string>()));

  // A file left by an earlier run counts towards the cap: just enough lines of the same length to pass it.
  const std::uintmax_t before = fs::file_size(file);
  // The length of one line with its newline. With 240 bytes in the file and lines of 80, (400 -
  // 240) / 80 is 2 and the loop writes three lines, which would bring the file to 480.
  const std::uintmax_t length = FileText(file).find('\n') + 1;
  {
    LocalEventAnalytics events(kCap);
    for (std::uintmax_t i = 0; i <= (kCap - before) / length; ++i)
      events.LogEvent("Event", {{"number", "99"}});
  }
  EXPECT_LE(fs::file_size(file), kCap);
}

}  // namespace
}  // namespace drevomil
