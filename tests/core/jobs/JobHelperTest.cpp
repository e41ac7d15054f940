/*
 * Checks the helper that watches scheduled jobs, calls back when they are done and releases what
 * they worked on. Each job raises counters for work, completion and disposal, so the tests can
 * tell these three stages apart. Frames are advanced with Step, since the helper looks at its jobs
 * as frames pass.
 */
#include "core/jobs/JobHelper.h"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>

#include "support/core/CoreTest.h"

namespace drevomil {
namespace {

class JobHelperTest : public CoreTest {
 protected:
  // Atomic because the job raises it and may run on a worker thread.
  std::atomic<int> worked = 0;
  int completions = 0;
  int disposals = 0;
  // Starts below any real frame count, so the checks against 0 fail if the callback never ran.
  int framesTaken = -2;

  /// Gives a handle of its own to the job.
  JobHandle Add(bool completeImmediately, std::string tag = "") {
    const JobHandle handle = Jobs->Schedule([this] { ++worked; });
    JobHelper::AddScheduledJob([this] { ++disposals; }, handle,
                               [this](JobHelper::Record& record) {
                                 ++completions;
                                 framesTaken = record.FramesTaken;
                                 // By the time the callback runs, the record must already show the
                                 // job as finished.
                                 EXPECT_FALSE(record.JobWorking);
                               },
                               completeImmediately, std::move(tag));
    return handle;
  }
};

TEST_F(JobHelperTest, CompletesAJobOnceItIsDoneThreaded) {
  JobHandle handle = Add(false);
  EXPECT_EQ(JobHelper::Instance()->Object().Name(), "JobHelper_Internal");
  Step(2);
  // Done by now, whether or not a worker took it up in the meantime.
  handle.Complete();
  // The job is certainly finished now, so this frame has to notice it, unless an earlier one did.
  // The number of frames taken depends on the workers, hence the loose check on it below.
  Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(worked, 1);
  EXPECT_GE(framesTaken, 0);
  EXPECT_EQ(JobHelper::Instance()->ScheduledCount(), 0);
  EXPECT_EQ(disposals, 0) << "the completed record keeps what the job worked on until it is cleared";
  JobHelper::Instance()->ClearAndDisposeCompletedJobs();
  EXPECT_EQ(disposals, 1);
  Step(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(JobHelperTest, OneToCompleteAtOnceIsWaitedForInTheFirstLatePassThreaded) {
  *JobHelper::DebugLog = true;
  Add(true, "rays");
  Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(worked, 1);
  // The late pass of the very first frame waits for the job, so no frame is counted.
  EXPECT_EQ(framesTaken, 0);
  EXPECT_TRUE(WasLogged("Job rays has been scheduled and waiting for completion."));
  EXPECT_TRUE(WasLogged("Job rays has been completed. Removing it from scheduled jobs."));
}

TEST_F(JobHelperTest, DestroyingTheHelperWaitsForEveryJobAndReleasesItThreaded) {
  Add(false);
  Add(true);
  // Both the disposal and the callback may be null. This job throws, and its error has to be
  // logged without keeping the other two from being finished and released.
  JobHelper::AddScheduledJob(nullptr, Jobs->Schedule([] { throw std::runtime_error("job failed"); }), nullptr,
                             false);
  Destroy(&JobHelper::Instance()->Object());
  Step();
  ExpectError("job failed");
  EXPECT_EQ(worked, 2);
  EXPECT_EQ(disposals, 2);
  EXPECT_FALSE(JobHelper::Instance());
}

}  // namespace
}  // namespace drevomil
