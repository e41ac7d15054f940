/// The game's advert entry points: every rewarded video goes through `PlayRewardVideo`, and the menu hub
/// asks `CheckInterstitialAdCanPlay` after a battle before `PlayInterstitialAd`. Both pause the game and the
/// music around the advert, show the loading mask, and report analytics; their outcomes reach the caller
/// on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/PerRun.h"
#include "platform/AdEvents.h"

namespace drevomil {

struct InterstitialClock {
  /// Seconds of real time when the last interstitial began.
  float lastInsterstitialTime = 0;
};
inline constexpr PerRun<InterstitialClock> interstitialClock;

namespace GameHelper {

using RewardCallback = std::function<void(std::optional<AdPlacement>)>;
using EndCallback = std::function<void()>;
using FailCallback = std::function<void(std::optional<AdError>)>;

/// Plays a rewarded video for the placement `tag`. `end` runs when the video closes, `reward` when its
/// reward is earned (after `end`, and once, even when the reward comes after the close), `fail` when it
/// cannot be shown or none could be found. Without network none of them runs; on a skip only a reward that
/// was earned before it. Any may be empty.
void PlayRewardVideo(RewardCallback reward, EndCallback end, FailCallback fail, std::string_view tag,
                     int mapId);
void OnVideoPlaySucceed();
/// The music at the player's volume again, after an advert silenced it.
void MusicBack();
/// The menu hub's loading mask.
void ShowLoading(bool show);
/// The scene number of a placement tag; none for a tag without one.
std::optional<std::string_view> GetPositionScene(std::string_view tag);
bool IsConnectingNetwork();

bool CheckInterstitialAdCanPlay();
/// Shows an interstitial when they are on and one is ready. `listener` runs once in every case: at once,
/// when the interstitial closes, or when it fails to show.
void PlayInterstitialAd(std::function<void()> listener, std::string_view tag, int level);

}  // namespace GameHelper
}  // namespace drevomil
