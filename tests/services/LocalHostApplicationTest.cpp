/*
 * Checks a host that answers config queries from a JSON file, passes messages to a receiver as
 * frames go by, and opens links by starting a program. Config tests write the file before they
 * create the host. Messages are collected by stepping frames with a receiver set, and the link
 * test starts a small shell script that writes down what it was given.
 */
#include "services/LocalHostApplication.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalHostApplicationTest : public EngineTest {
 protected:
  void WriteConfig(std::string_view text) const {
    dataFolder.Write(LocalHostApplication::kConfigFileName, text);
  }
  /// What the game hears in the first frames.
  std::vector<std::string> Heard(LocalHostApplication& host) {
    // The receiver holds a reference to this local list, so it has to be taken off the host before
    // the list is returned.
    std::vector<std::string> heard;
    host.SetMessageReceiver([&](const std::string& message) { heard.push_back(message); });
    Step(2);
    host.SetMessageReceiver(nullptr);
    return heard;
  }
  std::string Ask(LocalHostApplication& host, std::string_view key) {
    return host.CallStatic(HostCalls::kGetConfigValue, key);
  }
};

constexpr std::string_view kUpdate = R"({"method":"updateConfig","params":""})";

// Answers are text whatever the JSON type: true becomes "True", an object becomes compact JSON,
// and a null value or a missing key gives an empty string.
TEST_F(LocalHostApplicationTest, ServesTheConfigFileAndAnnouncesIt) {
  // The channel holds ten opening brackets inside a string. Nesting nine deep is refused in a
  // later test, so this passes only if brackets within strings are not counted.
  WriteConfig(R"({"inter_level": 0, "inter_cd": 12.5, "banner_open": true, "channel": "渠道[[[[[[[[[[",
                  "tips": {"480": ["a"]}, "nothing": null})");
  LocalHostApplication host;
  EXPECT_EQ(Ask(host, "inter_level"), "0");
  EXPECT_EQ(Ask(host, "inter_cd"), "12.5");
  EXPECT_EQ(Ask(host, "banner_open"), "True");
  EXPECT_EQ(Ask(host, "channel"), "渠道[[[[[[[[[[");
  EXPECT_EQ(Ask(host, "tips"), R"({"480":["a"]})");
  EXPECT_EQ(Ask(host, "nothing"), "");
  EXPECT_EQ(Ask(host, "missing"), "");

  // Nobody listens yet: the announcement waits.
  Step(3);
  EXPECT_THAT(Heard(host), ElementsAre(kUpdate));
  // The announcement is made once; a second receiver does not hear it again.
  EXPECT_THAT(Heard(host), IsEmpty());

  host.CallActivity(HostCalls::kRequestAdvertisingId, {});
  EXPECT_THAT(Heard(host),
              ElementsAre(R"({"method":"requestIDFA","params":"00000000-0000-0000-0000-000000000000"})"));
}

TEST_F(LocalHostApplicationTest, WithoutAFileThereIsNoConfigAndNoAnnouncement) {
  LocalHostApplication host;
  EXPECT_EQ(Ask(host, "inter_level"), "");
  EXPECT_THAT(Heard(host), IsEmpty());
}

TEST_F(LocalHostApplicationTest, ADamagedFileIsRefusedWhole) {
  // The huge case puts 70,000 characters against a limit of 65,536. In the nested case the outer
  // object counts as one level and the eight arrays bring it to nine.
  const struct {
    const char* name;
    std::string text;
    const char* cause;
  } files[] = {
      {"malformed", R"({"inter_level": 0,)", "parse error"},
      {"not an object", R"([["inter_level", 0]])", "not an object"},
      {"huge", R"({"inter_level": ")" + std::string(70'000, 'x') + R"("})", "more than 65536"},
      {"deeply nested", R"({"inter_level": 0, "a": )" + std::string(8, '[') + std::string(8, ']') + "}",
       "nested 9 deep"},
      {"not UTF-8", "{\"inter_level\": \"\xff\"}", "parse error"},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    WriteConfig(file.text);
    LocalHostApplication host;
    ExpectError(file.cause);
    EXPECT_EQ(Ask(host, "inter_level"), "");
    // Nothing is kept from a refused file, not even inter_level, which in several cases stands
    // intact before the fault.
    EXPECT_THAT(host.Config(), IsEmpty());
    EXPECT_THAT(Heard(host), IsEmpty());
  }
}

// The scheme is matched without regard to case and something must follow it. Spaces and line
// breaks are refused, and so is text starting with dashes, which a program could take for an
// option. The last link is 20 + 2,048 characters long and fails on length alone.
TEST_F(LocalHostApplicationTest, OnlyPlainWebAndStoreLinksAreOpened) {
  const struct {
    std::string link;
    bool opened;
  } links[] = {
      {"https://example.com/page?id=1&x=2", true},
      {"HTTP://example.com", true},
      {"market://details?id=com.example.game", true},
      {"https://", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--x", false},
      {"", false},
      {"https://example.com/" + std::string(2048, 'a'), false},
  };
  for (const auto& [link, opened] : links) {
    EXPECT_EQ(IsOpenableLink(link), opened) << link;
  }
}

TEST_F(LocalHostApplicationTest, ALinkReachesTheProgramAsOneArgumentWithNoShellAndNoOpenFiles) {
  const std::string seen = dataFolder.Path() + "/seen";
  const std::string marker = dataFolder.Path() + "/marker";
  // A file of the game's that is not closed on exec.
  const int kept = ::open((dataFolder.Path() + "/kept").c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(kept, 0);
  // The script writes its argument count and first argument as "count|argument". It then adds "
  // inherited" if the descriptor number of the kept file is open in its own process.
  dataFolder.Write("opener", fmt::format("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '{}'\n"
                                         "[ -e /proc/$$/fd/{} ] && printf ' inherited' >> '{}'\n",
                                         seen, kept, seen));
  std::filesystem::permissions(dataFolder.Path() + "/opener", std::filesystem::perms::owner_all);
  // A shell would run both the $( ) and the backtick part and create the marker file. ${IFS} takes
  // the place of a space, as a link with a real space would be refused before any program starts.
  const std::string link =
      "https://example.com/?q=$(touch${IFS}" + marker + ");'x'`touch${IFS}" + marker + "`";

  LocalHostApplication host(dataFolder.Path() + "/opener");
  EXPECT_FALSE(host.OpenLink("file:///etc/passwd"));
  ASSERT_TRUE(host.OpenLink(link));
  // The program runs on its own, so the file it writes may be absent or incomplete until it has
  // ended.
  host.WaitForLinks();
  std::ifstream file(seen);
  // The exact match proves three things: one argument, an unchanged link, and no " inherited" at
  // the end.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "1|" + link);
  EXPECT_FALSE(std::filesystem::exists(marker));
  ::close(kept);

  LocalHostApplication missing(dataFolder.Path() + "/no-such-program");
  // A program that cannot be started shows in the return value of OpenLink itself.
  EXPECT_FALSE(missing.OpenLink(link));
}

}  // namespace
}  // namespace drevomil
