/*
 * Drives a session with random input that a seed determines. Play() first queues advert outcomes,
 * then repeats a cycle of one weighted action and a short random pause. The outcomes, the choice
 * of action, its coordinates and the pauses all draw from the same dice, so an added or removed
 * draw shifts everything after it.
 */
#include "playtest/Monkey.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetTree.h"
#include "playtest/Sight.h"
#include "services/LocalAdverts.h"
#include "support/engine/Finger.h"

namespace drevomil::playtest {
namespace {

/// Out of 100 actions: taps, then drags; the rest are focus changes.
constexpr int kTapShare = 55;
// With 55 taps and 30 drags, rolls 0 to 54 tap, 55 to 84 drag and 85 to 99 change the focus.
constexpr int kDragShare = 30;
/// Adverts scripted for every this many actions, and a few more.
constexpr int kActionsPerAdvert = 8;
// For 20 actions this gives 20 / 8 + 4 = 6 scripted rounds; short runs still get at least 4.
constexpr int kSpareAdverts = 4;
constexpr int kMostPauseFrames = 20;
constexpr int kMostAwayFrames = 120;

}  // namespace

std::uint64_t Dice::Next() {
  // SplitMix64.
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  // Only the returned copy is mixed. The state itself just moves by an odd constant, so it passes
  // through all 2^64 values before repeating.
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

float Dice::Between(float low, float high) {
  // The top 53 bits fill a double's precision and give a value from 0 to just under 1. Narrowing
  // it to float can round up to 1, so `high` itself can come out.
  const double unit = static_cast<double>(Next() >> 11) * 0x1.0p-53;
  return low + static_cast<float>(unit) * (high - low);
}

void Monkey::Play(int actions) {
  ScriptAdverts(actions / kActionsPerAdvert + kSpareAdverts);
  for (int i = 0; i < actions; ++i) {
    const int roll = dice_.Below(100);
    // The try is inside the loop, so an error ends just this action; the pause below still runs
    // and play goes on.
    try {
      if (roll < kTapShare) {
        TapSomething();
      } else if (roll < kTapShare + kDragShare) {
        Drag();
      } else {
        ChangeFocus();
      }
    } catch (const std::runtime_error& error) {
      // What it aimed at went away under the finger, as it may for a player.
      Log::Info("playtest: {}", error.what());
    }
    session_.Step(dice_.Below(kMostPauseFrames + 1));
  }
}

void Monkey::ScriptAdverts(int count) {
  LocalAdverts& adverts = session_.Adverts();
  std::vector<LoadOutcome> loads;
  for (int i = 0; i < count; ++i) {
    const float video = dice_.Between(0.5f, 3);
    // The five rewarded outcomes are equally likely, and the late reward takes one more draw than
    // the others.
    switch (dice_.Below(5)) {
      case 0:
        adverts.ScriptShow(AdvertKind::Rewarded, AdvertScripts::RewardThenClose(video));
        break;
      case 1:
        adverts.ScriptShow(AdvertKind::Rewarded,
                           AdvertScripts::CloseThenLateReward(video, dice_.Between(0.1f, 2)));
        break;
      case 2:
        adverts.ScriptShow(AdvertKind::Rewarded, AdvertScripts::Skip(video));
        break;
      case 3:
        adverts.ScriptShow(AdvertKind::Rewarded, AdvertScripts::SkipAfterReward(video));
        break;
      default:
        adverts.ScriptShow(AdvertKind::Rewarded, AdvertScripts::ShowFailure());
    }
    adverts.ScriptShow(AdvertKind::Interstitial,
                       dice_.Below(4) == 0 ? AdvertScripts::ShowFailure() : AdvertScripts::Watched(video));
    // One load in four finds no advert, drawn independently of the show outcome scripted in the
    // same round.
    loads.push_back(dice_.Below(4) == 0 ? LoadOutcome::NoFill : LoadOutcome::Fill);
  }
  adverts.ScriptLoads(AdvertKind::Rewarded, loads);
}

Vector2 Monkey::AnyPoint() {
  const Vector2 size(session_.ScreenSize());
  // The far edge is size - 1, the last pixel, so a point does not fall outside the screen.
  return {dice_.Between(0, size.x - 1), dice_.Between(0, size.y - 1)};
}

void Monkey::TapSomething() {
  std::vector<Ref<SceneObject>> pressable;
  if (dice_.Below(2) == 0) {
    // Buttons from all canvases go into one list, so each is equally likely however many its
    // canvas holds.
    for (const Ref<Canvas>& canvas : WidgetTree::Roots()) {
      const std::vector<Ref<SceneObject>> found =
          PressableButtons(Ref<SceneObject>(&canvas->Object()), false);
      pressable.insert(pressable.end(), found.begin(), found.end());
    }
  }
  // This also keeps Below() from being called with 0, which would divide by zero.
  if (pressable.empty()) return session_.finger.TapAt(AnyPoint());
  session_.finger.Tap(pressable[dice_.Below(static_cast<int>(pressable.size()))]);
}

void Monkey::Drag() {
  const Vector2 start = AnyPoint();
  const Vector2 size(session_.ScreenSize());
  // The offset is up to 40% of the screen each way and is not clamped: on a width of 1000, a drag
  // from 900 may end near 1300.
  const Vector2 offset(dice_.Between(-0.4f, 0.4f) * size.x, dice_.Between(-0.4f, 0.4f) * size.y);
  const int frames = 3 + dice_.Below(18);
  session_.finger.Press(start);
  // Counting from 1 makes the first step move already and the last land exactly on start + offset,
  // over 3 to 20 steps.
  for (int i = 1; i <= frames; ++i) {
    session_.finger.MoveTo(start + offset * (static_cast<float>(i) / static_cast<float>(frames)));
  }
  session_.finger.Release();
}

void Monkey::ChangeFocus() {
  session_.SetFocus(false);
  // The added 1 guarantees at least one frame without focus, and 120 at most.
  session_.Step(1 + dice_.Below(kMostAwayFrames));
  session_.SetFocus(true);
}

}  // namespace drevomil::playtest
