/*
 * Stands in for real adverts with panels made from prefabs, which survive scene loads. A video
 * starts a countdown routine on its own canvas, and either of its two closing buttons ends in one
 * shared path that destroys the panel and reports the viewer's choice. The banner is a separate
 * object, replaced whenever it is shown again.
 */
#include "services/WidgetAdvertScreen.h"

#include <cmath>
#include <memory>

#include "engine/Application.h"
#include "engine/assets/Prefab.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"

namespace drevomil {
namespace {

/// Counts the placeholder down in real time, so that it runs while the game stands still.
/// Once it is done, the close button takes the skip button's place.
Routine CountDown(Ref<Text> countdown, Ref<SceneObject> skip, Ref<SceneObject> close, float seconds) {
  // A count of 2.5 seconds shows 3, 2 and 1, and the last wait is only the half second left.
  for (float left = seconds; left > 0; left -= 1) {
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    co_await WaitRealSeconds(std::min(1.f, left));
  }
  countdown->SetText("已看完");
  skip->SetActive(false);
  close->SetActive(true);
}

}  // namespace

void WidgetAdvertScreen::PlayVideo(AdvertKind kind, float seconds, std::function<void(ViewerChoice)> finished,
                                   std::function<void()> clicked) {
  if (video_) Destroy(video_);
  const Ref<SceneObject> video = Instantiate(Prefab::Load(kVideoTemplate));
  video->SurviveSceneLoads();
  video_ = video;
  video->Find("Frame/Kind")
      ->GetComponent<Text>()
      ->SetText(kind == AdvertKind::Rewarded ? "激励视频" : "插屏广告");
  const Ref<SceneObject> skip = video->Find("Frame/Skip");
  const Ref<SceneObject> close = video->Find("Frame/Close");
  const Ref<Component> host = video->GetComponent<Canvas>();
  host->StartRoutine(
      CountDown(video->Find("Frame/Screen/Countdown")->GetComponent<Text>(), skip, close, seconds));

  // The handlers of both buttons share this one function. Whichever runs first empties it, so
  // `finished` is called at most once.
  auto once = std::make_shared<std::function<void(ViewerChoice)>>(std::move(finished));
  const auto leave = [this, video, once](ViewerChoice choice) {
    // Cleared before `done` runs, so that `done` can start another video. The comparison keeps a
    // newer placeholder from being forgotten.
    if (video_ == video) video_ = nullptr;
    Destroy(video);
    if (auto done = std::exchange(*once, nullptr)) done(choice);
  };
  skip->GetComponent<Button>()->onClick.Add(video, [leave] { leave(ViewerChoice::Skipped); });
  close->GetComponent<Button>()->onClick.Add(video, [leave] { leave(ViewerChoice::Watched); });
  video->Find("Frame/Screen")->GetComponent<Button>()->onClick.Add(video, [clicked] {
    if (clicked) clicked();
  });
}

void WidgetAdvertScreen::ShowBanner(BannerRect rect, std::function<void()> closed) {
  HideBanner();
  banner_ = Instantiate(Prefab::Load(kBannerTemplate));
  banner_->SurviveSceneLoads();
  // The rectangle is in pixels from the top left; anchors are fractions of the screen from the bottom left.
  const Vector2 screen(Screen::Size());
  // On a 1000 by 2000 screen, a rectangle at (0, 1800) of size 1000 by 200 gives anchors (0, 0)
  // and (1, 0.1).
  const Vector2 min(rect.x / screen.x, 1 - (rect.y + rect.height) / screen.y);
  const Vector2 max((rect.x + rect.width) / screen.x, 1 - rect.y / screen.y);
  Widget& strip = Widget::Of(*banner_->Find("Strip"));
  strip.SetAnchors(min, max);
  strip.SetSizeDelta({0, 0});
  strip.SetAnchoredPosition({0, 0});
  banner_->Find("Strip/Close")->GetComponent<Button>()->onClick.Add(banner_, [closed] {
    if (closed) closed();
  });
}

void WidgetAdvertScreen::HideBanner() {
  if (banner_) Destroy(banner_);
  banner_ = nullptr;
}

}  // namespace drevomil
