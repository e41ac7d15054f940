/*
 * Checks the helpers that keep an object in a file of its own as JSON wrapped in Base64, from the
 * name of the file through the encoding to the object read back.
 */
#include "profile/UserDataFiles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

using UserDataFilesTest = ProfileTest;

TEST_F(UserDataFilesTest, AnObjectComesBackFromItsFile) {
  const std::map<int, int> data{{1, 2}, {3, 4}};
  ASSERT_TRUE(GameHelper::WriteUserDataServiceRequest("user.data", data));
  std::ifstream file(GameHelper::DataPath() + "user.data");
  std::string text;
  // Reading stops at white space, so this gets the whole file only because the Base64 text has
  // none.
  file >> text;
  EXPECT_EQ(GameHelper::FromBase64(text), R"({"1":2,"3":4})");
  EXPECT_EQ((GameHelper::ReadUserDataServiceRequest<std::map<int, int>>("user.data")), data);
  EXPECT_TRUE((GameHelper::ReadUserDataServiceRequest<std::map<int, int>>("missing")).empty());
}

TEST_F(UserDataFilesTest, ANameCannotLeaveTheFolder) {
  for (const char* name : {"../escape", "/tmp/escape", "a/b", "..", ""}) {
    EXPECT_FALSE(GameHelper::WriteUserDataServiceRequest(name, 1)) << name;
  }
  // The place where "../escape" would have landed.
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() + "/escape"));
}

TEST_F(UserDataFilesTest, Base64RoundTripsAndRefusesOtherText) {
  for (const std::string bytes : {"", "a", "ab", "abc", "灵石\n"}) {
    EXPECT_EQ(GameHelper::FromBase64(GameHelper::ToBase64(bytes)), bytes);
  }
  EXPECT_EQ(GameHelper::ToBase64("ab"), "YWI=");
  // Missing padding, padding in the middle, too much padding and foreign characters each give
  // nullopt, not a part of the bytes.
  for (const char* text : {"YWI", "YW=I", "Y===", "{\"a\":1}"})
    EXPECT_EQ(GameHelper::FromBase64(text), std::nullopt) << text;
  // A plain JSON file is read as it is.
  std::filesystem::create_directories(GameHelper::DataPath());
  // The temporary stream closes at the end of the statement, so the text is on disk before it is
  // read.
  std::ofstream(GameHelper::DataPath() + "plain") << "[5,6]";
  EXPECT_EQ(GameHelper::ReadUserDataServiceRequest<std::vector<int>>("plain"), (std::vector<int>{5, 6}));
}

}  // namespace
}  // namespace drevomil
