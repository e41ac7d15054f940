/*
 * Keeps calls in a map sorted by time and arrival, which one thread takes from the front. `At` and
 * `Publish` change what is due under the mutex, then wake that thread.
 */
#include "services/CallbackThread.h"

#include "engine/Log.h"

namespace drevomil {

CallbackThread::CallbackThread(bool lockstep) : lockstep_(lockstep) {}

void CallbackThread::Stop() {
  std::unique_lock lock(mutex_);
  stopped_ = true;
  if (!thread_.joinable()) return;
  thread_.request_stop();
  // The thread needs the mutex to finish its call, so joining with it held would never end.
  lock.unlock();
  thread_.join();
}

void CallbackThread::At(double realTime, std::function<void()> call) {
  {
    const std::scoped_lock lock(mutex_);
    if (stopped_) return;
    calls_.emplace(std::pair(realTime, arrivals_++), std::move(call));
    // Only a service that is used has a thread.
    if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
  }
  changed_.notify_all();
}

double CallbackThread::Now() const {
  const std::scoped_lock lock(mutex_);
  return now_;
}

void CallbackThread::Publish(double realTime) {
  {
    const std::scoped_lock lock(mutex_);
    now_ = realTime;
    // After three arrivals, calls 0 to 2 are released; in lockstep, one that they make gets number
    // 3 and waits for the next `Publish`.
    released_ = arrivals_;
  }
  changed_.notify_all();
  if (lockstep_) Settle();
}

void CallbackThread::Settle() {
  std::unique_lock lock(mutex_);
  // A call leaves the map before it runs, so an empty map alone does not mean it has finished.
  changed_.wait(lock, thread_.get_stop_token(), [this] { return !running_ && !HasDue(); });
}

void CallbackThread::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return HasDue(); })) {
    std::function<void()> call = std::move(calls_.begin()->second);
    calls_.erase(calls_.begin());
    running_ = true;
    // Unlocked, because the call may itself use `At` or `Now`, which take the mutex.
    lock.unlock();
    Log::Guard("service callback", call);
    lock.lock();
    running_ = false;
    changed_.notify_all();
  }
}

}  // namespace drevomil
