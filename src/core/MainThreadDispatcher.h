/// The queue through which any thread hands work to the main one.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace drevomil {

/// Runs the posted actions once a frame. Without this component they pile up; of several, the first serves.
class MainThreadDispatcher : public Component {
 public:
  /// Makes the component where the scene has none.
  static Ref<MainThreadDispatcher> Instance();
  /// From any thread. Actions run in order of arrival, and one that is posted by another in the next frame.
  static void AddTask(std::function<void()> action);

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace drevomil
