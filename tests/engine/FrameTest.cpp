/*
 * Drives the engine frame by frame and checks what happens inside a frame and what carries over to
 * the next: the order of its parts, the scaled and real clocks, the calendar, the random numbers
 * and the request to quit. Probes and hooks note lines in one shared list, which Probe::Take hands
 * over and empties. The fixture's Step() passes a sixtieth of a second, while engine->Step takes
 * the seconds to pass.
 */
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/Calendar.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Tween.h"
#include "support/engine/Probe.h"

namespace drevomil {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The text is taken by value because the coroutine outlives the call: a reference would lead to
// the caller's temporary string, gone before the wait ends.
Routine NoteAfter(Wait wait, std::string text) {
  co_await wait;
  Probe::Note(text);
}

class FrameTest : public ProbeTest {};

TEST_F(FrameTest, EachPartOfTheFrameComesInItsPlace) {
  const Ref<Probe> probe = Make<Probe>();
  const Ref<Probe> doomed = Make<Probe>();
  doomed->label = "Doomed";
  // This frame starts the probes and leaves 1/60 s in hand. With the next frame 1/30 s has passed,
  // so exactly one physics step of 0.02 s falls due there.
  Step();
  const std::pair<FramePhase, const char*> phases[] = {{FramePhase::Draw, "Draw"},
                                                       {FramePhase::Input, "Input"},
                                                       {FramePhase::Simulation, "Simulation"},
                                                       {FramePhase::Animation, "Animation"},
                                                       {FramePhase::Layout, "Layout"},
                                                       {FramePhase::Pointers, "Pointers"},
                                                       {FramePhase::Effects, "Effects"}};
  // The hooks are added in another order than the frame runs them, so only their phase can bring
  // them into place.
  for (const auto& [phase, name] : phases) engine->AddHook(phase, [name] { Probe::Note(name); });
  probe->StartRoutine(NoteAfter(EndOfFrame(), "end of frame"));
  probe->StartRoutine(NoteAfter(WaitPhysicsStep(), "physics step"));
  probe->StartRoutine(NoteAfter(NextFrame(), "next frame"));
  Tween::Value(&probe->Object(), 0, 1, 1, [](float) { Probe::Note("tween"); });
  // Destruction waits for the end of the frame, so OnDestroy is expected after even the routine
  // that waits for that end.
  Destroy(&doomed->Object());
  Probe::Take();

  Step();
  std::vector<std::string> lines = Probe::Take();
  std::erase_if(lines, [](const std::string& line) {
    return line.starts_with("Doomed.") && !line.ends_with("OnDestroy");
  });
  EXPECT_THAT(lines, ElementsAre("Input", "Pointers", "Object.FixedUpdate", "Simulation", "physics step",
                                 "Object.Update", "next frame", "tween", "Animation", "Object.LateUpdate",
                                 "Effects", "Layout", "Draw", "end of frame", "Doomed.OnDestroy"));
}

TEST_F(FrameTest, ScaledTimeFollowsTheScaleAndALongStallIsCapped) {
  int steps = 0;
  float stepDelta = 0;
  Probe::When("Object.FixedUpdate", [&](Probe&) {
    ++steps;
    stepDelta = Time::Delta();
  });
  Make<Probe>();
  engine->Step(0);  // Its first frame starts it, after the frame's physics steps.

  // A stall of 1 s counts in full as real time but as 0.25 s of scaled time. At 0.02 s a step that
  // makes 12 steps and leaves half a step over.
  engine->Step(1);
  EXPECT_EQ(steps, 12) << "a quarter second of scaled time";
  EXPECT_EQ(stepDelta, Time::kFixedStep);
  EXPECT_FLOAT_EQ(Time::Now(), 0.25f);
  EXPECT_FLOAT_EQ(Time::RealNow(), 1);
  EXPECT_FLOAT_EQ(Time::Delta(), 0.25f);

  for (const float nonsense : {INFINITY, NAN}) {
    Time::SetScale(nonsense);
    EXPECT_EQ(Time::Scale(), 0);
  }
  Time::SetScale(-3);
  EXPECT_EQ(Time::Scale(), 0);
  Advance(1);
  EXPECT_EQ(steps, 12);
  EXPECT_FLOAT_EQ(Time::Now(), 0.25f);
  EXPECT_EQ(Time::Delta(), 0);
  EXPECT_FLOAT_EQ(Time::RealDelta(), kFrameSeconds);
  EXPECT_EQ(Time::FrameCount(), 62);

  Time::SetScale(0.5f);
  // Each of these 60 frames brings 1/120 s, less than a physics step, so the time has to add up
  // across frames: 0.01 s left over and 0.5 s more give 25 steps.
  Advance(1);
  EXPECT_EQ(steps, 12 + 25);
  EXPECT_NEAR(Time::Now(), 0.75f, 1e-5);

  const float real = Time::RealNow();
  // A negative or NaN duration moves neither clock.
  engine->Step(-1);
  engine->Step(std::nanf(""));
  EXPECT_EQ(Time::RealNow(), real);
  EXPECT_NEAR(Time::Now(), 0.75f, 1e-5);
}

TEST_F(FrameTest, TheCalendarCanBeSuppliedAndMovesWithRealTime) {
  const LocalTime noon = std::chrono::local_days(2025y / 3 / 10) + 12h;
  EXPECT_EQ(Calendar::Now(), noon);
  EXPECT_EQ(Calendar::UtcNow().time_since_epoch(), noon.time_since_epoch());
  // At scale 0 only real time passes, and the calendar must still gain 90 s.
  Time::SetScale(0);
  Advance(90);
  EXPECT_EQ(Calendar::Now(), noon + 90s);

  const LocalTime midnight = std::chrono::local_days(2025y / 12 / 31) + 23h + 59min + 59s;
  Calendar::Set(midnight);
  Advance(2);
  EXPECT_EQ(std::chrono::floor<std::chrono::days>(Calendar::Now()), std::chrono::local_days(2026y / 1 / 1));
}

TEST_F(FrameTest, TheSameSeedGivesTheSameRun) {
  const auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 5; ++i)
      values.push_back(Random::Range(0.f, 100.f) + static_cast<float>(Random::Range(0, 9)));
    return values;
  };
  const std::vector<float> first = draw();
  Relaunch();
  EXPECT_EQ(draw(), first);
  // A further draw without a relaunch goes on in the sequence, so it differs.
  EXPECT_NE(draw(), first);
}

TEST_F(FrameTest, TheApplicationQuitsWithTheFirstFailure) {
  EXPECT_EQ(Application::DataDir(), dataFolder.Path());
  EXPECT_EQ(Screen::Size(), engine->Options().screenSize);
  engine->SetScreenSize({1080, 1920});
  EXPECT_EQ(Screen::Height(), 1920);
  Application::SetTargetFrameRate(0);
  EXPECT_EQ(Application::TargetFrameRate(), 1);
  EXPECT_FALSE(engine->QuitRequested());

  Application::Abort("the save is gone");
  ExpectError("the save is gone");
  // Quitting after a failure keeps the failure's exit code. Both calls only request the end, so
  // shutdown has not begun yet.
  Application::Quit();
  EXPECT_TRUE(engine->QuitRequested());
  EXPECT_EQ(engine->ExitCode(), EXIT_FAILURE);
  EXPECT_FALSE(Application::IsShuttingDown());
}

}  // namespace
}  // namespace drevomil
