/*
 * Runs jobs in batches on the workers and on any thread that waits in `Finish`. A job is either
 * linked behind an unfinished one or released to the ready list; threads claim its batches through
 * an atomic counter, and the one that reports the last batch retires it, releasing its followers.
 * One mutex guards this bookkeeping but is let go while work runs.
 */
#include "engine/jobs/JobQueue.h"

#include <algorithm>
#include <utility>

namespace drevomil {

JobQueue::JobQueue(int workerCount) {
  for (int i = 0; i < workerCount; ++i) workers_.emplace_back([this] { Serve(); });
}

JobQueue::~JobQueue() {
  {
    Lock lock(mutex_);
    closing_ = true;
  }
  workArrived_.notify_all();
  // The closing thread helps to empty the queue; without workers, nobody else would.
  Serve();
  workers_.clear();
}

void JobQueue::Add(const std::shared_ptr<Job>& job, const std::shared_ptr<Job>& after) {
  Lock lock(mutex_);
  job->queue = this;
  if (after && !after->done) {
    job->after = after;
    after->followers.push_back(job);
  } else {
    Release(job, after ? after->error : nullptr);
  }
}

void JobQueue::Finish(const std::shared_ptr<Job>& job) {
  Lock lock(mutex_);
  while (!job->done) {
    std::shared_ptr<Job> first = job;
    while (first->after) first = first->after;
    RunBatches(first, lock);
    jobRetired_.wait(lock, [&] { return first->done.load(); });
  }
}

void JobQueue::Serve() {
  Lock lock(mutex_);
  for (;;) {
    workArrived_.wait(lock, [this] { return closing_ || !ready_.empty(); });
    if (ready_.empty()) return;
    // Each worker wakes the next, so scheduling costs one wake-up and a short job disturbs few threads.
    const Job& job = *ready_.front();
    if (ready_.size() > 1 || job.batchCount - job.nextBatch > 1) workArrived_.notify_one();
    RunBatches(ready_.front(), lock);
  }
}

// Takes its own pointer, since the caller may pass `ready_.front()`, which another thread can
// erase while the lock is open.
void JobQueue::RunBatches(std::shared_ptr<Job> job, Lock& lock) {
  lock.unlock();
  int batchesRun = 0;
  std::exception_ptr error;
  for (int batch; (batch = job->nextBatch++) < job->batchCount; ++batchesRun) {
    const int begin = batch * job->batchSize;
    try {
      job->work(begin, begin + std::min(job->batchSize, job->count - begin));
    } catch (...) {
      if (!error) error = std::current_exception();
    }
  }
  lock.lock();

  std::erase(ready_, job);
  // A thread that came too late must not touch the job, which may already be retired and would be
  // retired again.
  if (batchesRun == 0) return;
  if (!job->error) job->error = std::move(error);
  job->batchesRun += batchesRun;
  if (job->batchesRun == job->batchCount) Retire(*job);
}

void JobQueue::Release(const std::shared_ptr<Job>& job, std::exception_ptr earlierError) {
  job->after = nullptr;
  job->error = std::move(earlierError);
  if (job->error || job->batchCount == 0) {
    Retire(*job);
  } else {
    ready_.push_back(job);
    workArrived_.notify_one();
  }
}

void JobQueue::Retire(Job& job) {
  job.work = nullptr;
  for (const auto& follower : std::exchange(job.followers, {})) Release(follower, job.error);
  // Set after `error`, because handles read `done` without the lock and then the error.
  job.done = true;
  jobRetired_.notify_all();
}

}  // namespace drevomil
