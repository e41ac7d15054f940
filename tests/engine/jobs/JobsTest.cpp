/*
 * Checks how a job pool splits work into ranges, orders jobs by their dependencies, carries
 * exceptions and finishes when it is destroyed. Jobs are scheduled with an optional handle to the
 * job they follow, and completing a handle also brings about the work it depends on. The jobs
 * capture local variables by reference, so those variables have to outlive the jobs: they are
 * either completed before the scope ends or finished by the pool's destructor.
 */
#include "engine/jobs/Jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace drevomil {
namespace {

struct Split {
  int count;
  int batchSize;
};

TEST(JobsThreaded, RangesCoverEveryIndexOnceInBatchesOfTheGivenSize) {
  JobPool jobs(8);
  // Covers no work at all, less than one batch, exactly one, one index too many, and a batch size
  // of 0, which has to behave like 1.
  for (const Split split : {Split{0, 4}, Split{1, 64}, Split{63, 64}, Split{64, 64}, Split{65, 64},
                            Split{1000, 7}, Split{1000, 1}, Split{10, 0}}) {
    SCOPED_TRACE(testing::Message() << split.count << " in batches of " << split.batchSize);
    // The counters start at zero and the vector is sized once, since atomics cannot be moved to a
    // new buffer.
    std::vector<std::atomic<int>> visits(split.count);
    std::atomic<int> oversized = 0;
    JobHandle job = jobs.ScheduleRanges(split.count, split.batchSize, [&](int begin, int end) {
      // Adds 1 for a range that is too long or empty. With a count of 0 the function must
      // therefore not be called with an empty range.
      oversized += end - begin > std::max(split.batchSize, 1) || begin >= end;
      for (int index = begin; index < end; ++index) ++visits[index];
    });
    job.Complete();
    EXPECT_EQ(oversized, 0);
    for (int index = 0; index < split.count; ++index) ASSERT_EQ(visits[index], 1) << "index " << index;
  }
}

TEST(JobsThreaded, DependentJobsSeeAllThatTheyFollow) {
  JobPool jobs(8);
  constexpr int kCount = 4096;
  for (int round = 0; round < 50; ++round) {
    std::vector<int> values(kCount), squares(kCount), doubled(kCount);
    long sum = 0;
    JobHandle fill = jobs.ScheduleFor(kCount, 32, [&](int i) { values[i] = i + round; });
    // Two jobs after the same one, and one after each of those.
    JobHandle square = jobs.ScheduleFor(
        kCount, 32, [&](int i) { squares[i] = values[i] * values[i]; }, fill);
    JobHandle twice = jobs.ScheduleFor(
        kCount, 64, [&](int i) { doubled[i] = values[i] * 2; }, fill);
    // The start value 0L makes accumulate add in long; a plain 0 would make it add in int.
    JobHandle total =
        jobs.Schedule([&] { sum = std::accumulate(squares.begin(), squares.end(), 0L); }, square);
    // No wait on fill or square is needed first: total follows square, and both square and twice
    // follow fill.
    twice.Complete();
    total.Complete();
    // The first job was completed through the others; its handle still may be.
    fill.Complete();

    long expected = 0;
    for (int i = 0; i < kCount; ++i) {
      ASSERT_EQ(doubled[i], 2 * (i + round));
      expected += static_cast<long>(i + round) * (i + round);
    }
    ASSERT_EQ(sum, expected);
  }
}

TEST(JobsThreaded, FailureSkipsTheFollowersAndReachesWhoeverCompletes) {
  for (const int threads : {1, 8}) {
    SCOPED_TRACE(testing::Message() << threads << " threads");
    JobPool jobs(threads);
    std::atomic<int> followersRun = 0;
    JobHandle failing = jobs.ScheduleFor(256, 8, [](int i) {
      if (i == 100) throw std::runtime_error("bad index");
    });
    // The exception has to pass through this skipped job to reach last, two links away from where
    // it was thrown.
    JobHandle follower = jobs.Schedule([&] { ++followersRun; }, failing);
    JobHandle last = jobs.Schedule([&] { ++followersRun; }, follower);
    JobHandle unrelated = jobs.Schedule([&] { ++followersRun; });

    try {
      last.Complete();
      // Reached only when Complete returns normally, which would mean the exception was swallowed.
      ADD_FAILURE() << "the failure was lost";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "bad index");
    }
    // This handle has not been completed yet, so it still reports the failure, although last has
    // already reported the same one.
    EXPECT_THROW(failing.Complete(), std::runtime_error);
    // A completed handle stands for a job that is done.
    EXPECT_NO_THROW(last.Complete());
    unrelated.Complete();
    // The single run is that of unrelated, which depends on nothing that failed.
    EXPECT_EQ(followersRun, 1);
  }
}

TEST(Jobs, OnOneThreadOnlyWhatIsCompletedRuns) {
  // Declared outside the pool's scope because the last job writes to it while the pool is being
  // destroyed. A plain vector will do, as the jobs run on one thread.
  std::vector<char> order;
  {
    JobPool jobs(1);
    JobHandle first = jobs.Schedule([&] { order.push_back('a'); });
    JobHandle second = jobs.Schedule([&] { order.push_back('b'); }, first);
    JobHandle unrelated = jobs.Schedule([&] { order.push_back('c'); });
    EXPECT_TRUE(order.empty());
    // Runs first and then second, and leaves unrelated alone although it was scheduled before this
    // call.
    second.Complete();
    EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));
    // What nobody completed runs when the pool goes.
    (void)unrelated;
  }
  EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c'}));
}

TEST(JobsThreaded, PoolRunsWhatIsLeftBeforeItGoes) {
  std::atomic<int> run = 0;
  {
    JobPool jobs(4);
    // Assigning to it drops the handle of the job before without completing it. The pool still has
    // to run the whole chain in its destructor: 20 jobs of 100 indices make 2000.
    JobHandle previous;
    for (int i = 0; i < 20; ++i)
      previous = jobs.ScheduleFor(
          100, 10, [&](int) { ++run; }, previous);
  }
  EXPECT_EQ(run, 2000);
}

}  // namespace
}  // namespace drevomil
