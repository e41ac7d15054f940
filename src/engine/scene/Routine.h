/// Routines: functions of a component that wait and go on in later frames.
///
///     Routine Door::OpenSlowly() {
///       co_await WaitSeconds(delay);
///       co_await Creak();  // Another routine, run to its end.
///     }
///     StartRoutine(OpenSlowly());
///
/// Take arguments by value, and never make a capturing lambda a routine: neither a reference nor the
/// captures outlive the first wait. Do not make temporaries that own memory in a `co_await` expression,
/// other than the awaited routine: GCC 12 frees some of them twice.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace drevomil {

struct RunningRoutine;

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<RunningRoutine>& routine) : routine_(routine) {}

  bool IsRunning() const;
  /// A routine that stops itself goes on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> routine_;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
  };
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const;
  /// Passes on the exception that ended the routine, if any.
  void await_resume() const;

 private:
  friend class RoutineScheduler;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// What a routine awaits; made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { ScaledTime, RealTime, PhysicsStep, EndOfFrame };

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

  Kind kind;
  float seconds = 0;
};

/// A timed wait ends after `Update`, in a later frame at the earliest.
inline Wait WaitSeconds(float seconds) { return {Wait::Kind::ScaledTime, seconds}; }
inline Wait WaitRealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return WaitRealSeconds(0); }
inline Wait WaitPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// Ends after drawing, at any time scale. Begun there, it ends in the next frame.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Tests now, and then once a frame.
template <class Condition>
requires std::is_trivially_copyable_v<Condition> Routine WaitUntil(Condition condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace drevomil
