/// A thread of its own that makes timed calls, the way an outside service calls back.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace drevomil {

/// Runs each call on its own thread once the engine's real time, as published by the main thread once a
/// frame, has reached the call's time. Calls run one at a time, in order of time and then of arrival.
class CallbackThread {
 public:
  /// In lockstep, calls run only within `Publish`, which returns when every call that is due has run: a
  /// call made during a frame waits for the next one, even when it is due at once. So every frame sees the
  /// same calls behind it, which suits tests; the game lets the thread run free.
  explicit CallbackThread(bool lockstep);
  /// The thread starts with the first call.
  ~CallbackThread() { Stop(); }
  CallbackThread(const CallbackThread&) = delete;
  CallbackThread& operator=(const CallbackThread&) = delete;

  /// Waits for the call under way, and drops the rest. Calls that come after that never run.
  void Stop();
  /// From any thread, the calls themselves included. `realTime` is in seconds of the engine's real time.
  void At(double realTime, std::function<void()> call);
  /// The time that the last frame published.
  double Now() const;
  void Publish(double realTime);
  /// Waits until no call that is due is waiting or running. Not from a call.
  void Settle();

 private:
  bool HasDue() const {
    if (calls_.empty()) return false;
    const auto [time, arrival] = calls_.begin()->first;
    return time <= now_ && (!lockstep_ || arrival < released_);
  }
  void Run(std::stop_token stop);

  bool lockstep_;
  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::map<std::pair<double, std::uint64_t>, std::function<void()>> calls_;
  std::uint64_t arrivals_ = 0;
  /// In lockstep, the calls that arrived before the last `Publish`.
  std::uint64_t released_ = 0;
  double now_ = 0;
  bool running_ = false;
  bool stopped_ = false;
  std::jthread thread_;
};

}  // namespace drevomil
