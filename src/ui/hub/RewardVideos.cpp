#include "ui/hub/RewardVideos.h"

#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "engine/scene/Component.h"
#include "ui/hub/MessageBoxModel.h"

namespace drevomil {

namespace {

void HideLoading() { EventDispatcher::TriggerEvent(Texts::EventShowLoading, false); }

}  // namespace

void PlayMenuVideo(Ref<Component> owner, std::string_view tag, int mapId, std::function<void()> reward) {
  RewardVideos->PlayRewardVideo(
      [owner, reward = std::move(reward)] {
        HideLoading();
        // A reward that comes after its panel is gone has nothing left to grant.
        if (owner) reward();
      },
      HideLoading,
      [] {
        HideLoading();
        MessageBoxModel model;
        model.Content = Texts::String_VideoFailedContent();
        EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, model);
      },
      tag, mapId);
}

}  // namespace drevomil
