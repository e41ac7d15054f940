/*
 * Turns the engine's callbacks on one scene component into calls on the application shell. Waking
 * fills a per-run slot with the component, boots the shell and then makes the remaining prefabs;
 * starting triggers the shell's first run. Pausing also stops or resumes the anti-addiction
 * service, and destruction shuts the shell down.
 */
#include "platform/GameLoader.h"

#include "data/StaticDatas.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/window/Input.h"
#include "platform/GameLauncher.h"
#include "services/AntiAddiction.h"

namespace drevomil {
namespace {

constexpr PerRun<Ref<GameLoader>> instance;

void InstantiateAll(const std::vector<Prefab>& prefabs) {
  for (const Prefab& prefab : prefabs) {
    // An empty entry is skipped, so a list may have gaps.
    if (prefab) Instantiate(prefab);
  }
}

}  // namespace

void GameLoader::Describe(Schema& schema) {
  schema.Field("InitObjects", &GameLoader::InitObjects)
      .Field("delayObjects", &GameLoader::delayObjects)
      .Field("debugObjects", &GameLoader::debugObjects)
      .Field("menuSceneObject", &GameLoader::menuSceneObject);
}

Ref<GameLoader> GameLoader::Instance() { return *instance; }

void GameLoader::Awake() {
  *instance = this;
  // The slot is filled before this call, so code that runs during the boot can already find the
  // loader.
  GameLauncher::Instance().Boot(InitObjects);
  InstantiateAll(delayObjects);
  if (StaticDatas->LoadDebugObjects) InstantiateAll(debugObjects);
  Input::SetMultiTouchEnabled(false);
}

void GameLoader::Start() { GameLauncher::Instance().FirstRun(); }

void GameLoader::Update() { GameTime += Time::RealDelta(); }

void GameLoader::OnApplicationPause(bool paused) {
  GameLauncher::Instance().OnAppPause(paused);
  if (!AntiAddiction.IsWired()) return;
  if (paused) {
    AntiAddiction->Stop();
  } else {
    AntiAddiction->Resume();
  }
}

void GameLoader::OnApplicationFocus(bool focused) { GameLauncher::Instance().OnAppFocus(focused); }

// The shell logs how long the application ran.
void GameLoader::OnApplicationQuit() { GameLauncher::Instance().OnAppQuit(); }

void GameLoader::OnDestroy() {
  GameLauncher::Instance().Shutdown();
  // Another loader may have taken the slot by now, and clearing it then would lose that one.
  if (instance->Get() == this) *instance = nullptr;
}

}  // namespace drevomil
