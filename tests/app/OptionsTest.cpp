/*
 * Feeds command lines to ParseOptions and checks which of its two results comes back: the options
 * to run with, or an early exit with a code and a text. Help and bad input both end in an early
 * exit, and only the code, zero or not, tells them apart.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace drevomil {
namespace {

std::variant<Options, EarlyExit> Parse(std::vector<const char*> arguments) {
  // ParseOptions expects the program's name first, as main receives it.
  arguments.insert(arguments.begin(), "drevomil");
  // A fixed home folder and no XDG_DATA_HOME keep the results independent of the machine that runs
  // the test.
  return ParseOptions(static_cast<int>(arguments.size()), arguments.data(), "/home/player", nullptr);
}

TEST(OptionsTest, ReadsEveryOption) {
  const auto parsed =
      Parse({"--scene", "Battle", "--data-dir", "/tmp/save", "--size", "960x540", "--seed", "42"});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  const Options& options = std::get<Options>(parsed);
  EXPECT_EQ(options.scene, "Battle");
  EXPECT_EQ(options.dataDir, "/tmp/save");
  EXPECT_EQ(options.size, Vector2Int(960, 540));
  EXPECT_EQ(options.seed, 42u);
}

TEST(OptionsTest, DefaultsToTheFirstSceneAFittedWindowAndTheUsersDataFolder) {
  const Options options = std::get<Options>(Parse({}));
  EXPECT_EQ(options.scene, "");
  // Zero by zero means that no size was asked for.
  EXPECT_EQ(options.size, Vector2Int(0, 0));
  EXPECT_FALSE(options.seed);
  EXPECT_EQ(options.dataDir, "/home/player/.local/share/drevomil");
  EXPECT_EQ(DefaultDataDir("/home/player", "/data"), "/data/drevomil");
  // A relative XDG_DATA_HOME is to be ignored.
  EXPECT_EQ(DefaultDataDir("/home/player", "data"), "/home/player/.local/share/drevomil");
}

TEST(OptionsTest, RefusesBadOptionsInOneLine) {
  // Each row breaks one rule, such as a missing height, a zero side or an option without its
  // value. Rows must not be empty, because the messages below print the first argument.
  const std::vector<std::vector<const char*>> bad = {
      {"--size", "540"},      {"--size", "0x960"}, {"--size", "540x960x2"},
      {"--size", "-540x960"}, {"--size", "ax960"}, {"--seed", "many"},
      {"--seed", "-1"},       {"--colour", "red"}, {"--scene"},
      {"--data-dir", ""},     {"stray"},
  };
  for (const auto& arguments : bad) {
    const auto parsed = Parse(arguments);
    ASSERT_TRUE(std::holds_alternative<EarlyExit>(parsed)) << arguments[0];
    const EarlyExit& exit = std::get<EarlyExit>(parsed);
    EXPECT_NE(exit.code, 0) << arguments[0];
    EXPECT_FALSE(exit.text.empty());
    EXPECT_EQ(exit.text.find('\n'), std::string::npos) << exit.text;
  }
}

TEST(OptionsTest, HelpEndsWell) {
  const auto parsed = Parse({"--help"});
  ASSERT_TRUE(std::holds_alternative<EarlyExit>(parsed));
  EXPECT_EQ(std::get<EarlyExit>(parsed).code, 0);
  EXPECT_NE(std::get<EarlyExit>(parsed).text.find("--size"), std::string::npos);
}

}  // namespace
}  // namespace drevomil
