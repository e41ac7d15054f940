/// The inside of the job pool: the jobs that are ready to run, and the threads that take them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace drevomil {

class JobQueue;

struct Job {
  JobQueue* queue = nullptr;
  std::function<void(int, int)> work;
  int count = 0;
  int batchSize = 1;
  int batchCount = 0;
  std::atomic<int> nextBatch = 0;
  /// Once set, the job no longer changes and has no need of its queue.
  std::atomic<bool> done = false;

  // Guarded by the queue's mutex.
  int batchesRun = 0;
  std::exception_ptr error;
  /// The job that still holds this one back.
  std::shared_ptr<Job> after;
  std::vector<std::shared_ptr<Job>> followers;
};

/// No thread ever spins: on a machine with more work than cores, that would starve the one it waits for.
class JobQueue {
 public:
  explicit JobQueue(int workerCount);
  ~JobQueue();

  void Add(const std::shared_ptr<Job>& job, const std::shared_ptr<Job>& after);
  /// Works only on the job and those before it, so that a short wait never takes on a long job.
  void Finish(const std::shared_ptr<Job>& job);

 private:
  using Lock = std::unique_lock<std::mutex>;

  void Serve();
  void RunBatches(std::shared_ptr<Job> job, Lock& lock);
  void Release(const std::shared_ptr<Job>& job, std::exception_ptr earlierError);
  void Retire(Job& job);

  std::mutex mutex_;
  std::condition_variable workArrived_;
  std::condition_variable jobRetired_;
  std::deque<std::shared_ptr<Job>> ready_;
  bool closing_ = false;
  std::vector<std::jthread> workers_;
};

}  // namespace drevomil
