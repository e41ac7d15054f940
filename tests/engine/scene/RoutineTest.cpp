/*
 * Checks where in a frame a routine resumes, and what ends it. StartRoutine runs the body at once
 * up to its first wait, and the frame loop resumes it later. The coroutines at the top write to
 * the Probe journal as they go, and the tests compare those notes with the frame numbers they
 * expect. Stopping a routine or ending its host frees the coroutine frame, which the destructor of
 * Farewell makes visible. A random run finally checks the same rules while hosts sleep, wake and
 * die.
 */
#include "engine/scene/Routine.h"

#include <gmock/gmock.h>

#include "engine/Time.h"
#include "engine/math/Random.h"
#include "support/engine/Probe.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Frame() { return " in frame " + std::to_string(Time::FrameCount()); }

/// Writes into the journal as it goes.
Routine WaitOnce(Wait wait) {
  Probe::Note("began" + Frame());
  co_await wait;
  Probe::Note("resumed" + Frame());
}

Routine WaitRepeatedly(Wait wait, int times) {
  for (int i = 0; i < times; ++i) {
    co_await wait;
    Probe::Note("resumed" + Frame());
  }
}

/// Notes when its frame is freed, which is how a routine that is stopped ends.
struct Farewell {
  ~Farewell() { Probe::Note("freed"); }
};

Routine WaitForever() {
  const Farewell farewell;
  for (;;) co_await NextFrame();
}

Routine Fail(const char* message) {
  co_await NextFrame();
  throw std::runtime_error(message);
}

// The co_return is never reached, but it makes this function a coroutine. Without it the exception
// would be thrown at the caller before there was a routine at all.
Routine FailAtOnce() {
  throw std::runtime_error("failed before waiting");
  co_return;
}

// The failure of an awaited routine comes out of the co_await and can be caught like any other.
// The next wait stands after the handler because C++ allows no co_await inside one.
Routine CatchFailure() {
  try {
    co_await Fail("inner failure");
  } catch (const std::exception& error) {
    Probe::Note(std::string("caught ") + error.what());
  }
  co_await NextFrame();
  Probe::Note("went on" + Frame());
}

Routine Inner() {
  Probe::Note("inner began");
  co_await WaitSeconds(0.02f);
  Probe::Note("inner ended" + Frame());
}

Routine Outer() {
  co_await Inner();
  Probe::Note("outer went on" + Frame());
}

/// Deactivates or destroys its host, and then tries to go on.
Routine EndHost(Ref<SceneObject> host, bool destroy) {
  const Farewell farewell;
  if (destroy) {
    Destroy(host);
  } else {
    host->SetActive(false);
  }
  // The host is already asleep or due for destruction, but the body is still running and cannot be
  // cut off in the middle. It ends at the wait below.
  Probe::Note("went on to the wait");
  co_await NextFrame();
  Probe::Note("must not resume");
}

// Takes a pointer because the handle does not exist until StartRoutine has returned. The first
// wait makes sure that it has been assigned before Stop is called through it.
Routine StopSelf(RoutineHandle* self) {
  const Farewell farewell;
  co_await NextFrame();
  self->Stop();
  Probe::Note("went on after stopping");
  co_await NextFrame();
  Probe::Note("must not resume");
}

/// What the wandering routines below share with the test that upsets them.
struct Wanderers {
  RandomGenerator random{77};
  std::vector<RoutineHandle> handles;
  std::vector<bool> stopped;
  std::vector<Ref<Probe>> hosts;
  bool inPhysicsStep = false;
  bool afterDrawing = false;
  int resumes = 0;
  std::vector<std::string> faults;
};

/// Waits at random, and checks after each wait that it ended where and when it should.
Routine Wander(int id, Wanderers* all) {
  for (;;) {
    const int kind = all->random.Range(0, 5);
    const int begun = Time::FrameCount();
    // Noted before the wait, because by the time it ends the flag may describe another frame.
    const bool begunAtTheEnd = all->afterDrawing;
    co_await (kind == 0   ? WaitSeconds(all->random.Range(0.f, 0.1f))
              : kind == 1 ? WaitRealSeconds(all->random.Range(0.f, 0.1f))
              : kind == 2 ? NextFrame()
              : kind == 3 ? WaitPhysicsStep()
                          : EndOfFrame());
    ++all->resumes;
    const auto fault = [&](const char* what) { all->faults.push_back(std::to_string(id) + ": " + what); };
    if (all->stopped[id]) fault("resumed after being stopped");
    if (!all->hosts[id] || !all->hosts[id]->Object().IsActiveInHierarchy())
      fault("resumed on a sleeping host");
    // Kinds 0 to 2 are the two waits in seconds and NextFrame. Even a wait of almost no time must
    // not end in the frame it began in.
    if (kind <= 2 && Time::FrameCount() <= begun) fault("a timed wait ended in its own frame");
    if (kind == 3 && !all->inPhysicsStep) fault("resumed outside a physics step");
    if (kind == 4 && !all->afterDrawing) fault("resumed before drawing");
    // A wait for the end of the frame may end in its own frame if it began before drawing. Begun
    // after drawing, it has to wait for the next one.
    if (kind == 4 && begunAtTheEnd && Time::FrameCount() <= begun) fault("ended at the end it began in");
  }
}

class RoutineTest : public ProbeTest {
 protected:
  // Runs again on Relaunch, so tests that relaunch go on with a fresh host.
  void OnLaunch() override { host = Make<Probe>(); }

  /// The journal without the host's own callbacks.
  static std::vector<std::string> Notes() {
    // Probes made without a name sit on an object called "Object", so the prefix picks out their
    // callbacks and leaves what the routines wrote.
    std::vector<std::string> lines = Probe::Take();
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("Object."); });
    return lines;
  }

  Ref<Probe> host;
};

TEST_F(RoutineTest, EachWaitEndsInItsPlaceOfTheFrame) {
  struct Case {
    const char* name;
    Wait wait;
    float timeScale;
    /// In the first frame at which it ends, between which two of its host's callbacks.
    std::vector<std::string> frame;
  };
  // Two cases show which clock counts. At double speed a frame is worth 1/30 s, so 0.1 s takes
  // three frames; at scale 0 the real-time wait still ends after three frames of 1/60 s.
  const Case cases[] = {
      {"next frame", NextFrame(), 1, {"Object.Update", "resumed in frame 1", "Object.LateUpdate"}},
      {"no time", WaitSeconds(0), 1, {"Object.Update", "resumed in frame 1", "Object.LateUpdate"}},
      {"three frames' time",
       WaitSeconds(3 / 60.f),
       1,
       {"Object.Update", "resumed in frame 3", "Object.LateUpdate"}},
      {"double speed", WaitSeconds(0.1f), 2, {"Object.Update", "resumed in frame 3", "Object.LateUpdate"}},
      {"real time",
       WaitRealSeconds(3 / 60.f),
       0,
       {"Object.Update", "resumed in frame 3", "Object.LateUpdate"}},
      {"a physics step", WaitPhysicsStep(), 1, {"Object.FixedUpdate", "resumed in frame 2", "Object.Update"}},
      {"the end of the frame", EndOfFrame(), 0, {"Object.LateUpdate", "resumed in frame 1"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Starts the frame count from 0 again, so that the numbers in the cases hold.
    Relaunch();
    Time::SetScale(test.timeScale);
    host->StartRoutine(WaitOnce(test.wait));
    EXPECT_THAT(Notes(), ElementsAre("began in frame 0"));

    std::vector<std::string> lines;
    // Steps until a frame contains the resume and keeps that frame's lines alone. The bound of 10
    // keeps a wait that never ends from hanging the test.
    for (int frame = 0; frame < 10 && lines.empty(); ++frame) {
      Step();
      lines = Probe::Take();
      std::erase_if(lines, [](const std::string& line) { return line == "Object.Start"; });
      if (std::ranges::none_of(lines, [](const std::string& line) { return line.starts_with("resumed"); })) {
        lines.clear();
      }
    }
    // The search wants the expected lines side by side, so a resume in the wrong gap between two
    // callbacks is not found.
    EXPECT_FALSE(std::ranges::search(lines, test.frame).empty()) << testing::PrintToString(lines);
  }
}

TEST_F(RoutineTest, WanderingRoutinesEndWhereTheyShouldWhateverIsDoneToTheirHosts) {
  Wanderers all;
  // Input opens the frame and Draw marks its end. A physics wait may end only between the
  // Simulation and Animation hooks.
  engine->AddHook(FramePhase::Input, [&] { all.afterDrawing = false; });
  engine->AddHook(FramePhase::Simulation, [&] { all.inPhysicsStep = true; });
  engine->AddHook(FramePhase::Animation, [&] { all.inPhysicsStep = false; });
  engine->AddHook(FramePhase::Draw, [&] { all.afterDrawing = true; });
  // All three vectors grow together here, which keeps the id valid as an index into each of them.
  const auto startOne = [&](const Ref<Probe>& host) {
    const int id = static_cast<int>(all.handles.size());
    all.hosts.push_back(host);
    all.stopped.push_back(false);
    all.handles.push_back(host->StartRoutine(Wander(id, &all)));
  };
  std::vector<Ref<Probe>> probes;
  for (int i = 0; i < 12; ++i) probes.push_back(Make<Probe>());
  for (int i = 0; i < 40; ++i) startOne(probes[i % probes.size()]);

  for (int frame = 0; frame < 600; ++frame) {
    const Ref<Probe> victim = probes[all.random.Range(0, static_cast<int>(probes.size()))];
    // A victim that was destroyed earlier falls to the default case, which adds a new host with
    // its own routine.
    switch (victim ? all.random.Range(0, 6) : 5) {
      case 0:
        victim->Object().SetActive(false);
        break;
      case 1:
        victim->Object().SetActive(true);
        // Starting a routine on an inactive object is an error, so this is asked first.
        if (victim->IsActiveAndEnabled()) startOne(victim);
        break;
      case 2: {
        const int id = all.random.Range(0, static_cast<int>(all.handles.size()));
        all.handles[id].Stop();
        // From now on any resume of this id counts as a fault.
        all.stopped[id] = true;
        break;
      }
      case 3:
        if (all.random.Range(0, 10) == 0) Destroy(&victim->Object());
        break;
      case 4:
        Time::SetScale(all.random.Range(0, 3) * 0.5f);
        break;
      default:
        probes.push_back(Make<Probe>());
        startOne(probes.back());
    }
    // Uneven frames of 5 to 50 ms against physics steps of 20 ms: some frames hold no step and
    // others several.
    engine->Step(all.random.Range(0.005f, 0.05f));
  }
  EXPECT_THAT(all.faults, IsEmpty());
  // Without enough resumes an empty list of faults would say nothing.
  EXPECT_GT(all.resumes, 1000);
  Probe::Take();
}

TEST_F(RoutineTest, AScaledWaitStandsStillAtTimeScaleZero) {
  Time::SetScale(0);
  host->StartRoutine(WaitOnce(WaitSeconds(0.01f)));
  Advance(2);
  EXPECT_THAT(Notes(), ElementsAre("began in frame 0"));
  Time::SetScale(1);
  Step();
  // Two seconds at scale 0 are 120 frames that count for nothing. The first scaled frame brings
  // 1/60 s, more than the 0.01 s asked for.
  EXPECT_THAT(Notes(), ElementsAre("resumed in frame 121"));
}

TEST_F(RoutineTest, AWaitBegunWhereItWouldEndEndsInTheNextFrame) {
  host->StartRoutine(WaitRepeatedly(EndOfFrame(), 3));
  host->StartRoutine(WaitRepeatedly(NextFrame(), 3));
  host->StartRoutine(WaitRepeatedly(WaitPhysicsStep(), 3));
  // Five frames give four physics steps of 0.02 s: in frames 2, 3, 4 and 5.
  Step(5);
  // The first two routines resume in frames 1, 2 and 3, the physics one in 2, 3 and 4. That makes
  // two, three, three and one notes; the physics step of frame 5 finds nobody waiting.
  EXPECT_THAT(Notes(), ElementsAre("resumed in frame 1", "resumed in frame 1", "resumed in frame 2",
                                   "resumed in frame 2", "resumed in frame 2", "resumed in frame 3",
                                   "resumed in frame 3", "resumed in frame 3", "resumed in frame 4"));
}

TEST_F(RoutineTest, WaitUntilTestsAtOnceAndThenOnceAFrame) {
  struct Flag {
    bool raised = false;
  };
  Flag flag;
  const auto raised = [flag = &flag] { return flag->raised; };
  // The condition is a parameter, not a capture: the lambda is a temporary that dies with this
  // statement, while parameters are kept in the coroutine's frame. It holds a pointer to the flag,
  // so a later change is seen.
  host->StartRoutine([](auto condition) -> Routine {
    co_await WaitUntil(condition);
    Probe::Note("done" + Frame());
  }(raised));
  Step(3);
  EXPECT_THAT(Notes(), IsEmpty());
  flag.raised = true;
  Step();
  EXPECT_THAT(Notes(), ElementsAre("done in frame 4"));

  host->StartRoutine([](auto condition) -> Routine {
    co_await WaitUntil(condition);
    Probe::Note("at once" + Frame());
  }(raised));
  // The condition already holds, so there is no wait and the note is written inside StartRoutine,
  // with no Step.
  EXPECT_THAT(Notes(), ElementsAre("at once in frame 4"));
}

TEST_F(RoutineTest, ARoutineAwaitsAnotherToItsEnd) {
  host->StartRoutine(Outer());
  EXPECT_THAT(Notes(), ElementsAre("inner began"));
  Step(2);
  // 0.02 s takes two frames of 1/60 s. The outer routine goes on in the very frame in which the
  // inner one ends.
  EXPECT_THAT(Notes(), ElementsAre("inner ended in frame 2", "outer went on in frame 2"));
}

TEST_F(RoutineTest, AFailureEndsOnlyItsRoutineAndCanBeCaughtByTheCaller) {
  host->StartRoutine(Fail("outer failure"));
  host->StartRoutine(CatchFailure());
  const RoutineHandle steady = host->StartRoutine(WaitRepeatedly(NextFrame(), 3));
  // This body fails inside StartRoutine, which still returns a handle, one that is no longer
  // running.
  EXPECT_FALSE(host->StartRoutine(FailAtOnce()).IsRunning());
  ExpectError("Probe: failed before waiting");
  Step(3);
  ExpectError("Probe: outer failure");
  // Within a frame the routines resume in the order in which they were started. The uncaught
  // failure of the first holds up neither of the others.
  EXPECT_THAT(Notes(), ElementsAre("caught inner failure", "resumed in frame 1", "went on in frame 2",
                                   "resumed in frame 2", "resumed in frame 3"));
  EXPECT_FALSE(steady.IsRunning());
}

TEST_F(RoutineTest, ARoutineEndsWithItsHostsObjectButNotWhenOnlyDisabled) {
  const RoutineHandle routine = host->StartRoutine(WaitForever());
  host->SetEnabled(false);
  Step();
  EXPECT_TRUE(routine.IsRunning());

  host->Object().SetActive(false);
  // The routine ends inside SetActive, without waiting for a Step.
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(Notes(), ElementsAre("freed"));
  host->Object().SetActive(true);
  Step();
  EXPECT_FALSE(routine.IsRunning()) << "waking again does not bring it back";

  const RoutineHandle second = host->StartRoutine(WaitForever());
  Destroy(&host->Object());
  Step();
  EXPECT_FALSE(second.IsRunning());
  EXPECT_THAT(Notes(), ElementsAre("freed"));

  // A component destroyed alone takes its routines with it.
  const Ref<Probe> other = Make<Probe>();
  const RoutineHandle third = other->StartRoutine(WaitForever());
  Destroy(Ref<Component>(other));
  Step();
  EXPECT_FALSE(third.IsRunning());
  EXPECT_THAT(Notes(), ElementsAre("freed"));
}

TEST_F(RoutineTest, ARoutineCanEndItsOwnHostAndGoesOnOnlyToItsNextWait) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    Relaunch();
    RoutineHandle routine;
    // Started from Start, so the host is ended in the middle of a frame and while StartRoutine is
    // still running the body.
    Probe::When("Object.Start",
                [&](Probe& self) { routine = self.StartRoutine(EndHost(&self.Object(), destroy)); });
    Step(3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(Notes(), ElementsAre("went on to the wait", "freed"));
  }
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
  RoutineHandle handle;
  handle = host->StartRoutine(StopSelf(&handle));
  Step(3);
  EXPECT_THAT(Notes(), ElementsAre("went on after stopping", "freed"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
  host->Object().SetActive(false);
  const RoutineHandle handle = host->StartRoutine(WaitOnce(NextFrame()));
  ExpectError("cannot start a routine on the inactive object Object");
  EXPECT_FALSE(handle.IsRunning());
  Step();
  // Not even the "began" note is there: the body of a refused routine never runs.
  EXPECT_THAT(Notes(), IsEmpty());
}

}  // namespace
}  // namespace drevomil
