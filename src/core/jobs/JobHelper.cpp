/*
 * Keeps jobs in two lists, scheduled and completed, on a single helper component that the first
 * added job creates. Each Update ages the scheduled records and drops completed ones that were
 * disposed; each LateUpdate moves finished records across through CompleteJob. Completing a job
 * does not run its release: that waits for Dispose, called by a holder of the record, by
 * ClearAndDisposeCompletedJobs or by OnDestroy.
 */
#include "core/jobs/JobHelper.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace drevomil {
namespace {

constexpr PerRun<Ref<JobHelper>> instance;

}  // namespace

void JobHelper::Record::Dispose() {
  // The flag goes up before Job runs, so a second or nested call cannot release twice.
  if (std::exchange(Disposed, true)) return;
  if (Job) Job();
}

Ref<JobHelper> JobHelper::Instance() { return *instance; }

void JobHelper::AddScheduledJob(std::function<void()> job, JobHandle handle,
                                std::function<void(Record&)> onJobComplete, bool completeImmediatelly,
                                std::string tag) {
  if (!*instance) {
    if (*DebugLog) Log::Info("JobHelper instance is null. Creating instance.");
    *instance = SceneObject::Create("JobHelper_Internal")->AddComponent<JobHelper>();
  }
  JobHelper& helper = **instance;
  auto record = std::make_unique<Record>();
  record->Handle = std::move(handle);
  record->OnJobComplete = std::move(onJobComplete);
  record->CompleteInLateUpdate = completeImmediatelly;
  record->Job = std::move(job);
  // Untagged jobs are numbered from 1; a tagged one does not advance the count.
  record->JobTag = tag.empty() ? std::to_string(++helper.tagsGiven_) : std::move(tag);
  if (*DebugLog) Log::Info("Job {} has been scheduled and waiting for completion.", record->JobTag);
  helper.scheduledJobs_.push_back(std::move(record));
}

void JobHelper::ClearAndDisposeCompletedJobs() {
  for (const std::unique_ptr<Record>& record : completedJobs_) record->Dispose();
  completedJobs_.clear();
}

void JobHelper::Update() {
  for (const std::unique_ptr<Record>& record : scheduledJobs_) {
    ++record->FramesTaken;
    record->Duration += Time::RealDelta();
  }
  std::erase_if(completedJobs_, [](const std::unique_ptr<Record>& record) { return record->Disposed; });
}

void JobHelper::LateUpdate() {
  // From the last, so that completing one leaves the indices of those still to be seen.
  for (std::size_t i = scheduledJobs_.size(); i-- > 0;) {
    const Record& record = *scheduledJobs_[i];
    if ((record.JobWorking && record.Handle.IsCompleted()) || record.CompleteInLateUpdate) CompleteJob(i);
  }
}

void JobHelper::CompleteJob(std::size_t index) {
  // The record leaves the list before any callback runs: a callback may schedule another job,
  // which can move the vector's storage. The new record lands at the end, which this pass has
  // already gone by.
  std::unique_ptr<Record> record = std::move(scheduledJobs_[index]);
  scheduledJobs_.erase(scheduledJobs_.begin() + static_cast<std::ptrdiff_t>(index));
  Log::Guard("JobHelper", [&] { record->Handle.Complete(); });
  record->JobWorking = false;
  if (record->OnJobComplete) Log::Guard("JobHelper", [&] { record->OnJobComplete(*record); });
  if (*DebugLog) Log::Info("Job {} has been completed. Removing it from scheduled jobs.", record->JobTag);
  completedJobs_.push_back(std::move(record));
}

void JobHelper::OnDestroy() {
  for (const std::unique_ptr<Record>& record : scheduledJobs_) {
    // The work has to finish before Dispose releases what it used; OnJobComplete is not called for
    // these.
    Log::Guard("JobHelper", [&] { record->Handle.Complete(); });
    record->Dispose();
  }
  scheduledJobs_.clear();
  ClearAndDisposeCompletedJobs();
  if (instance->Get() == this) *instance = nullptr;
}

}  // namespace drevomil
