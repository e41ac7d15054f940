/// Writing the whole profile and flushing it to disk, as the game does on every loss of focus, and reading it
/// back as a start-up does.
#include <benchmark/benchmark.h>

#include "data/GameDataManager.h"
#include "engine/Engine.h"
#include "profile/QuestsManager.h"
#include "profile/UserData.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

/// A profile that has played: every quest under way, statistics on a hundred actors, every unlock.
struct PlayedProfile {
  PlayedProfile() : engine(EngineOptions{.dataDir = folder.Path(), .seed = 1, .threads = 1}) {
    CorePort.Connect(corePort);
    DataPort.Connect(dataPort);
    ProfilePort.Connect(profilePort);
    GameDataManager->SuperGame = true;
    GameDataManager->InitDatas();
    QuestsManager->Init();
    for (int id = 0; id < 100; ++id) QuestsManager->OnQuestEvent(CompleteType::TotalKill, id, 3, true);
    UserData->SaveUserData();
  }

  TemporaryFolder folder;
  Engine engine;
  FakeCorePort corePort;
  QuietDataPort dataPort;
  RecordingProfilePort profilePort;
};

void ProfileSave(benchmark::State& state) {
  PlayedProfile played;
  for (auto _ : state) {
    ++UserData->Coin;
    UserData->SaveUserData();
  }
}
BENCHMARK(ProfileSave)->Unit(benchmark::kMillisecond);

void ProfileLoad(benchmark::State& state) {
  PlayedProfile played;
  for (auto _ : state) UserData->LoadUserData();
}
BENCHMARK(ProfileLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drevomil
