/*
 * Checks when registered behaviours are stepped and in what order, by letting each step write its
 * label into a shared journal. Enabling a component registers it and disabling withdraws it, while
 * Frame clears the journal, runs one frame and returns what was written. A frame has an update
 * pass followed by a late pass, and labels ending in " late" come from the second. Comparing the
 * two halves shows which pass first saw a change.
 */
#include "core/batch/BatchBehaviourManager.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "support/core/CoreTest.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> journal;

/// Steps under its own class, writing its name into the journal.
template <class Kind>
class Logged : public BatchBehaviour {
 public:
  std::string label = "?";
  /// Throws from its step while set.
  bool failing = false;

  void OnUpdate() override {
    // The label goes in before the throw, so a failing step still shows in the journal.
    journal.push_back(label);
    if (failing) throw std::runtime_error("step failed");
    if (onUpdate) onUpdate();
  }
  void OnLateUpdate() override { journal.push_back(label + " late"); }

  std::function<void()> onUpdate;

 protected:
  // Kind is the type named in the base clause, not the object's own class, which is how a Barrel
  // comes to be registered as a Crate.
  void OnEnable() override { Register<Kind>(); }
  void OnDisable() override { UnRegister(); }
};

class Walker : public Logged<Walker> {};
class Crate : public Logged<Crate> {};
/// Registers under its base's kind.
class Barrel : public Crate {};

class BatchBehaviourManagerTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The journal is a global and outlives the fixture, so entries of an earlier test have to be
    // dropped here.
    journal.clear();
  }

  template <class T>
  Ref<T> Spawn(std::string label) {
    // Make already enables and registers the component, so the label is set after registration.
    // That is soon enough, as the label is not read until a step runs.
    const Ref<T> made = Make<T>();
    made->label = std::move(label);
    return made;
  }

  /// One frame's journal.
  std::vector<std::string> Frame() {
    // Entries left by a bare Step() call are thrown away, so the result covers this one frame.
    journal.clear();
    Step();
    return std::exchange(journal, {});
  }

  static int ManagerObjects() {
    int count = 0;
    for (const Ref<SceneObject>& root : Scenes::Roots()) count += root->Name() == "BatchBehaviourManager";
    return count;
  }
};

TEST_F(BatchBehaviourManagerTest, MakesOneManagerForTheRunAndNeverReusesAnId) {
  EXPECT_EQ(ManagerObjects(), 0);
  const Ref<Walker> first = Spawn<Walker>("a");
  const Ref<Walker> second = Spawn<Walker>("b");
  EXPECT_EQ(first->BatchUID(), 1);
  EXPECT_EQ(second->BatchUID(), 2);
  EXPECT_EQ(ManagerObjects(), 1);

  WriteContent("Scenes/Empty.json", R"({"objects": []})");
  Scenes::LoadNow("Empty");
  Step();
  // Neither the scene load nor the reset restarts the ids: two were given out before, and the next
  // is 3. Switching an object off and on is a new registration and costs another id, 4.
  BatchBehaviourManager::Instance()->Reset();
  const Ref<Walker> third = Spawn<Walker>("c");
  EXPECT_EQ(third->BatchUID(), 3);
  third->Object().SetActive(false);
  third->Object().SetActive(true);
  EXPECT_EQ(third->BatchUID(), 4);
  EXPECT_EQ(ManagerObjects(), 1);
}

TEST_F(BatchBehaviourManagerTest, ADestroyedManagerIsNotReplaced) {
  Spawn<Walker>("a");
  Destroy(&BatchBehaviourManager::Instance()->Object());
  Step();
  EXPECT_FALSE(BatchBehaviourManager::Instance());
  // With the manager destroyed, registering is still allowed but does not create another one, so
  // nothing is stepped.
  Spawn<Walker>("b");
  EXPECT_EQ(ManagerObjects(), 0);
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(BatchBehaviourManagerTest, StepsEveryFrameAndLateWhileEnabled) {
  const Ref<Walker> walker = Spawn<Walker>("w");
  EXPECT_THAT(Frame(), ElementsAre("w", "w late"));
  EXPECT_THAT(Frame(), ElementsAre("w", "w late"));
  walker->Object().SetActive(false);
  EXPECT_THAT(Frame(), IsEmpty());
  walker->Object().SetActive(true);
  EXPECT_THAT(Frame(), ElementsAre("w", "w late"));
  Destroy(&walker->Object());
  Step();
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(BatchBehaviourManagerTest, AnObjectWithdrawnBeforeItIsListedIsNeverStepped) {
  const Ref<Walker> walker = Spawn<Walker>("w");
  walker->Object().SetActive(false);
  EXPECT_THAT(Frame(), IsEmpty());
}

// A pooled object that goes back and comes out again within one frame must not be listed twice.
TEST_F(BatchBehaviourManagerTest, AnObjectWithdrawnAndRegisteredAgainInOneFrameStepsOnce) {
  const Ref<Walker> walker = Spawn<Walker>("w");
  Step();
  // The walker is already listed from the step above, so the withdrawal and the new registration
  // both have to be settled before the next pass.
  walker->Object().SetActive(false);
  walker->Object().SetActive(true);
  EXPECT_THAT(Frame(), ElementsAre("w", "w late"));
  EXPECT_THAT(Frame(), ElementsAre("w", "w late"));
}

TEST_F(BatchBehaviourManagerTest, AnObjectRegisteredInAPassStepsFromTheNextPass) {
  const Ref<Walker> spawner = Spawn<Walker>("spawner");
  Ref<Walker> spawned;
  spawner->onUpdate = [&] {
    // The guard spawns once, as this step runs again in the second frame. The newcomer misses the
    // update pass it was born in but is picked up by the late pass of the same frame.
    if (!spawned) spawned = Spawn<Walker>("spawned");
  };
  EXPECT_THAT(Frame(), ElementsAre("spawner", "spawner late", "spawned late"));
  EXPECT_THAT(Frame(), ElementsAre("spawner", "spawned", "spawner late", "spawned late"));
}

TEST_F(BatchBehaviourManagerTest, AnObjectDisabledDuringAPassIsNotSteppedInTheRestOfIt) {
  const Ref<Walker> killer = Spawn<Walker>("killer");
  const Ref<Walker> victim = Spawn<Walker>("victim");
  // The killer registered first and so steps first. The victim is still listed when its turn
  // comes, yet both its update and its late step are left out.
  killer->onUpdate = [&] { victim->Object().SetActive(false); };
  EXPECT_THAT(Frame(), ElementsAre("killer", "killer late"));
}

TEST_F(BatchBehaviourManagerTest, WhileSuspendedOnlyTheLatePassRunsButRegistrationsGoOn) {
  Spawn<Walker>("a");
  corePort.worldSuspended = true;
  EXPECT_THAT(Frame(), ElementsAre("a late"));
  // Registered while the update pass is held back, "b" is listed by the late pass and keeps its
  // place behind "a" once updates resume.
  Spawn<Walker>("b");
  EXPECT_THAT(Frame(), ElementsAre("a late", "b late"));
  corePort.worldSuspended = false;
  EXPECT_THAT(Frame(), ElementsAre("a", "b", "a late", "b late"));
}

TEST_F(BatchBehaviourManagerTest, KindsStepInTheOrderOfTheirFirstRegistrationSinceTheLastReset) {
  // Crate gets index 0 and Walker index 1. The barrel comes last but shares the crates' index, so
  // it steps ahead of the walker.
  Spawn<Crate>("crate");
  Spawn<Walker>("walker");
  Spawn<Barrel>("barrel");
  EXPECT_THAT(Frame(), ElementsAre("crate", "barrel", "walker", "crate late", "barrel late", "walker late"));

  BatchBehaviourManager::Instance()->Reset();
  EXPECT_THAT(Frame(), IsEmpty()) << "enabled objects wait until they register again";
  Spawn<Walker>("walker 2");
  EXPECT_EQ(Spawn<Crate>("crate 2")->BatchIndex(), 1);
  EXPECT_EQ(Spawn<Barrel>("barrel 2")->BatchIndex(), 1);
  // Indices are handed out afresh, so the walkers now come first.
  EXPECT_THAT(Frame(), ElementsAre("walker 2", "crate 2", "barrel 2", "walker 2 late", "crate 2 late",
                                   "barrel 2 late"));
}

TEST_F(BatchBehaviourManagerTest, KindsComeInTheOrderOfTheirIndicesEvenWhenAFirstRegistrationWasWithdrawn) {
  // The walker takes index 0 and leaves before a table is made for it; the crate's table comes first.
  const Ref<Walker> early = Spawn<Walker>("early");
  early->Object().SetActive(false);
  Spawn<Crate>("crate");
  Step();
  // The walker's kind still holds index 0, so the update pass puts it before the crate, which has
  // 1. The late pass of this same frame still has the crate first.
  early->Object().SetActive(true);
  EXPECT_THAT(Frame(), ElementsAre("early", "crate", "crate late", "early late"));
}

TEST_F(BatchBehaviourManagerTest, AStepThatThrowsEndsThePassAndIsLogged) {
  const Ref<Walker> first = Spawn<Walker>("first");
  Spawn<Walker>("second");
  first->failing = true;
  // The throw costs "second" its update step, but the late pass is run separately and reaches
  // both.
  EXPECT_THAT(Frame(), ElementsAre("first", "first late", "second late"));
  ExpectError("step failed");
  first->failing = false;
  EXPECT_THAT(Frame(), ElementsAre("first", "second", "first late", "second late"));
}

}  // namespace
}  // namespace drevomil
