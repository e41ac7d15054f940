/*
 * Checks the figures that jobs move in the stress scene and the toggle that swaps a job group for
 * a plain one. The first case runs with four threads and reads places out of the slot list before
 * and after time has passed. The second builds both groups and looks at which one is active.
 */
#include <gtest/gtest.h>

#include "devtools/JobModeToggleUI.h"
#include "devtools/TestUI.h"
#include "engine/Time.h"
#include "support/devtools/DevtoolsTest.h"

namespace drevomil {
namespace {

class JobStressThreaded : public DevtoolsTest {
 protected:
  // The shared options are applied first, so that they cannot overwrite the thread count.
  void Configure(EngineOptions& options) override {
    DevtoolsTest::Configure(options);
    options.threads = 4;
  }
};

TEST_F(JobStressThreaded, EveryFigureDriftsAtItsOwnVelocityAndEmptySlotsArePassedOver) {
  WriteContent("Things/Dot.json", "{}");
  const Ref<TestUI> stress =
      Build(R"({"components": {"TestUI": {"enemyPerfab": "Things/Dot"}}})")->GetComponent<TestUI>();
  Step();
  // A slot's index is row × 100 + column. Rows and columns 0 to 44 are filled, which makes 45 × 45
  // = 2025 figures; 45 is the first empty column of row 0 and 4500 the start of the first empty
  // row.
  const std::vector<Ref<SceneObject>>& slots = stress->m_TransformsAccessArray;
  ASSERT_EQ(slots.size(), 10000u);
  EXPECT_EQ(
      std::ranges::count_if(slots, [](const Ref<SceneObject>& slot) { return static_cast<bool>(slot); }),
      2025);
  for (const int empty : {45, 99, 4500, 9999}) EXPECT_FALSE(slots[empty]) << empty;

  // The first frame's job has moved them already; measure from here.
  const Vector3 corner = slots[4444]->Position();
  const Vector3 first = slots[0]->Position();
  const float start = Time::Now();
  // A figure destroyed between frames leaves an empty slot among filled ones, which the job has to
  // pass over.
  Destroy(slots[101]);
  Advance(2);
  const float elapsed = Time::Now() - start;
  // The speed along both x and z is a tenth of the column: 4.4 in column 44, 0.7 in column 7 even
  // in row 12, and nothing in column 0.
  EXPECT_LT(Distance(slots[4444]->Position(), corner + Vector3(4.4f, 0, 4.4f) * elapsed), 1e-3f);
  EXPECT_EQ(slots[0]->Position(), first);
  // Row 12, column 7, set out at ((7 - 20) x 2, 0, (12 - 20) x 2).
  const Vector3 expected = Vector3(-26, 0, -16) + Vector3(0.7f, 0, 0.7f) * Time::Now();
  EXPECT_LT(Distance(slots[1207]->Position(), expected), 0.05f);
  EXPECT_FALSE(slots[101]);
}

using JobModeToggle = DevtoolsTest;

TEST_F(JobModeToggle, StartsOnThePlainGroupWithItsToggleOffAndGreyed) {
  const Ref<SceneObject> scene = Build(R"({"components": {"Canvas": {}}, "children": [
      {"name": "Jobs"}, {"name": "Plain", "active": false},
      {"name": "Mode", "template": "UI/Common/Toggle", "components": {"Toggle": {"isOn": true, "onValueChanged": "#Switch.SetJobModeEnabled"}}},
      {"name": "Switch", "components": {"JobModeToggleUI": {"JobBundle": "#Jobs", "BasicBundle": "#Plain", "jobModeToggle": "#Mode"}}}]})");
  // The scene text sets the opposite of each state expected here, so only the component's start
  // can have brought them about.
  const Ref<Toggle> toggle = scene->Find("Mode")->GetComponent<Toggle>();
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(toggle->interactable);
  EXPECT_FALSE(scene->Find("Jobs")->IsActiveSelf());
  EXPECT_TRUE(scene->Find("Plain")->IsActiveSelf());

  // Being greyed does not stop a change made from code: the event still runs and swaps the groups
  // at once, without a frame between.
  toggle->SetOn(true);
  EXPECT_TRUE(scene->Find("Jobs")->IsActiveSelf());
  EXPECT_FALSE(scene->Find("Plain")->IsActiveSelf());
}

}  // namespace
}  // namespace drevomil
