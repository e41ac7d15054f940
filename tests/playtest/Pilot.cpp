#include "playtest/Pilot.h"

#include <algorithm>
#include <cmath>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "battle/PropBase.h"
#include "combat/TouchJoystickParent.h"
#include "core/batch/BatchPool.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "playtest/Sight.h"
#include "support/engine/Finger.h"
#include "ui/battle/BattleHUDPanel.h"

namespace drevomil::playtest {
namespace {

/// World units round the hero within which enemies push him away.
constexpr float kDangerRadius = 3;
/// And within which a pick-up draws him.
constexpr float kSeekRadius = 25;
/// How much an enemy one unit away outweighs the call of a pick-up.
constexpr float kFear = 1;
/// A hero that moves less than this in a frame, for so many frames, is held by cover, and goes sideways for a
/// while.
constexpr float kStillDistance = 0.01f;
constexpr int kStillFrames = 30;
constexpr int kSidestepFrames = 45;
/// Frames that the display is given to start the battle.
constexpr int kMostFramesUnstarted = 600;
/// Frames of a running battle in which the hero cannot be steered, or the battle paused to quit it, before
/// the player says so.
constexpr int kMostFramesWithoutStick = 300;
/// The joystick's throw, as a share of the screen's shorter side.
constexpr float kThrow = 0.08f;
/// Degrees a frame by which the idle heading turns.
constexpr float kWanderTurn = 0.6f;

/// Words in the names of the display's pause button and of the pause panel's ways out.
constexpr std::string_view kPauseWords[] = {"Pause"};
constexpr std::string_view kQuitWords[] = {"Quit", "Exit", "Leave", "GiveUp", "Home", "Main"};
constexpr std::string_view kResumeWords[] = {"Continue", "Resume", "Close"};

/// The level-up panel's way back into the battle, and the result panels' plain ways out: no revival, the
/// coins as they are, back to the menu.
constexpr std::string_view kLeaveLevelUp[] = {"Continue"};
constexpr std::string_view kPlainWaysOut[] = {"Decline", "NotDouble", "Back"};

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

void Pilot::Act(const std::string& screen, const Ref<SceneObject>& root, bool quit) {
  if (screen != "battle") LetGo();
  if (screen == "pause") {
    if (const Ref<SceneObject> button =
            PressableLike(root, quit ? std::span<const std::string_view>(kQuitWords) : kResumeWords)) {
      return session_.finger.Tap(button);
    }
    return session_.Step();
  }
  if (screen == "level-up") return TakeCard(root);
  if (screen == "revival" || screen == "report" || screen == "result") return Collect(root);
  if (screen != "battle") return TapFirstPlain(root);

  // The display starts the battle as it opens.
  const Ref<GameWorld> world = GameWorld::Instance();
  if (world && !world->IsBattleStarted) {
    if (++framesUnstarted_ == kMostFramesUnstarted) errors_.Add("the battle shows but does not start");
    return session_.Step();
  }
  if (quit) {
    LetGo();
    const Ref<BattleHUDPanel> display = root->GetComponent<BattleHUDPanel>();
    const Ref<SceneObject> panels[] = {display ? display->BackPanel : nullptr};
    if (const Ref<SceneObject> pause = PressableLike(root, kPauseWords, panels))
      return session_.finger.Tap(pause);
    return session_.Step();
  }
  Steer(root);
}

void Pilot::NewBattle() {
  LetGo();
  framesWithoutStick_ = 0;
  framesUnstarted_ = 0;
  framesWithoutPause_ = 0;
  stillFrames_ = 0;
  sidestepFrames_ = 0;
}

void Pilot::LetGo() {
  if (!holding_) return;
  holding_ = false;
  session_.finger.Release();
}

void Pilot::TakeCard(const Ref<SceneObject>& panel) {
  // A free card says so at its foot; the others ask for a video, or are taken.
  for (const Ref<SceneObject>& choose : FindWidgets("BattleRewardPanel/Cards/Viewport/Content/Choose")) {
    const Ref<SceneObject> card = choose->Parent();
    if (!card) continue;
    if (!CanPress(card)) session_.finger.ScrollTo(card);
    if (CanPress(card)) return session_.finger.Tap(card);
  }
  if (const Ref<SceneObject> back = PressableNamed(panel, kLeaveLevelUp)) return session_.finger.Tap(back);
  session_.Step();
}

void Pilot::Collect(const Ref<SceneObject>& panel) {
  // The plain ways out come a moment after the video's, so wait for them.
  if (const Ref<SceneObject> plain = PressableNamed(panel, kPlainWaysOut)) return session_.finger.Tap(plain);
  session_.Step();
}

void Pilot::TapFirstPlain(const Ref<SceneObject>& root) {
  const std::vector<Ref<SceneObject>> buttons = PressableButtons(root, true);
  if (buttons.empty()) return session_.Step();
  session_.finger.Tap(buttons.front());
}

void Pilot::Steer(const Ref<SceneObject>& display) {
  // The stick may sit on the display or on a canvas of the battle's own.
  Ref<TouchJoystickParent> stick = display->GetComponentInChildren<TouchJoystickParent>();
  if (!stick) stick = Scenes::FindComponent<TouchJoystickParent>();
  const Ref<SceneObject> area = stick ? Ref<SceneObject>(&stick->Object()) : nullptr;
  if (!holding_) {
    const std::optional<Vector2> point = area ? ReachablePoint(area) : std::nullopt;
    if (!point) {
      if (++framesWithoutStick_ == kMostFramesWithoutStick) {
        errors_.Add(area ? "a finger cannot reach the battle's joystick" : "the battle shows no joystick");
      }
      return session_.Step();
    }
    base_ = *point;
    holding_ = true;
    return session_.finger.Press(base_);
  }
  const Vector2 size(session_.ScreenSize());
  const float reach = kThrow * std::min(size.x, size.y);
  Vector3 heading = Heading();
  heading = AroundCover(heading);
  if (glm::length(heading) < 1e-3f) {
    wanderDegrees_ = std::fmod(wanderDegrees_ + kWanderTurn, 360.f);
    const float radians = glm::radians(wanderDegrees_);
    heading = Vector3(std::sin(radians), 0, std::cos(radians));
  }
  session_.finger.MoveTo(base_ + OnScreen(heading) * reach);
}

Vector3 Pilot::Heading() const {
  const Ref<GameWorld> world = GameWorld::Instance();
  if (!world || !world->CurrentPlayer) return Vector3(0);
  const Vector3 hero = Flat(world->CurrentPlayer->Object().Position());
  Vector3 away(0);
  for (const auto& [id, enemy] : world->currentEnemies) {
    if (!enemy || !enemy->Object().IsActiveInHierarchy() || !enemy->IsAliving()) continue;
    const Vector3 off = hero - Flat(enemy->Object().Position());
    const float distance = glm::length(off);
    if (distance > kDangerRadius || distance < 1e-3f) continue;
    // The nearer, the harder it pushes.
    away += off / (distance * distance);
  }
  Vector3 toward(0);
  float nearest = kSeekRadius;
  for (const Ref<PropBase> prop : BatchPool<PropBase>::All()) {
    if (!prop->Object().IsActiveInHierarchy()) continue;
    const Vector3 off = Flat(prop->Object().Position()) - hero;
    const float distance = glm::length(off);
    if (distance < nearest && distance > 1e-3f) {
      nearest = distance;
      toward = off / distance;
    }
  }
  // A pick-up calls him; an enemy close by pushes harder than it.
  return toward + away * kFear;
}

Vector3 Pilot::AroundCover(const Vector3& heading) {
  const Ref<GameWorld> world = GameWorld::Instance();
  if (!world || !world->CurrentPlayer) return heading;
  const Vector3 hero = Flat(world->CurrentPlayer->Object().Position());
  const bool still = glm::length(hero - lastHero_) < kStillDistance;
  lastHero_ = hero;
  stillFrames_ = still ? stillFrames_ + 1 : 0;
  if (stillFrames_ >= kStillFrames) sidestepFrames_ = kSidestepFrames;
  if (sidestepFrames_ == 0) return heading;
  --sidestepFrames_;
  // Something stands in the way: go along it for a while.
  const Vector3 along = glm::length(heading) > 1e-3f ? heading : Vector3(0, 0, 1);
  return Vector3(along.z, 0, -along.x);
}

Vector2 Pilot::OnScreen(const Vector3& heading) const {
  const Vector3 flat = glm::normalize(Flat(heading));
  const Ref<GameWorld> world = GameWorld::Instance();
  const Ref<Camera> camera = world ? world->MainCamera() : nullptr;
  if (camera && world->CurrentPlayer) {
    const Vector3 hero = world->CurrentPlayer->Object().Position();
    const Vector3 from = camera->WorldToScreenPoint(hero);
    const Vector3 to = camera->WorldToScreenPoint(hero + flat * 2.f);
    const Vector2 along(to.x - from.x, to.y - from.y);
    if (glm::length(along) > 1e-3f) return glm::normalize(along);
  }
  return {flat.x, flat.z};
}

}  // namespace drevomil::playtest
