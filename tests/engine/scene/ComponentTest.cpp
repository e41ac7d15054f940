/*
 * Checks when a component's callbacks run and when a destroyed object or component stops being
 * reachable. Tests build small hierarchies, drive frames with Step and compare the journal that
 * Probe keeps, where a callback shows as a label, a dot and its name. Take hands over the lines
 * and removes them, so a Take with an unused result clears away the setup. When hooks code into a
 * named callback, which lets a test act from the middle of a frame. Frames last 1/60 s and physics
 * steps 0.02 s, so the first frame brings no FixedUpdate.
 */
#include "engine/scene/Component.h"

#include <gmock/gmock.h>

#include "engine/Time.h"
#include "engine/scene/Scenes.h"
#include "support/engine/Probe.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ComponentTest : public ProbeTest {
 protected:
  // With no parent the object is an active root, so Awake and OnEnable run inside AddComponent,
  // before this returns. Under an inactive parent neither runs yet.
  static Ref<Probe> ProbeOn(const std::string& name, Ref<SceneObject> parent = nullptr) {
    return SceneObject::Create(name, parent)->AddComponent<Probe>();
  }
};

TEST_F(ComponentTest, CallbacksFollowTheFrameFromWakingToDestruction) {
  const Ref<Probe> probe = ProbeOn("A");
  EXPECT_THAT(Probe::Take(), ElementsAre("A.Awake", "A.OnEnable"));

  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("A.Start", "A.Update", "A.LateUpdate"));
  // Two frames of 1/60 s make up the first physics step of 0.02 s.
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate"));

  Destroy(&probe->Object());
  EXPECT_TRUE(probe) << "destruction waits for the end of the frame";
  Step();
  // The object gets its whole last frame, LateUpdate included, and then OnDisable and OnDestroy.
  // By now 0.05 s have passed, which covers the second physics step, due at 0.04 s.
  EXPECT_THAT(Probe::Take(),
              ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"));
  EXPECT_FALSE(probe);
  Step();
  EXPECT_THAT(Probe::Take(), IsEmpty());
}

TEST_F(ComponentTest, AnInactiveObjectWakesWhenItFirstBecomesActiveInItsHierarchy) {
  const Ref<SceneObject> parent = SceneObject::Create("Parent");
  parent->SetActive(false);
  const Ref<Probe> child = ProbeOn("Child", parent);
  // Disabled while still asleep, so that waking and enabling can be told apart below.
  child->SetEnabled(false);
  Step();
  EXPECT_THAT(Probe::Take(), IsEmpty());

  // Awake comes inside the call, even for a disabled component, which is not enabled or started.
  parent->SetActive(true);
  EXPECT_THAT(Probe::Take(), ElementsAre("Child.Awake"));
  Step();
  EXPECT_THAT(Probe::Take(), IsEmpty());

  child->SetEnabled(true);
  EXPECT_THAT(Probe::Take(), ElementsAre("Child.OnEnable"));
  Step();
  // This is the third frame, which holds a physics step, yet no FixedUpdate is noted: the
  // component gets none before its Start.
  EXPECT_THAT(Probe::Take(), ElementsAre("Child.Start", "Child.Update", "Child.LateUpdate"));

  // Going to sleep and waking again neither wakes nor starts it twice.
  parent->SetActive(false);
  parent->SetActive(true);
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("Child.OnDisable", "Child.OnEnable", "Child.FixedUpdate",
                                         "Child.Update", "Child.LateUpdate"));
}

TEST_F(ComponentTest, DeactivatingFromAnUpdateStopsTheOthersAtOnce) {
  ProbeOn("First");
  const Ref<Probe> second = ProbeOn("Second");
  Step();
  Probe::Take();

  // The hook puts both objects to sleep from inside First.Update. Their OnDisable calls come
  // within SetActive, ahead of "after", while the running callback carries on to its end. Second
  // loses its Update, and both lose their LateUpdate, in this same frame.
  Probe::When("First.Update", [&](Probe& self) {
    self.Object().SetActive(false);
    second->Object().SetActive(false);
    Probe::Note("after");
  });
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("First.FixedUpdate", "Second.FixedUpdate", "First.Update",
                                         "First.OnDisable", "Second.OnDisable", "after"));
  Step();
  EXPECT_THAT(Probe::Take(), IsEmpty());
}

TEST_F(ComponentTest, DestroyingFromAnUpdateTakesEffectAtTheEndOfTheFrame) {
  ProbeOn("Killer");
  const Ref<Probe> doomed = ProbeOn("Doomed");
  Step(2);
  Probe::Take();

  Probe::When("Killer.Update", [&](Probe&) {
    Destroy(&doomed->Object());
    Destroy(&doomed->Object());  // Twice is once.
    Probe::Note(doomed ? "still there" : "gone");
  });
  Step();
  // Removes just the FixedUpdate lines and leaves the others for the next check.
  Probe::Take("FixedUpdate");
  EXPECT_THAT(Probe::Take(), ElementsAre("Killer.Update", "still there", "Doomed.Update", "Killer.LateUpdate",
                                         "Doomed.LateUpdate", "Doomed.OnDisable", "Doomed.OnDestroy"));
  EXPECT_FALSE(doomed);
  EXPECT_EQ(Scenes::FindByName("Doomed"), nullptr);
}

TEST_F(ComponentTest, ATimedDestructionWaitsForScaledTime) {
  const Ref<SceneObject> soon = SceneObject::Create("Soon");
  const Ref<SceneObject> now = SceneObject::Create("Now");
  Destroy(soon, 0.5f);
  // A negative delay acts like none: the object goes at the end of the coming frame.
  Destroy(now, -1);
  Step();
  EXPECT_FALSE(now);
  Time::SetScale(0);
  Advance(1);
  EXPECT_TRUE(soon);
  Time::SetScale(1);
  // One scaled frame passed before the clock was stopped, so 28 more make 29, or about 0.483 s.
  // The thirtieth reaches 0.5 s.
  Step(28);
  EXPECT_TRUE(soon);
  Step();
  EXPECT_FALSE(soon);
}

TEST_F(ComponentTest, ADestroyedComponentIsPassedOverAtOnceAndFreedAtTheEndOfTheFrame) {
  const Ref<SceneObject> object = SceneObject::Create("Object");
  const Ref<Probe> first = object->AddComponent<Probe>();
  const Ref<Probe> second = object->AddComponent<Probe>();
  Probe::Take();

  // Given as a Ref<Component>, this destroys the component alone; the object and its other Probe
  // live on.
  Destroy(Ref<Component>(first));
  EXPECT_EQ(object->GetComponent<Probe>(), second);
  EXPECT_EQ(object->GetComponents<Probe>().size(), 1u);
  EXPECT_TRUE(first);
  Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  // Both probes carry the same label, so a single line means that just one of them was destroyed.
  EXPECT_THAT(Probe::Take("OnDestroy"), ElementsAre("Object.OnDestroy"));
}

TEST_F(ComponentTest, ASubtreeHearsOfItsEndBeforeAnyOfItIsFreed) {
  const Ref<Probe> root = ProbeOn("Root");
  const Ref<Probe> child = ProbeOn("Child", &root->Object());
  const Ref<Probe> grandchild = ProbeOn("Grandchild", &child->Object());
  root->peer = grandchild;
  grandchild->peer = root;
  Probe::Take();

  // The star matches any label. Reading the peer inside OnDestroy shows what is still alive at
  // that moment: Root, told first, can name Grandchild, and Grandchild, told last, can still name
  // Root.
  Probe::When("*.OnDestroy", [](Probe& self) {
    Probe::Note(self.Label() + (self.peer ? " sees " + self.peer->Label() : " sees nothing"));
  });
  Destroy(&root->Object());
  Step();
  std::vector<std::string> lines = Probe::Take();
  // The three live through one more frame before they go, and its Start and Update lines are
  // beside the point here.
  std::erase_if(lines,
                [](const std::string& line) { return line.ends_with("Update") || line.ends_with("Start"); });
  EXPECT_THAT(lines, ElementsAre("Root.OnDisable", "Child.OnDisable", "Grandchild.OnDisable",
                                 "Root.OnDestroy", "Root sees Grandchild", "Child.OnDestroy",
                                 "Child sees nothing", "Grandchild.OnDestroy", "Grandchild sees Root"));
  EXPECT_FALSE(root);
  EXPECT_FALSE(grandchild);
}

TEST_F(ComponentTest, APartTakenOutOfADyingParentLivesOn) {
  const Ref<Probe> parent = ProbeOn("Parent");
  const Ref<Probe> child = ProbeOn("Child", &parent->Object());
  // The parent's OnDisable comes before the child's, so the child has left the hierarchy by the
  // time its own turn would come, and the destruction passes it by.
  Probe::When("Parent.OnDisable", [&](Probe&) { child->Object().SetParent(nullptr); });
  Destroy(&parent->Object());
  Step();
  EXPECT_FALSE(parent);
  ASSERT_TRUE(child);
  EXPECT_TRUE(child->Object().IsActiveInHierarchy());
  const std::vector<std::string> lines = Probe::Take();
  EXPECT_THAT(lines, testing::Not(testing::Contains("Child.OnDisable")));
  EXPECT_THAT(lines, testing::Not(testing::Contains("Child.OnDestroy")));
}

TEST_F(ComponentTest, OnlyWhatWokeHearsOfItsDestruction) {
  const Ref<SceneObject> sleeper = SceneObject::Create("Sleeper");
  sleeper->SetActive(false);
  // Added to a sleeping object, the probe is never woken, and so it gets no OnDestroy either.
  sleeper->AddComponent<Probe>();
  Destroy(sleeper);
  Step();
  EXPECT_THAT(Probe::Take(), IsEmpty());
  EXPECT_FALSE(sleeper);
}

TEST_F(ComponentTest, AnExceptionEndsOnlyThatCallAndTheFrameGoesOn) {
  Probe::When("Faulty.Awake", [](Probe&) { throw std::runtime_error("no awakening"); });
  ProbeOn("Faulty");
  ProbeOn("Sound");
  Probe::When("Faulty.Update", [](Probe&) { throw std::runtime_error("broken update"); });
  // An int is not a std::exception and has no message, so the error can only speak of an unknown
  // kind.
  Probe::When("Faulty.LateUpdate", [](Probe&) { throw 7; });
  ExpectError("Probe: no awakening");

  Step();
  // OnEnable follows although Awake threw. In the same way the failed Update holds back neither
  // Faulty's own LateUpdate, whose error is expected below, nor Sound's callbacks.
  EXPECT_THAT(Probe::Take(), testing::IsSupersetOf({"Faulty.OnEnable", "Sound.Update", "Sound.LateUpdate"}));
  ExpectError("Probe: broken update");
  ExpectError("Probe: an exception of an unknown kind");
  Step();
  // The filter compares the whole callback name: this frame's FixedUpdate and LateUpdate lines do
  // not count as "Update".
  EXPECT_THAT(Probe::Take("Update"), ElementsAre("Faulty.Update", "Sound.Update"));
  ExpectError("broken update");
  ExpectError("unknown kind");
}

TEST_F(ComponentTest, AComponentEnabledDuringUpdateStartsInTheNextFrame) {
  ProbeOn("Early");
  const Ref<SceneObject> late = SceneObject::Create("Late");
  late->SetActive(false);
  late->AddComponent<Probe>();
  Step();
  Probe::Take();

  // Late is woken in the middle of the updates, and its Start waits for the next frame.
  Probe::When("Early.Update", [&](Probe&) { late->SetActive(true); });
  Step();
  EXPECT_THAT(Probe::Take("Start"), IsEmpty());
  // A null function takes the hook away again.
  Probe::When("Early.Update", nullptr);
  Step();
  EXPECT_THAT(Probe::Take(), testing::IsSupersetOf({"Late.Start", "Late.Update"}));
}

TEST_F(ComponentTest, AStaleRefReadsAsNullAndThrowsWhenUsed) {
  const Ref<Probe> probe = ProbeOn("Probe");
  const Ref<SceneObject> object = &probe->Object();
  Destroy(object);
  Step();

  EXPECT_FALSE(probe);
  EXPECT_EQ(probe.Get(), nullptr);
  EXPECT_EQ(object, nullptr);
  EXPECT_THROW(probe->Label(), NullRefError);
  EXPECT_THROW(object->Name(), NullRefError);
  EXPECT_THROW(Ref<SceneObject>()->Name(), NullRefError);
  // Where no parent means the root, a parent that is gone is not taken for none.
  EXPECT_THROW(SceneObject::Create("Orphan", object), NullRefError);
  EXPECT_THROW(SceneObject::Create("Other")->SetParent(object), NullRefError);
  Step();
  // The Create that threw has left no object behind.
  EXPECT_EQ(Scenes::FindByName("Orphan"), nullptr);

  // A new object in the old one's place is not the old one.
  const Ref<SceneObject> newcomer = SceneObject::Create("Newcomer");
  EXPECT_FALSE(object);
  EXPECT_NE(object, newcomer);

  const Ref<SceneObject> fromEarlierRun = newcomer;
  // A Ref may outlast a whole run of the engine. It must read as null in the next run, even once
  // new objects have been made there.
  Relaunch();
  SceneObject::Create("Another");
  EXPECT_FALSE(fromEarlierRun);
}

TEST_F(ComponentTest, QuittingDestroysEverything) {
  ProbeOn("Survivor")->Object().SurviveSceneLoads();
  ProbeOn("Plain");
  std::vector<std::string> destroyed;
  // SurviveSceneLoads does not spare an object the end of the run. The check on the label keeps
  // Latecomer's own OnDestroy from making yet another object, and so on without end.
  Probe::When("*.OnDestroy", [&](Probe& self) {
    destroyed.push_back(self.Label());
    // What is made on the way out goes too.
    if (self.Label() == "Plain") ProbeOn("Latecomer");
  });
  Quit();
  EXPECT_THAT(destroyed, testing::UnorderedElementsAre("Survivor", "Plain", "Latecomer"));
}

}  // namespace
}  // namespace drevomil
