/// Watches jobs that are left to finish on their own, and completes each late in the first frame that finds
/// it done.
///
///     JobHelper::AddScheduledJob(release, Jobs->Schedule(work), [](JobHelper::Record& record) { ... });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/PerRun.h"
#include "engine/jobs/Jobs.h"
#include "engine/scene/Component.h"

namespace drevomil {

class JobHelper : public Component {
 public:
  struct Record {
    JobHandle Handle;
    std::function<void(Record&)> OnJobComplete;
    /// Frames seen while scheduled; -1 before the first.
    int FramesTaken = -1;
    /// Real seconds seen while scheduled.
    float Duration = 0;
    bool JobWorking = true;
    /// Completes in the next late pass, done or not.
    bool CompleteInLateUpdate = false;
    bool Disposed = false;
    std::string JobTag;
    /// Releases what the job worked on; may be empty.
    std::function<void()> Job;

    void Dispose();
  };

  /// Logs each job's scheduling and completion.
  static constexpr PerRun<bool> DebugLog{};

  /// Makes the helper on first use. Without a tag the job is known by a number of its own.
  static void AddScheduledJob(std::function<void()> job, JobHandle handle,
                              std::function<void(Record&)> onJobComplete, bool completeImmediatelly,
                              std::string tag = "");
  /// Null until a job is added.
  static Ref<JobHelper> Instance();

  void ClearAndDisposeCompletedJobs();
  int ScheduledCount() const { return static_cast<int>(scheduledJobs_.size()); }
  int CompletedCount() const { return static_cast<int>(completedJobs_.size()); }

 private:
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void CompleteJob(std::size_t index);

  std::vector<std::unique_ptr<Record>> scheduledJobs_;
  std::vector<std::unique_ptr<Record>> completedJobs_;
  int tagsGiven_ = 0;
};

}  // namespace drevomil
