/// The component of the first scene that starts the game. It boots the application shell, makes the
/// scene's start-up objects, and is the one component that hears the application's pause, focus and quit,
/// which it hands to the shell.
#pragma once

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"

namespace drevomil {

class GameLoader : public Component {
 public:
  static void Describe(Schema& schema);
  /// The loader of the current first scene; null before one wakes.
  static Ref<GameLoader> Instance();

  /// Made by the shell's start-up, once a run.
  std::vector<Prefab> InitObjects;
  /// Made after the shell's start-up, each time a loader wakes.
  std::vector<Prefab> delayObjects;
  /// Made after those only with the tuning value `LoadDebugObjects`.
  std::vector<Prefab> debugObjects;
  /// The menu's backdrop, which the menu hides during a battle.
  Ref<SceneObject> menuSceneObject;
  /// Seconds of real time since this loader woke.
  float GameTime = 0;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
};

}  // namespace drevomil
