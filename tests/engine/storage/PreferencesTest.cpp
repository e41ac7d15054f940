/*
 * Checks that preferences survive relaunches, failed writes, damaged files and killed processes.
 * Values live in memory and reach the SQLite file preferences.db in the data folder with Flush, so
 * the tests compare what the store says with what PreferenceFile reads from the disk. A store
 * takes its folder for itself: a second one is refused, and tests that replace the save behind the
 * engine's back call Quit first and Launch afterwards. The last test forks a child that keeps
 * flushing, kills it at a random moment, and expects one whole save.
 */
#include "engine/storage/Preferences.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "engine/storage/DeviceId.h"
#include "engine/storage/PreferenceFile.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

class PreferencesTest : public EngineTest {
 protected:
  // Other names are built from this path: SQLite's rollback journal adds -journal, and a save set
  // aside adds .damaged.
  fs::path SavePath() const { return fs::path(dataFolder.Path()) / "preferences.db"; }
  /// What the disk holds, read past the folder lock.
  PreferenceValues OnDisk() const { return PreferenceFile(dataFolder.Path()).Read(); }
};

TEST_F(PreferencesTest, KeepsTypedValuesAcrossARelaunchOnlyOnceFlushed) {
  Preferences->SetInt("CoinCount", 250);
  Preferences->SetFloat("PPKey_PlayerCtrlDragSpeed", 0.1f);
  // A whole number could come back from the database as an integer, and GetFloat would then answer
  // with its fallback, as it does for any value of another type.
  Preferences->SetFloat("Whole", 2);
  Preferences->SetString("configValues", R"({"max_spawn":"120"})");
  // The length is given because the text has a zero byte inside: 6 bytes for the first two
  // characters, 1 for the zero and 3 for the last make 10.
  Preferences->SetString("PPKey_Name", std::string("青云\0剑", 10));
  ASSERT_TRUE(Preferences->Flush());
  Preferences->SetInt("CoinCount", 999);  // Never flushed.
  Relaunch();

  EXPECT_EQ(Preferences->GetInt("CoinCount"), 250);
  // Bit for bit, though SQLite keeps doubles.
  EXPECT_EQ(Preferences->GetFloat("PPKey_PlayerCtrlDragSpeed"), 0.1f);
  EXPECT_EQ(Preferences->GetFloat("Whole", -1), 2) << "a whole float came back as another type";
  EXPECT_EQ(Preferences->GetString("configValues"), R"({"max_spawn":"120"})");
  EXPECT_EQ(Preferences->GetString("PPKey_Name"), std::string("青云\0剑", 10));

  // A missing key, or one of another type, gives the fallback.
  EXPECT_FALSE(Preferences->HasKey("EnergyCount"));
  EXPECT_EQ(Preferences->GetInt("EnergyCount", 7), 7);
  EXPECT_EQ(Preferences->GetInt("configValues", -1), -1);
  EXPECT_EQ(Preferences->GetFloat("CoinCount", 2.5f), 2.5f);
  EXPECT_EQ(Preferences->GetString("CoinCount", "none"), "none");
}

TEST_F(PreferencesTest, DeletionsReachTheDiskWithTheNextFlush) {
  for (const char* key : {"A", "B", "C"}) Preferences->SetInt(key, 1);
  ASSERT_TRUE(Preferences->Flush());
  Preferences->DeleteKey("B");
  // Deleting a key that was never set must not upset the flush that follows.
  Preferences->DeleteKey("Missing");
  EXPECT_FALSE(Preferences->HasKey("B"));
  ASSERT_TRUE(Preferences->Flush());
  Relaunch();
  EXPECT_TRUE(Preferences->HasKey("A"));
  EXPECT_FALSE(Preferences->HasKey("B"));

  Preferences->DeleteAll();
  ASSERT_TRUE(Preferences->Flush());
  Relaunch();
  EXPECT_TRUE(Preferences->Values().empty());
}

/// Ways in which a flush can be kept from the disk even by a program with every permission.
enum class Fault { JournalBlocked, DiskFull };

class PreferencesFaultTest : public PreferencesTest, public testing::WithParamInterface<Fault> {
 protected:
  void Impose() {
    if (GetParam() == Fault::JournalBlocked) {
      // SQLite has to create its journal under this name before it changes the save, and a
      // directory in the way prevents that.
      fs::create_directory(SavePath().string() + "-journal");
    } else {
      getrlimit(RLIMIT_FSIZE, &saved_);
      std::signal(SIGXFSZ, SIG_IGN);
      // The save may not grow beyond its present size. By default the signal for passing the limit
      // would end the process; ignored, it leaves the write to fail with an error. Just the soft
      // limit is lowered, because without privileges a lowered hard limit could not be raised
      // again in Lift.
      const rlimit full{fs::file_size(SavePath()), saved_.rlim_max};
      setrlimit(RLIMIT_FSIZE, &full);
    }
  }
  void Lift() {
    if (GetParam() == Fault::JournalBlocked) {
      fs::remove(SavePath().string() + "-journal");
    } else {
      setrlimit(RLIMIT_FSIZE, &saved_);
      std::signal(SIGXFSZ, SIG_DFL);
    }
  }

  rlimit saved_{};
};

TEST_P(PreferencesFaultTest, FailedFlushIsReportedKeepsTheOldSaveAndIsMadeUpNextTime) {
  Preferences->SetInt("CoinCount", 1);
  ASSERT_TRUE(Preferences->Flush());
  int flushesSeen = 0;
  Preferences->ObserveFlushes([&] { ++flushesSeen; });

  Impose();
  Preferences->SetInt("CoinCount", 2);
  // Changing one number might fit into the pages the file already has; 64 KiB cannot, so the size
  // limit is sure to be met.
  Preferences->SetString("Big", std::string(64 * 1024, 'x'));
  const bool saved = Preferences->Flush();
  // The limit holds for the whole process, so it is lifted before the checks, which may write
  // output of their own. The result of the flush is kept in a variable for that reason.
  Lift();
  EXPECT_FALSE(saved);
  ExpectError("Cannot save");
  EXPECT_EQ(flushesSeen, 0);
  // Neither of the two changes has arrived: the save is the old one as a whole, not a mixture.
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"CoinCount", 1}}));

  // Nothing changed since, but the next flush still owes the disk what the last one missed.
  EXPECT_TRUE(Preferences->Flush());
  EXPECT_EQ(flushesSeen, 1);
  EXPECT_EQ(OnDisk(), Preferences->Values());
}

INSTANTIATE_TEST_SUITE_P(Faults, PreferencesFaultTest,
                         testing::Values(Fault::JournalBlocked, Fault::DiskFull), [](const auto& info) {
                           return info.param == Fault::JournalBlocked ? "JournalBlocked" : "DiskFull";
                         });

TEST_F(PreferencesTest, FolderThatCannotBeMadeFailsEachFlushUntilItCanBe) {
  dataFolder.Write("taken", "a file where the folder should be");
  PreferenceStore store(dataFolder.Path() + "/taken/game");
  EXPECT_THAT(store.FolderError(), testing::HasSubstr("cannot be made"));

  store.SetInt("CoinCount", 3);
  // Without a folder the store still works in memory, and only the flushes fail.
  EXPECT_EQ(store.GetInt("CoinCount"), 3);
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Flush());
  ExpectError("Cannot save");
  EXPECT_TRUE(store.IsFailing());

  dataFolder.Remove("taken");
  // The flush tries to make the folder again, so the store recovers without being opened anew.
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.IsFailing());
  EXPECT_EQ(PreferenceFile(dataFolder.Path() + "/taken/game").Read(), store.Values());
}

/// The game's own data folder lies under a file, so that it can be neither made nor opened.
class UnusableFolderTest : public PreferencesTest {
 protected:
  void Configure(EngineOptions& options) override {
    dataFolder.Write("taken", "a file where the folder should be");
    options.dataDir = dataFolder.Path() + "/taken/game";
  }
};

TEST_F(UnusableFolderTest, GameWillNotStartWithoutAPlaceToSave) {
  try {
    OpenPreferences();
    ADD_FAILURE() << "opened a folder that cannot be made";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(),
                testing::HasSubstr("Cannot use the data folder " + dataFolder.Path() + "/taken/game"));
    EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos) << "one line";
  }
}

/// Runs `check` where write permissions hold: in a child without privileges when this process has them,
/// since they let it write anywhere. Gives whether the check passed.
bool WithoutPrivileges(const std::function<bool()>& check) {
  // Permissions do not bind root, so the check would succeed in writing where it must fail.
  if (geteuid() != 0) return check();
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first, since the process may no longer change it once it has given up the
    // user. _exit leaves the child without running the parent's exit handlers or flushing its
    // copied output, and a failed drop counts as a failed check.
    _exit(setgid(kNobody) == 0 && setuid(kNobody) == 0 && check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child that crashed has no exit status, and counts as failed as well.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(PreferencesTest, ReadOnlyFolderIsReportedAndItsSaveStillRead) {
  Preferences->SetInt("CoinCount", 1);
  ASSERT_TRUE(Preferences->Flush());
  // Gives up the folder, so that the store opened below is not refused as a second copy.
  Quit();
  fs::permissions(SavePath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(dataFolder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);

  // The check gives one bool because it may run in a child, where a failed expectation would be
  // lost with the process; the exit status is what comes back.
  const bool reported = WithoutPrivileges([&] {
    PreferenceStore store(dataFolder.Path());
    // Reading back 2 shows that the saved 1 was read and the change kept in memory.
    store.SetInt("CoinCount", store.GetInt("CoinCount") + 1);
    const std::vector<std::string> errors = TakeErrors();
    const bool flushed = store.Flush();
    const std::vector<std::string> flushErrors = TakeErrors();
    return errors.empty() && store.GetInt("CoinCount") == 2 && !flushed && flushErrors.size() == 1 &&
           flushErrors[0].find("Cannot save") != std::string::npos;
  });
  fs::permissions(dataFolder.Path(), fs::perms::owner_all);
  fs::permissions(SavePath(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(reported);
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"CoinCount", 1}}));
  Launch();
}

/// A real save, with enough rows to span several pages.
std::string WriteSave(const std::string& folder) {
  PreferenceValues values;
  for (int i = 0; i < 400; ++i) values.emplace(fmt::format("PPKey_{}", i), std::string(40, 'a' + i % 26));
  PreferenceFile(folder).Write(values);
  return ReadBytes(folder + "/preferences.db");
}

struct Damage {
  const char* name;
  std::string (*spoil)(std::string save);
};

const Damage kDamages[] = {
    {"NotADatabase", [](std::string) { return std::string("CoinCount=100\n"); }},
    {"CutInHalf", [](std::string save) { return save.substr(0, save.size() / 2); }},
    {"PagesOverwritten",
     [](std::string save) {
       // The first 4096 bytes stay as they are, so the file still begins like a database and the
       // damage shows only further in. Every 97th byte from there takes the low byte of its index
       // times 31: at 4193 that is 129983 modulo 256, or 191.
       for (std::size_t i = 4096; i < save.size(); i += 97) save[i] = static_cast<char>(i * 31);
       return save;
     }},
};

class DamagedSaveTest : public PreferencesTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, IsSetAsideUntouchedAndTheGameStartsAfresh) {
  // The engine must have let go of the save before it is overwritten, and the new one is read at
  // Launch.
  Quit();
  const std::string damaged = GetParam().spoil(WriteSave(dataFolder.Path()));
  dataFolder.Write("preferences.db", damaged);
  Launch();
  EXPECT_TRUE(Preferences->Values().empty());
  EXPECT_TRUE(WasLogged("damaged"));
  EXPECT_EQ(ReadBytes(SavePath().string() + ".damaged"), damaged);

  Preferences->SetInt("CoinCount", 5);
  ASSERT_TRUE(Preferences->Flush());
  Relaunch();
  EXPECT_EQ(Preferences->GetInt("CoinCount"), 5);

  // A second damaged save takes a name of its own.
  Quit();
  dataFolder.Write("preferences.db", damaged);
  Launch();
  EXPECT_TRUE(Preferences->Values().empty());
  // The first damaged save keeps its name and its bytes; the later one gets a number.
  EXPECT_EQ(ReadBytes(SavePath().string() + ".damaged-2"), damaged);
  EXPECT_EQ(ReadBytes(SavePath().string() + ".damaged"), damaged);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, SecondCopyOnTheSameFolderIsRefusedAndLeavesTheSaveAlone) {
  Preferences->SetInt("CoinCount", 1);
  ASSERT_TRUE(Preferences->Flush());

  PreferenceStore second(dataFolder.Path());
  // The lock works between two stores of one process too. The refused store does not take over the
  // saved values, and what is set in it stays in memory.
  EXPECT_TRUE(second.IsInUseElsewhere());
  EXPECT_FALSE(second.HasKey("CoinCount"));
  second.SetInt("CoinCount", 666);
  EXPECT_FALSE(second.Flush());
  ExpectError("another copy of the game");
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"CoinCount", 1}}));
}

TEST_F(PreferencesTest, GameWillNotOpenAFolderThatAnotherCopyHolds) {
  {
    // Must hold the folder before OpenPreferences is called, and lets it go at the end of the
    // block, which is why opening succeeds after the relaunch.
    const PreferenceStore other(dataFolder.Path());
    try {
      OpenPreferences();
      ADD_FAILURE() << "opened a folder in use";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("Another copy of the game is already running"));
      EXPECT_THAT(error.what(), testing::HasSubstr(dataFolder.Path()));
    }
  }
  Relaunch();
  EXPECT_NO_THROW(OpenPreferences());
}

TEST_F(PreferencesTest, DeviceIdIsKeptApartFromThePreferences) {
  const std::string id = DeviceId();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  // The id must outlast even the deletion of every preference.
  Preferences->DeleteAll();
  ASSERT_TRUE(Preferences->Flush());
  Relaunch();
  EXPECT_EQ(DeviceId(), id);
}

constexpr int kKeys = 200;
constexpr int kKillRounds = 30;

/// Flushes one generation after another, and tells the pipe of each as soon as it is on disk.
[[noreturn]] void FlushForEver(const std::string& folder, int pipe) {
  PreferenceStore store(folder);
  // Goes on from the generation on disk, so the numbers keep rising from one round's child to the
  // next.
  for (int generation = store.GetInt("Generation") + 1;; ++generation) {
    for (int key = 0; key < kKeys; ++key) {
      store.SetInt(fmt::format("Count{}", key), generation);
      // The length tells the generation as well, from 1 to 50: generation 73 gives 24 characters.
      // Rows left over from the flush before would have another length.
      store.SetString(fmt::format("Text{}", key), std::string(generation % 50 + 1, 'g'));
    }
    store.SetInt("Generation", generation);
    // The number goes into the pipe after the flush has succeeded, so whatever the parent reads
    // must be found on disk later.
    if (!store.Flush() || write(pipe, &generation, sizeof generation) != sizeof generation) _exit(1);
  }
}

/// Waits for the child to confirm `count` generations, and gives the last one and how long one took.
std::pair<int, std::chrono::nanoseconds> AwaitGenerations(int pipe, int count) {
  int generation = 0;
  auto last = std::chrono::steady_clock::now();
  std::chrono::nanoseconds interval{};
  // If the child exits early, read gives 0 and the loop ends with the last generation seen, or 0.
  // The interval is overwritten each time, so the first, which includes the child's start, does
  // not count.
  for (int seen = 0; seen < count && read(pipe, &generation, sizeof generation) == sizeof generation;
       ++seen) {
    const auto now = std::chrono::steady_clock::now();
    interval = now - std::exchange(last, now);
  }
  return {generation, interval};
}

TEST_F(PreferencesTest, ProcessKilledDuringAFlushLeavesOneWholeSave) {
  const std::string journal = SavePath().string() + "-journal";
  std::mt19937 random(7);
  int killedMidFlush = 0;
  for (int round = 0; round < kKillRounds; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(ends[0]);
      FlushForEver(dataFolder.Path(), ends[1]);
    }
    // While the parent held this end open, read would never report the end of the pipe, and a
    // child that died would leave the parent waiting.
    close(ends[1]);
    const auto [confirmed, interval] = AwaitGenerations(ends[0], 3);
    if (round == 0) {
      // Here the folder is held by another process, unlike in the tests above. One round is enough
      // to show it.
      EXPECT_TRUE(PreferenceStore(dataFolder.Path()).IsInUseElsewhere());
    }

    // Somewhere in the next generation's flush, most likely.
    const auto until =
        std::chrono::steady_clock::now() +
        std::chrono::nanoseconds(std::uniform_int_distribution<long>(0, interval.count())(random));
    // Waits in a busy loop, since a sleep may wake late and miss the flush.
    while (std::chrono::steady_clock::now() < until) {
    }
    // This signal cannot be caught, so the child has no chance to finish or tidy up.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ends[0]);
    // A child whose flush or pipe failed has left through _exit(1), and no signal ended it.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not flush";
    // A journal left behind means that the kill came during a flush. This has to be looked at
    // before OnDisk, as SQLite rolls such a journal back when the save is next read.
    killedMidFlush += fs::exists(journal);

    const PreferenceValues saved = OnDisk();
    const int generation = std::get<int>(saved.at("Generation"));
    // May be higher than the confirmed one: a later flush can have finished before the kill, or
    // before its number was read.
    ASSERT_GE(generation, confirmed);
    // Two rows for each of the 200 keys and one for the generation make 401.
    ASSERT_EQ(saved.size(), 2 * kKeys + 1);
    for (int key = 0; key < kKeys; ++key) {
      ASSERT_EQ(std::get<int>(saved.at(fmt::format("Count{}", key))), generation);
      ASSERT_EQ(std::get<std::string>(saved.at(fmt::format("Text{}", key))).size(), generation % 50 + 1);
    }
  }
  // Otherwise the rounds would have shown nothing about interrupted flushes.
  EXPECT_GT(killedMidFlush, 0) << "no kill landed inside a flush";
  // An interrupted flush is recovered from and must not be taken for a damaged save.
  EXPECT_FALSE(fs::exists(SavePath().string() + ".damaged"));
}

}  // namespace
}  // namespace drevomil
