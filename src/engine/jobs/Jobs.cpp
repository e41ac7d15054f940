/*
 * Packs work into jobs for the queue and reports their outcome through handles. Single jobs are
 * scheduled as one range of one batch, so both kinds take the same path.
 */
#include "engine/jobs/Jobs.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/jobs/JobQueue.h"

namespace drevomil {
namespace {

/// A frame's jobs take about a millisecond; more threads than this cost more to wake than they save.
constexpr int kMostUsefulThreads = 4;

int ThreadsForThisMachine() {
  // `hardware_concurrency` may give 0 when the number is unknown, hence the lower bound.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostUsefulThreads);
}

}  // namespace

void JobHandle::Complete() {
  // Moved out first, so that the handle is empty even if the error is thrown below.
  const std::shared_ptr<Job> job = std::move(job_);
  if (!job) return;
  if (!job->done) job->queue->Finish(job);
  if (job->error) std::rethrow_exception(job->error);
}

bool JobHandle::IsCompleted() const { return !job_ || job_->done; }

JobPool::JobPool() : JobPool(Engine::Current().Options().threads) {}

// The thread that completes jobs counts as one, so a pool of 1 has no workers.
JobPool::JobPool(int threads)
    : threadCount_(threads > 0 ? threads : ThreadsForThisMachine()),
      queue_(std::make_unique<JobQueue>(threadCount_ - 1)) {}

JobPool::~JobPool() = default;

JobHandle JobPool::Schedule(std::function<void()> work, const JobHandle& after) {
  return ScheduleRanges(
      1, 1, [work = std::move(work)](int, int) { work(); }, after);
}

JobHandle JobPool::ScheduleRanges(int count, int batchSize, std::function<void(int, int)> work,
                                  const JobHandle& after) {
  auto job = std::make_shared<Job>();
  job->work = std::move(work);
  job->count = count;
  job->batchSize = std::max(batchSize, 1);
  // Rounds up without overflowing: 100 items in batches of 32 make 99 / 32 + 1 = 4 batches, the
  // last of 4 items.
  job->batchCount = count > 0 ? (count - 1) / job->batchSize + 1 : 0;
  queue_->Add(job, after.job_);
  return JobHandle(std::move(job));
}

}  // namespace drevomil
