/*
 * Runs a real engine around each test. The log is redirected before the first launch and given
 * back after the engine has quit, so errors from starting and stopping count as well. A relaunch
 * goes through the same steps on the same folders, while the log lines, untaken errors and
 * template count carry over.
 */
#include "support/engine/EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/assets/Prefab.h"

namespace drevomil {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "drevomil-XXXXXX") {
  // `mkdtemp` writes the unique name over the six X's in place, so `path_` then holds the real
  // folder.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // With an error code the call reports a failed removal without a filesystem exception, which
  // must not leave a destructor.
  fs::remove_all(path_, ignored);
}

void TemporaryFolder::Write(std::string_view name, std::string_view text) const {
  const fs::path file = fs::path(path_) / name;
  fs::create_directories(file.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // when the method returns.
  std::ofstream(file, std::ios::binary) << text;
}

void TemporaryFolder::Remove(std::string_view name) const { fs::remove(fs::path(path_) / name); }

void EngineTest::SetUp() {
  Log::Redirect([this](Log::Level level, std::string_view text) {
    const std::scoped_lock lock(logMutex_);
    lines_.emplace_back(text);
    if (level == Log::Level::Error) errors_.emplace_back(text);
  });
  Launch();
}

void EngineTest::TearDown() {
  Quit();
  // The handler holds `this`, so it has to go before the fixture does.
  Log::Redirect(nullptr);
  constexpr std::size_t kErrorsShown = 10;
  const std::vector<std::string> errors = TakeErrors();
  for (std::size_t i = 0; i < std::min(errors.size(), kErrorsShown); ++i) {
    ADD_FAILURE() << "Unexpected error in the log: " << errors[i];
  }
}

void EngineTest::Launch() {
  using namespace std::chrono_literals;
  EngineOptions options{.dataDir = dataFolder.Path(), .seed = 1, .threads = 2};
  // The test's folder goes to the front of the roots, so that its files hide shipped ones of the
  // same name.
  options.contentRoots.insert(options.contentRoots.begin(), content_.Path());
  Configure(options);
  engine = std::make_unique<Engine>(std::move(options));
  Calendar::Set(std::chrono::local_days(2025y / 3 / 10) + 12h);
  OnLaunch();
}

void EngineTest::Relaunch() {
  Quit();
  Launch();
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step(kFrameSeconds);
}

void EngineTest::Advance(float seconds) { Step(RoundToInt(seconds / kFrameSeconds)); }

// The condition is checked before the first step and again after the last. For 0.5 seconds that is
// up to 30 frames and 31 checks.
bool EngineTest::AdvanceUntil(const std::function<bool()>& condition, float seconds) {
  for (int frames = RoundToInt(seconds / kFrameSeconds); !condition(); --frames) {
    if (frames == 0) return false;
    Step();
  }
  return true;
}

Ref<SceneObject> EngineTest::Build(std::string_view json, Ref<SceneObject> parent) {
  // The count gives each call a path of its own, Built1, Built2 and so on, so a template is never
  // written over an earlier one.
  const std::string path = fmt::format("Built{}", ++builtCount_);
  WriteContent(path + ".json", json);
  return Instantiate(Prefab::Load(path), parent);
}

std::vector<std::string> EngineTest::TakeErrors() {
  const std::scoped_lock lock(logMutex_);
  return std::exchange(errors_, {});
}

void EngineTest::ExpectError(std::string_view text) {
  const std::scoped_lock lock(logMutex_);
  const auto taken =
      std::erase_if(errors_, [&](const std::string& error) { return error.find(text) != error.npos; });
  EXPECT_GT(taken, 0u) << "No logged error contains: " << text;
}

bool EngineTest::WasLogged(std::string_view text) {
  const std::scoped_lock lock(logMutex_);
  return std::ranges::any_of(lines_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace drevomil
