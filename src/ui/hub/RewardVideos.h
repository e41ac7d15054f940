/// The rewarded videos as the menus ask for them. The advert flows provide the player; the menus wrap
/// each request so that its end or failure takes the loading mask away, and a failure tells the player.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Port.h"
#include "engine/scene/Ref.h"

namespace drevomil {

class Component;

class IRewardVideos {
 public:
  virtual ~IRewardVideos() = default;
  /// Outcomes arrive later on the main thread, `end` before `reward`; none at all without a network.
  virtual void PlayRewardVideo(std::function<void()> reward, std::function<void()> end,
                               std::function<void()> fail, std::string_view tag, int mapId) = 0;
};

inline constexpr Port<IRewardVideos> RewardVideos;

/// Plays a video for a menu: the mask goes with every outcome, and a failure shows the video-failed box.
/// `reward` runs only while `owner` lives.
void PlayMenuVideo(Ref<Component> owner, std::string_view tag, int mapId, std::function<void()> reward);

}  // namespace drevomil
