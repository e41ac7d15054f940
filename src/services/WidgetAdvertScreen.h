/// The placeholders of the local adverts, drawn with the game's widgets: a video or interstitial covers
/// the game with a plainly labelled panel that counts down, can be skipped, and is closed once the count
/// is done; a banner is a labelled strip with a close button. Main thread only.
#pragma once

#include "engine/scene/SceneObject.h"
#include "services/AdvertScreen.h"

namespace drevomil {

class WidgetAdvertScreen : public AdvertScreen {
 public:
  static constexpr std::string_view kVideoTemplate = "UI/Adverts/Video";
  static constexpr std::string_view kBannerTemplate = "UI/Adverts/Banner";

  void PlayVideo(AdvertKind kind, float seconds, std::function<void(ViewerChoice)> finished,
                 std::function<void()> clicked) override;
  void ShowBanner(BannerRect rect, std::function<void()> closed) override;
  void HideBanner() override;

  /// The placeholder on screen, or null.
  Ref<SceneObject> Video() const { return video_; }
  Ref<SceneObject> Banner() const { return banner_; }

 private:
  Ref<SceneObject> video_;
  Ref<SceneObject> banner_;
};

}  // namespace drevomil
