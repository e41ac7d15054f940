#include "app/Wiring.h"

#include "app/GamePorts.h"
#include "battle/BattleComponents.h"
#include "battle/tools/BattleToolsComponents.h"
#include "core/CoreComponents.h"
#include "core/MainThreadDispatcher.h"
#include "devtools/DevtoolsComponents.h"
#include "platform/AdAdapter.h"
#include "platform/AdEvents.h"
#include "platform/GameHelperAnalytics.h"
#include "platform/GameLoader.h"
#include "platform/PlatformComponents.h"
#include "platform/PlatformDataPort.h"
#include "profile/ProfileComponents.h"
#include "services/LocalServices.h"
#include "services/WidgetAdvertScreen.h"
#include "ui/UiComponents.h"

namespace drevomil {
namespace {

void LogToBoth(std::string_view name, const AnalyticsPairs& pairs) {
  const std::vector<AnalyticsArg> args = GameHelper::ToAnalyticsArgs(pairs);
  GameHelper::LogEvent(name, args);
}

void LogBehindHeader(std::string_view name, const AnalyticsPairs& pairs) {
  const std::vector<AnalyticsArg> args = GameHelper::ToAnalyticsArgs(pairs);
  GameHelper::QNLogEvent(name, args);
}

}  // namespace

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterProfileComponents(registry);
  RegisterBattleComponents(registry);
  RegisterBattleToolsComponents(registry);
  RegisterPlatformComponents(registry);
  RegisterUiComponents(registry);
  RegisterDevtoolsComponents(registry);
}

void WireServices(const StandInSettings& settings) {
  InstallLocalServices(settings);
  if (auto* adverts = dynamic_cast<LocalAdverts*>(&*Adverts)) {
    adverts->SetScreen(std::make_shared<WidgetAdvertScreen>());
  }
  CorePort.Install<GameCorePort>();
  DataPort.Install<PlatformDataPort>();
  WireMenus({LogToBoth, LogBehindHeader});
  StartupServices.Install<ShellStartup>();
  RewardVideos.Install<ShellRewardVideos>();
}

void StartShell() {
  // Work posted from other threads runs once this exists.
  MainThreadDispatcher::Instance();
  // The loader boots the shell as it wakes, so the tables and the profile are there before any scene.
  const Ref<SceneObject> loader = SceneObject::Create("Loader");
  loader->SurviveSceneLoads();
  loader->AddComponent<GameLoader>();
  // The advert hub and the adapter that drives the advertising service serve every scene of the run.
  const Ref<SceneObject> adverts = SceneObject::Create("Adverts");
  adverts->SurviveSceneLoads();
  adverts->AddComponent<AdEvents>();
  adverts->AddComponent<AdAdapter>();
}

}  // namespace drevomil
