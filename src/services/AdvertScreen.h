/// How the local advertising service puts its placeholders before the player. The widget toolkit
/// supplies the real one; without it every advert plays out unseen, as if watched to its end.
#pragma once

#include <functional>

#include "services/Adverts.h"

namespace drevomil {

enum class AdvertKind { Rewarded, Interstitial, Banner };

/// How the player left a placeholder video.
enum class ViewerChoice {
  Watched,  ///< Waited for the countdown, then closed it.
  Skipped,  ///< Left before the countdown ran out.
};

/// All on the main thread.
class AdvertScreen {
 public:
  virtual ~AdvertScreen() = default;
  /// Covers the game with a labelled placeholder of a video or interstitial that counts down `seconds` of
  /// real time, and calls `finished` once, when the player leaves it. `clicked` is for a tap on it.
  virtual void PlayVideo(AdvertKind kind, float seconds, std::function<void(ViewerChoice)> finished,
                         std::function<void()> clicked) = 0;
  /// A labelled strip at `rect`; `closed` is for its close button.
  virtual void ShowBanner(BannerRect rect, std::function<void()> closed) = 0;
  virtual void HideBanner() = 0;
};

}  // namespace drevomil
