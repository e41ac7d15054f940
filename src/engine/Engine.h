/// One run of the game: owns its scenes and all per-run state, and steps its frames. There is one engine
/// at a time. Game code seldom needs it, and uses instead:
///
///   scene/    Component, SceneObject, Ref, Routine, Tween, Event, ObjectPool, Scenes, LayerTable
///   assets/   Resources, Prefab, Schema, ComponentRegistry, JsonNode
///   math/     Math, Shapes, Color, Curve, Random
///   and PerRun, Time, Calendar, Application and Log, beside this file.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/math/Math.h"

namespace drevomil {

struct EngineOptions {
  /// Folders searched for resources, in order.
  std::vector<std::string> contentRoots = ShippedContentRoots();
  std::string dataDir;
  ComponentRegistry components;
  Vector2Int screenSize{540, 960};
  std::uint64_t seed = 0;
  /// Threads that run jobs, the main one included. 0 suits the machine.
  int threads = 0;

  /// The folders beside the program: authored content, and what the build made from it.
  static std::vector<std::string> ShippedContentRoots();
};

/// Where the engine's modules take part in a frame, in order.
enum class FramePhase {
  Input,       ///< Window events are read.
  Pointers,    ///< Widgets hear of them.
  Simulation,  ///< Once a physics step, after `FixedUpdate`.
  Animation,   ///< After `Update`, routines and tweens.
  Effects,     ///< After `LateUpdate`.
  Layout,
  Draw,
  Count
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  /// Tells the components that the application quits, then destroys everything.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();

  /// Runs one frame, which took `realSeconds`; less than 0 counts as 0.
  void Step(float realSeconds);
  /// Calls `hook` in that phase of every frame from now on.
  void AddHook(FramePhase phase, std::function<void()> hook);

  /// Each tells the components when the value changes.
  void SetFocus(bool focused);
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  void SetScreenSize(Vector2Int size) { options_.screenSize = size; }

  void RequestQuit(int exitCode);
  bool QuitRequested() const { return quitRequested_; }
  int ExitCode() const { return exitCode_; }
  bool IsShuttingDown() const { return shuttingDown_; }

  /// Sets how per-run state is released; see `PerRun`.
  void AddRelease(void (*release)()) { releases_.push_back(release); }
  const EngineOptions& Options() const { return options_; }

 private:
  void AdvanceClock(float realSeconds);
  void StepPhysics();
  void RunHooks(FramePhase phase);

  EngineOptions options_;
  std::array<std::deque<std::function<void()>>, static_cast<int>(FramePhase::Count)> hooks_;
  std::vector<void (*)()> releases_;
  double unsimulatedSeconds_ = 0;
  int exitCode_ = 0;
  bool focused_ = true;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool shuttingDown_ = false;
};

/// Makes the engine's own components known to content.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace drevomil
