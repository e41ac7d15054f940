/// What the lower tiers ask of the game as a whole, answered by the running menu hub, the battle driver and
/// the application shell. Outside a battle the battle's questions get their "no battle" answers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CorePort.h"
#include "engine/scene/Routine.h"
#include "ui/hub/ComplianceFlow.h"
#include "ui/hub/RewardVideos.h"

namespace drevomil {

class GameCorePort : public ICorePort {
 public:
  bool IsWorldSuspended() const override;
  bool IsVoiceEnabled() const override;
  bool AreNamedSoundsEnabled() const override;
  Ref<Component> DelayHost() override;
  int TargetFrameRate() const override;
  std::optional<Vector3> HeroPosition() const override;
};

/// The shell's start of the outside services, and its login with the real-name service. The login waits
/// on the hub, frame by frame, for the service to let the player in; every request made meanwhile is
/// answered when it does.
class ShellStartup : public IStartupServices {
 public:
  void PreInitSDK() override;
  void InitSDK() override;
  void Login(std::function<void()> done) override;

  struct Waiting {
    std::vector<std::function<void()>> answers;
    RoutineHandle wait;
  };

 private:
  std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
};

/// The menus' rewarded videos, played through the game's advert entry point.
class ShellRewardVideos : public IRewardVideos {
 public:
  void PlayRewardVideo(std::function<void()> reward, std::function<void()> end, std::function<void()> fail,
                       std::string_view tag, int mapId) override;
};

}  // namespace drevomil
