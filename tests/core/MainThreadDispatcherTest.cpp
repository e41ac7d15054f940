/*
 * Checks that actions posted to MainThreadDispatcher, from the main thread or from others, run on
 * the main thread in a later frame and in the order posted. AddTask only queues an action; a
 * serving component runs the queue when a frame is stepped. The queue outlives the component, so
 * actions wait while none serves, but it does not carry over into the next run.
 */
#include "core/MainThreadDispatcher.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "support/core/CoreTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MainThreadDispatcherTest : public CoreTest {
 protected:
  std::vector<int> ran;
};

TEST_F(MainThreadDispatcherTest, RunsPostedActionsInTheNextFrameInOrder) {
  MainThreadDispatcher::AddTask([this] { ran.push_back(1); });
  // Posts from inside a running action. Its 4 must not join the frame being served, or an action
  // that keeps posting itself would never let the frame end.
  MainThreadDispatcher::AddTask([this] {
    ran.push_back(2);
    MainThreadDispatcher::AddTask([this] { ran.push_back(4); });
  });
  // A failing action is logged and the ones behind it still run. The int thrown next is no
  // std::exception and has no message, hence the "unknown type" in its log entry.
  MainThreadDispatcher::AddTask([] { throw std::runtime_error("task failed"); });
  MainThreadDispatcher::AddTask([] { throw 3; });
  MainThreadDispatcher::AddTask([this] { ran.push_back(3); });
  EXPECT_THAT(ran, IsEmpty());
  Step();
  EXPECT_THAT(ran, ElementsAre(1, 2, 3)) << "one posted by an action waits for the next frame";
  ExpectError("task failed");
  ExpectError("unknown type");
  Step();
  EXPECT_THAT(ran, ElementsAre(1, 2, 3, 4));
}

TEST_F(MainThreadDispatcherTest, ActionsWaitForAServingComponent) {
  // Removes the present dispatcher, and the step lets its destruction finish, so nothing serves
  // the queue until Instance makes a new one.
  Destroy(&MainThreadDispatcher::Instance()->Object());
  Step();
  MainThreadDispatcher::AddTask([this] { ran.push_back(1); });
  Step(3);
  EXPECT_THAT(ran, IsEmpty());
  const Ref<MainThreadDispatcher> made = MainThreadDispatcher::Instance();
  EXPECT_EQ(made->Object().Name(), "Dispatcher");
  // A second one does not serve: the actions run once.
  SceneObject::Create("Spare")->AddComponent<MainThreadDispatcher>();
  EXPECT_EQ(MainThreadDispatcher::Instance(), made);
  Step();
  EXPECT_THAT(ran, ElementsAre(1));
}

TEST_F(MainThreadDispatcherTest, ActionsLeftWhenTheRunEndsDoNotReachTheNextRun) {
  MainThreadDispatcher::AddTask([this] { ran.push_back(1); });
  // The new run starts with an empty queue, so the lambda posted before never runs.
  Relaunch();
  Step();
  EXPECT_THAT(ran, IsEmpty());
}

TEST_F(MainThreadDispatcherTest, ActionsFromSeveralThreadsAllRunInTheOrderEachThreadPostedThemThreaded) {
  constexpr int kThreads = 4;
  constexpr int kEach = 500;
  std::vector<std::vector<int>> seen(kThreads);
  {
    // Leaving this block joins the threads, so all posting is over before the last Step.
    std::vector<std::jthread> posters;
    for (int thread = 0; thread < kThreads; ++thread) {
      // The index is captured by value, because the loop goes on changing its variable. The lists
      // need no lock, since only the actions write to them and those run on the main thread.
      posters.emplace_back([&seen, thread] {
        for (int i = 0; i < kEach; ++i)
          MainThreadDispatcher::AddTask([&seen, thread, i] { seen[thread].push_back(i); });
      });
    }
    // The main thread drains while they post.
    for (int frame = 0; frame < 5; ++frame) Step();
  }
  // Runs whatever was posted after the fifth frame had drained the queue.
  Step();
  for (const std::vector<int>& one : seen) {
    // Every thread's 500 numbers must arrive, in rising order. How the threads mix with one
    // another is left open.
    ASSERT_EQ(one.size(), static_cast<std::size_t>(kEach));
    EXPECT_TRUE(std::ranges::is_sorted(one));
  }
}

}  // namespace
}  // namespace drevomil
