/// The scripted player in a battle: once the display has started the battle, it steers the hero with the
/// floating joystick away from the nearest enemies and toward pick-ups, takes the first level-up card
/// that is free, opens chests, declines the revival and takes the report's plain coins. Asked to quit, it
/// leaves through the pause panel.
#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "playtest/Session.h"

namespace drevomil::playtest {

class Pilot {
 public:
  Pilot(Session& session, ErrorLog& errors) : session_(session), errors_(errors) {}

  /// Forgets what it knew of the last battle.
  void NewBattle();
  /// Acts once on a battle screen: "battle", "level-up", "chest", "pause", or one of the result panel's,
  /// "revival", "report" or "result".
  void Act(const std::string& screen, const Ref<SceneObject>& root, bool quit);
  /// Lifts the finger off the joystick.
  void LetGo();

 private:
  void Steer(const Ref<SceneObject>& display);
  /// Where the hero should go, on the ground; zero for nowhere in particular.
  Vector3 Heading() const;
  /// The heading, or a way round the cover that holds the hero.
  Vector3 AroundCover(const Vector3& heading);
  /// The heading as a direction on the screen.
  Vector2 OnScreen(const Vector3& heading) const;
  void TapFirstPlain(const Ref<SceneObject>& root);
  void TakeCard(const Ref<SceneObject>& panel);
  void Collect(const Ref<SceneObject>& panel);

  Session& session_;
  ErrorLog& errors_;
  bool holding_ = false;
  /// Frames of this battle in which no joystick could be reached; said once.
  int framesWithoutStick_ = 0;
  /// Frames in which the battle has shown without starting; said once.
  int framesUnstarted_ = 0;
  /// Frames in which it meant to quit and found no pause button; said once.
  int framesWithoutPause_ = 0;
  Vector2 base_{0};
  /// Turns slowly when nothing calls the hero anywhere, so that he keeps moving and gathering.
  float wanderDegrees_ = 0;
  Vector3 lastHero_{0};
  int stillFrames_ = 0;
  int sidestepFrames_ = 0;
};

}  // namespace drevomil::playtest
