/*
 * Answers the lower tiers' questions from the running singletons at the moment of each call, so no
 * answer is cached. Login requests gather in one list, which is emptied at once when the shell is
 * already logged in, and otherwise by a routine that looks at the login flag every frame. The
 * requester and the routine share that list, and only one such routine runs for it at a time.
 */
#include "app/GamePorts.h"

#include "battle/Agent.h"
#include "battle/BattleManager.h"
#include "battle/GameWorld.h"
#include "core/GameHelper.h"
#include "data/StaticDatas.h"
#include "engine/Log.h"
#include "platform/GameHelperAdverts.h"
#include "platform/GameLauncher.h"
#include "platform/GameLoader.h"
#include "profile/UserData.h"
#include "services/AntiAddiction.h"
#include "ui/hub/GameMenu.h"

namespace drevomil {
namespace {

// The list is swapped out before the first answer runs, so an answer that asks for a login again
// adds to a fresh list and not to the one being walked.
void Answer(ShellStartup::Waiting& waiting) {
  GameLauncher::Instance().isLogining = false;
  for (const std::function<void()>& answer : std::exchange(waiting.answers, {})) answer();
}

// The pointer is taken by value so that the suspended routine keeps the list alive.
Routine WaitForLogin(std::shared_ptr<ShellStartup::Waiting> waiting) {
  while (!GameLauncher::Instance().isLogined) co_await EndOfFrame();
  Answer(*waiting);
}

/// The hub runs the login's wait; before there is one, the loader does.
Ref<Component> LoginHost() {
  if (Ref<GameMenu> menu = GameMenu::Instance()) return menu;
  return GameLoader::Instance();
}

}  // namespace

bool GameCorePort::IsWorldSuspended() const {
  const Ref<GameWorld> world = GameWorld::Instance();
  return world && world->IsSuspended;
}

bool GameCorePort::IsVoiceEnabled() const { return UserData->EnableVoice; }

bool GameCorePort::AreNamedSoundsEnabled() const { return BattleManager::Current().IsEnableSounds; }

Ref<Component> GameCorePort::DelayHost() { return GameLoader::Instance(); }

int GameCorePort::TargetFrameRate() const { return StaticDatas->targetFrameRate; }

std::optional<Vector3> GameCorePort::HeroPosition() const {
  const Ref<GameWorld> world = GameWorld::Instance();
  if (!world || !world->CurrentPlayer) return std::nullopt;
  return world->CurrentPlayer->Object().Position();
}

void ShellStartup::PreInitSDK() { GameLauncher::Instance().PreInitSDK(); }

void ShellStartup::InitSDK() { GameLauncher::Instance().InitSDK(); }

// The request is queued before the flag is read, so every path that answers goes through the same
// list.
void ShellStartup::Login(std::function<void()> done) {
  GameLauncher& shell = GameLauncher::Instance();
  waiting_->answers.push_back(std::move(done));
  if (shell.isLogined) return Answer(*waiting_);
  if (!shell.isLogining) {
    shell.isLogining = true;
    AntiAddiction->Login(GameHelper::GetDeviceUID(), 0);
    // The service may let the player in during the call itself, and then no routine is needed.
    if (shell.isLogined) return Answer(*waiting_);
  }
  // A wait whose host went with its scene is started again on the new one.
  if (waiting_->wait.IsRunning()) return;
  const Ref<Component> host = LoginHost();
  // The request stays queued, and the next login request tries again to find a host.
  if (!host) return Log::Error("login: there is nothing to wait on");
  waiting_->wait = host->StartRoutine(WaitForLogin(waiting_));
}

void ShellRewardVideos::PlayRewardVideo(std::function<void()> reward, std::function<void()> end,
                                        std::function<void()> fail, std::string_view tag, int mapId) {
  GameHelper::PlayRewardVideo(
      [reward = std::move(reward)](std::optional<AdPlacement>) {
        if (reward) reward();
      },
      std::move(end),
      [fail = std::move(fail)](std::optional<AdError>) {
        if (fail) fail();
      },
      tag, mapId);
}

}  // namespace drevomil
