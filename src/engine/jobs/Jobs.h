/// Spreads work over the machine's cores. Jobs are scheduled and completed on the main thread; what they
/// run may touch only data that nothing else uses until they are complete.
///
///     JobHandle aim = Jobs->ScheduleFor(count, 32, [&](int i) { rays[i] = ...; });
///     JobHandle cast = Jobs->ScheduleFor(count, 32, [&](int i) { hits[i] = ...; }, aim);
///     cast.Complete();
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/PerRun.h"

namespace drevomil {

struct Job;
class JobQueue;

/// A scheduled job. A default handle stands for one that is complete.
class JobHandle {
 public:
  JobHandle() = default;

  /// Returns once the job and those that it follows have run, working on them meanwhile. Throws what the
  /// first of them to fail threw. The handle is a default one afterwards.
  void Complete();
  /// Whether the job has run, so that `Complete` would not wait.
  bool IsCompleted() const;

 private:
  friend class JobPool;
  explicit JobHandle(std::shared_ptr<Job> job) : job_(std::move(job)) {}

  std::shared_ptr<Job> job_;
};

/// A job starts once the one given as `after` has run, and is skipped if that one failed. With a single
/// thread it runs only when it is completed.
class JobPool {
 public:
  /// With the threads of the engine's options.
  JobPool();
  /// `threads` includes the main one; 0 suits the machine.
  explicit JobPool(int threads);
  /// Runs the jobs that are left.
  ~JobPool();

  int ThreadCount() const { return threadCount_; }

  [[nodiscard]] JobHandle Schedule(std::function<void()> work, const JobHandle& after = {});
  /// Cuts [0, count) into ranges of `batchSize`, and calls `work` for each, in any order and in parallel.
  [[nodiscard]] JobHandle ScheduleRanges(int count, int batchSize,
                                         std::function<void(int begin, int end)> work,
                                         const JobHandle& after = {});
  /// Likewise, calling `work(index)` for each index.
  template <class Work>
  [[nodiscard]] JobHandle ScheduleFor(int count, int batchSize, Work work, const JobHandle& after = {}) {
    auto range = [work = std::move(work)](int begin, int end) {
      for (int index = begin; index < end; ++index) work(index);
    };
    return ScheduleRanges(count, batchSize, std::move(range), after);
  }

 private:
  int threadCount_;
  std::unique_ptr<JobQueue> queue_;
};

inline constexpr PerRun<JobPool> Jobs;

}  // namespace drevomil
