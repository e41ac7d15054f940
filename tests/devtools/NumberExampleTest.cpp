/*
 * Taps the buttons of the number demo with a simulated finger, and after each run of taps compares
 * the score and the count of drawn digits.
 */
#include "devtools/NumberExample.h"

#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "support/devtools/DevtoolsTest.h"
#include "support/engine/Finger.h"

namespace drevomil {
namespace {

using NumberDemo = DevtoolsTest;

TEST_F(NumberDemo, ButtonsRaiseAndLowerTheDrawnScoreButNeverBelowZero) {
  Scenes::LoadNow("NumberDemo");
  Step();
  // The finger moves the engine on through this callback, so frames pass during a tap.
  Finger finger([this] { Step(); });
  const Ref<NumberExample> demo = Scenes::FindComponent<NumberExample>();
  const Ref<NumberRenderer> renderer = demo->theScore;
  const auto tap = [&](const char* button, int times = 1) {
    for (int i = 0; i < times; ++i) finger.Tap(std::string("Buttons/") + button);
    Step();
  };
  ASSERT_EQ(renderer->Numbers().size(), 1u);

  // Button1 to Button6: up 1, down 1, up 10, down 10, up 100, down 100.
  const struct {
    const char* button;
    int times;
    int score;
  } taps[] = {{"Button2", 1, 0},    {"Button1", 5, 5},   {"Button4", 1, 5},
              {"Button3", 2, 25},   {"Button6", 1, 25},  {"Button5", 12, 1225},
              {"Button4", 1, 1215}, {"Button6", 12, 15}, {"Button2", 15, 0}};
  // Each row goes on from the last score. A step that would pass below zero is dropped, not cut to
  // zero: 5 less 10 stays 5, and 25 less 100 stays 25.
  for (const auto& [button, times, score] : taps) {
    tap(button, times);
    EXPECT_EQ(demo->score, score) << button;
    // One number is drawn for each digit, so 1225 needs four.
    EXPECT_EQ(renderer->Numbers().size(), std::to_string(score).size()) << button;
  }
}

}  // namespace
}  // namespace drevomil
