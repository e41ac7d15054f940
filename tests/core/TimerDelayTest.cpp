/*
 * Checks that TimerDelay runs a task once, after a delay in real time, and never inside the
 * Schedule call itself. A pending task is dropped when its host is deactivated or the returned
 * handle is stopped, and a task that throws is logged without holding up others.
 */
#include "core/TimerDelay.h"

#include <stdexcept>

#include "engine/Time.h"
#include "support/core/CoreTest.h"

namespace drevomil {
namespace {

class TimerDelayTest : public CoreTest {
 protected:
  int runs = 0;
};

TEST_F(TimerDelayTest, ANoughtDelayRunsInALaterFrame) {
  TimerDelay::Schedule(0, [this] { ++runs; });
  EXPECT_EQ(runs, 0);
  Step();
  EXPECT_EQ(runs, 1);
  Step(5);
  EXPECT_EQ(runs, 1);
}

TEST_F(TimerDelayTest, WaitsInRealTimeWhileTheGameStandsStill) {
  // Stops game time, so only real time can bring the task due: 1.9 seconds fall short of 2, and
  // 2.1 pass it.
  Time::SetScale(0);
  TimerDelay::Schedule(2, [this] { ++runs; });
  Advance(1.9f);
  EXPECT_EQ(runs, 0);
  Advance(0.2f);
  EXPECT_EQ(runs, 1);
}

TEST_F(TimerDelayTest, EndsWithoutTheTaskWhenItsHostGoesOrItIsStopped) {
  const Ref<Component> host = Make<Component>();
  TimerDelay::Schedule(host, 0.5f, [this] { ++runs; });
  host->Object().SetActive(false);
  TimerDelay::Schedule(0.5f, [this] { ++runs; }).Stop();
  // Waits twice the delay, so a task that was merely late would still be caught.
  Advance(1);
  EXPECT_EQ(runs, 0);
}

TEST_F(TimerDelayTest, ATaskThatThrowsIsLogged) {
  TimerDelay::Schedule(0.1f, [] { throw std::runtime_error("late failure"); });
  // Due at the same time as the failing task and scheduled after it, so it shows that the failure
  // stops nothing else.
  TimerDelay::Schedule(0.1f, [this] { ++runs; });
  Advance(0.2f);
  ExpectError("late failure");
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace drevomil
