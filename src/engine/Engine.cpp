/*
 * Keeps the one current engine and drives its frames. Step advances the clock, runs the input
 * hooks, catches physics up in fixed steps, then updates, late updates and draws, with the
 * modules' hooks called in between. Per-run state registers releases along the way, and the
 * destructor runs them once the scenes are gone.
 */
#include "engine/Engine.h"

#include <filesystem>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Tween.h"

namespace drevomil {
namespace {

Engine* current = nullptr;

}  // namespace

std::vector<std::string> EngineOptions::ShippedContentRoots() {
  // On Linux this link leads to the running program, so the folders are found from any working
  // directory.
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return {folder / "content", folder / "generated"};
}

void AtEndOfRun(void (*release)()) { Engine::Current().AddRelease(release); }

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (current) throw std::logic_error("an engine is running already");
  current = this;
  RegisterEngineComponents(options_.components);
}

Engine::~Engine() {
  // Components hear of the quit while their scenes still stand and IsShuttingDown is still false.
  dispatcher->NotifyQuit();
  shuttingDown_ = true;
  sceneGraph->DestroyEverything();
  for (auto& hooks : hooks_) hooks.clear();
  // A release may bring other state back to life, which is then released in its turn.
  while (!releases_.empty()) {
    // The newest goes first, and leaves the list before it is called, since the call may add
    // another at the end.
    const auto release = releases_.back();
    releases_.pop_back();
    release();
  }
  // Cleared last, because a release that registers another needs Engine::Current.
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

void Engine::Step(float realSeconds) {
  AdvanceClock(realSeconds);
  RunHooks(FramePhase::Input);
  RunHooks(FramePhase::Pointers);
  StepPhysics();

  dispatcher->Start();
  dispatcher->Update();
  routineScheduler->ResumeTimed();
  AdvanceTweens();
  RunHooks(FramePhase::Animation);

  dispatcher->LateUpdate();
  RunHooks(FramePhase::Effects);
  RunHooks(FramePhase::Layout);
  RunHooks(FramePhase::Draw);

  routineScheduler->ResumeAtEndOfFrame();
  sceneGraph->EndFrame();
}

void Engine::AdvanceClock(float realSeconds) {
  // A clock that stepped back, or gave nonsense, must not turn time back.
  realSeconds = std::max(0.f, realSeconds);
  Time::Clock& clock = *Time::clock;
  ++clock.frame;
  clock.realDelta = realSeconds;
  clock.real += realSeconds;
  // Only game time is capped; real time keeps the whole frame. The scale comes after the cap, so
  // at scale 2 a frame can reach twice `kLongestFrame`.
  clock.delta = std::min(realSeconds, Time::kLongestFrame) * clock.scale;
  clock.scaled += clock.delta;
}

void Engine::StepPhysics() {
  // FixedUpdate must see the fixed step as its delta, so the frame's own is set aside and put back
  // afterwards.
  const float frameDelta = std::exchange(Time::clock->delta, Time::kFixedStep);
  unsimulatedSeconds_ += frameDelta;
  // What is left over waits for later frames: with a step of 0.02, a frame of 0.05 runs two steps
  // and keeps 0.01.
  for (; Time::HasReached(unsimulatedSeconds_, Time::kFixedStep); unsimulatedSeconds_ -= Time::kFixedStep) {
    dispatcher->FixedUpdate();
    RunHooks(FramePhase::Simulation);
    routineScheduler->ResumeAfterPhysicsStep();
  }
  Time::clock->delta = frameDelta;
}

void Engine::AddHook(FramePhase phase, std::function<void()> hook) {
  hooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

void Engine::RunHooks(FramePhase phase) {
  const auto& hooks = hooks_[static_cast<int>(phase)];
  // By index, since a hook may add another.
  for (std::size_t i = 0; i < hooks.size(); ++i) Log::Guard("frame", hooks[i]);
}

void Engine::SetFocus(bool focused) {
  // The new value is stored before components are told, and setting the same value again tells
  // nobody.
  if (std::exchange(focused_, focused) != focused) dispatcher->NotifyFocus(focused);
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) dispatcher->NotifyPause(paused);
}

void Engine::RequestQuit(int exitCode) {
  quitRequested_ = true;
  // The first failing code stays, whether a plain quit came before or comes after it.
  if (exitCode_ == 0) exitCode_ = exitCode;
}

}  // namespace drevomil
