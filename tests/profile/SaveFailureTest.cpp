/*
 * Checks what the game does when its data folder takes no writes, once for each Fault. Impose
 * brings the fault about after a save has reached the disk, and Lift takes it away; in between,
 * the tests compare the coins in memory with those in the file and count the errors and tips. Lift
 * relies on what Impose recorded or created, so the two go in pairs, Impose first.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/Preferences.h"
#include "profile/UserData.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr const char* kTip = "存档失败：存储空间不足或无法写入";
/// Room for a few saves of a fresh profile, and little more.
constexpr const char* kDiskSize = "size=512k";

/// How the data folder stops taking writes. The first two are real file systems, which need the right to
/// mount one; the last works anywhere: no file of this process may grow past the save's present size.
enum class Fault { DiskFull, ReadOnlyDisk, FileSizeLimit };

class SaveFailureTest : public ProfileTest, public testing::WithParamInterface<Fault> {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    if (GetParam() == Fault::FileSizeLimit) return;
    // The store holds the folder open, so the disk goes in before it opens.
    Quit();
    if (mount("tmpfs", dataFolder.Path().c_str(), "tmpfs", 0, kDiskSize) != 0) {
      Launch();
      GTEST_SKIP() << "cannot mount a small disk here: " << std::strerror(errno);
    }
    mounted_ = true;
    Launch();
  }

  void TearDown() override {
    ProfileTest::TearDown();
    // MNT_DETACH takes the disk out of the tree at once, even if something on it is still open.
    if (mounted_) umount2(dataFolder.Path().c_str(), MNT_DETACH);
  }

  void Impose() {
    switch (GetParam()) {
      case Fault::DiskFull: {
        const int filler = open(FillerPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string block(4096, 'f');
        // A short write still counts as progress, so the loop ends only when nothing more fits: at
        // most 128 blocks of 4096 bytes in 512 KiB.
        while (write(filler, block.data(), block.size()) > 0) {
        }
        close(filler);
        break;
      }
      case Fault::ReadOnlyDisk:
        // A remount keeps the files, so the earlier save can still be read.
        ASSERT_EQ(mount("tmpfs", dataFolder.Path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, kDiskSize), 0);
        break;
      case Fault::FileSizeLimit: {
        getrlimit(RLIMIT_FSIZE, &savedLimit_);
        // Growing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write fail with EFBIG, so this has to come before the limit.
        std::signal(SIGXFSZ, SIG_IGN);
        // The save must exist by now, since file_size throws otherwise. Only the soft limit drops;
        // with the hard one kept, Lift can raise it again without special rights.
        const rlimit full{fs::file_size(SavePath()), savedLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        break;
      }
    }
  }

  void Lift() {
    switch (GetParam()) {
      case Fault::DiskFull:
        fs::remove(FillerPath());
        break;
      case Fault::ReadOnlyDisk:
        ASSERT_EQ(mount("tmpfs", dataFolder.Path().c_str(), "tmpfs", MS_REMOUNT, kDiskSize), 0);
        break;
      case Fault::FileSizeLimit:
        // The limit goes up before the signal gets its default action back, so no write in between
        // can end the process.
        setrlimit(RLIMIT_FSIZE, &savedLimit_);
        std::signal(SIGXFSZ, SIG_DFL);
        break;
    }
  }

  void ListenForTips() {
    EventDispatcher::AddEventListener(Texts::EventOnShowTipMessage,
                                      [this](std::string tip) { tips.push_back(tip); });
  }

  std::string SavePath() const { return dataFolder.Path() + "/preferences.db"; }
  std::string FillerPath() const { return dataFolder.Path() + "/filler"; }
  /// The coins that the disk holds, read past the folder lock; throws when the save is damaged.
  int CoinsOnDisk() const {
    return std::get<int>(PreferenceFile(dataFolder.Path()).Read().at(std::string(Texts::CoinCount)));
  }

  std::vector<std::string> tips;

 private:
  bool mounted_ = false;
  rlimit savedLimit_{};
};

TEST_P(SaveFailureTest, IsToldOnceKeepsTheEarlierSaveAndIsMadeUpOnceTheDiskTakesWritesAgain) {
  ListenForTips();
  UserData->Coin = 123;
  UserData->SaveUserData();
  ASSERT_EQ(CoinsOnDisk(), 123);

  Impose();
  UserData->Coin = 456;
  // Three attempts through two save methods form one run of failures: one error, one tip.
  UserData->SaveUserData();
  UserData->SaveUserData();
  UserData->SaveCacheConfigs();
  EXPECT_EQ(TakeErrors().size(), 1u) << "a run of failures is logged once";
  EXPECT_THAT(tips, ElementsAre(kTip));
  EXPECT_EQ(UserData->Coin, 456) << "play goes on with what was earned";
  EXPECT_EQ(CoinsOnDisk(), 123);

  Lift();
  // 456 has stayed in memory, so this save writes it without its being set again.
  UserData->SaveUserData();
  EXPECT_TRUE(WasLogged("works again"));
  EXPECT_EQ(CoinsOnDisk(), 456);

  // A new run of failures is told again.
  Impose();
  UserData->Coin = 789;
  UserData->SaveUserData();
  ExpectError("Cannot save");
  EXPECT_THAT(tips, ElementsAre(kTip, kTip));
  Lift();
  // 789 never reached the disk, so the relaunch reads 456 from the file.
  Relaunch();
  EXPECT_EQ(UserData->Coin, 456);
}

TEST_P(SaveFailureTest, GameStartedOnAFolderThatTakesNoWritesLoadsTheEarlierSave) {
  UserData->Coin = 321;
  UserData->SaveUserData();
  Quit();
  Impose();
  Launch();
  ListenForTips();
  EXPECT_EQ(UserData->Coin, 321);
  EXPECT_TRUE(TakeErrors().empty()) << "reading needs no writes";

  UserData->Coin = 0;
  UserData->SaveUserData();
  ExpectError("Cannot save");
  EXPECT_THAT(tips, ElementsAre(kTip));
  // Quitting while the fault lasts leaves no chance to write the 0 once the folder takes writes
  // again.
  Quit();
  Lift();
  Launch();
  EXPECT_EQ(UserData->Coin, 321);
}

std::string FaultName(const testing::TestParamInfo<Fault>& info) {
  // The value of Fault is the index, so the order must match the enum: ReadOnlyDisk is 1 and takes
  // the second name. A new fault needs a name here.
  constexpr const char* kNames[] = {"DiskFull", "ReadOnlyDisk", "FileSizeLimit"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFailureTest,
                         testing::Values(Fault::DiskFull, Fault::ReadOnlyDisk, Fault::FileSizeLimit),
                         FaultName);

}  // namespace
}  // namespace drevomil
