/*
 * Builds small hierarchies and checks how a child's pose follows its parent's, what a change of
 * parent keeps, how searches treat inactive branches, and which callbacks components hear. Tests
 * of callbacks attach a Probe and read its log with Probe::Take, which also empties it, so a call
 * right after the setup clears the lines of waking up. Destruction is checked after a Step, which
 * runs a frame.
 */
#include "engine/scene/SceneObject.h"

#include <gmock/gmock.h>

#include "engine/scene/LayerTable.h"
#include "support/engine/Probe.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kTolerance = 1e-5f;

// Rotations and divisions by scale leave float rounding, so vectors are compared by their distance
// and not by equality.
MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < kTolerance; }

/// An interface that a component may offer.
struct Damageable {
  virtual ~Damageable() = default;
  virtual void Hurt(int amount) = 0;
};

class Crate : public Component, public Damageable {
 public:
  void Hurt(int amount) override { health -= amount; }
  int health = 10;
};

class SceneObjectTest : public ProbeTest {};

TEST_F(SceneObjectTest, AChildsPlaceInTheWorldFollowsItsParents) {
  const Ref<SceneObject> parent = SceneObject::Create("Parent");
  parent->SetLocalPosition({1, 0, 0});
  parent->SetLocalRotation(Euler(0, 90, 0));
  parent->SetLocalScale(kOne * 2.f);
  const Ref<SceneObject> child = SceneObject::Create("Child", parent);
  child->SetLocalPosition({0, 0, 1});
  child->SetLocalScale({1, 3, 1});

  // The parent's scale, rotation and position apply in that order: (0, 0, 1) doubles to (0, 0, 2),
  // the quarter turn about up carries it to (2, 0, 0), and the parent's place adds (1, 0, 0).
  EXPECT_THAT(child->Position(), IsNear(Vector3(3, 0, 0)));
  EXPECT_THAT(child->Forward(), IsNear(kRight));
  EXPECT_THAT(child->WorldScale(), IsNear(Vector3(2, 6, 2)));
  EXPECT_THAT(child->InverseTransformPoint(child->TransformPoint({1, 2, 3})), IsNear(Vector3(1, 2, 3)));

  // Setting a world position solves for the local one: (1, 4, -2) less the parent's place is (0,
  // 4, -2), turned back it is (2, 4, 0), and halved (1, 2, 0).
  child->SetPosition({1, 4, -2});
  EXPECT_THAT(child->Position(), IsNear(Vector3(1, 4, -2)));
  EXPECT_THAT(child->LocalPosition(), IsNear(Vector3(1, 2, 0)));
  parent->Translate({0, 1, 0});
  EXPECT_THAT(child->Position(), IsNear(Vector3(1, 5, -2)));

  child->SetRotation(kNoRotation);
  EXPECT_THAT(child->Forward(), IsNear(kForward));
  // The parent now stands at (1, 1, 0), so the offset (0, 4, -2) turns to (-2, 4, 0) and the child
  // lands on (-1, 5, 0).
  child->RotateAround(parent->Position(), kUp, 90);
  EXPECT_THAT(child->Position(), IsNear(Vector3(-1, 5, 0)));
  EXPECT_THAT(child->Forward(), IsNear(kRight));
  child->LookAt(child->Position() + kUp);
  EXPECT_THAT(child->Forward(), IsNear(kUp));
}

TEST_F(SceneObjectTest, ANewParentKeepsTheWorldPoseOrTheLocalOne) {
  const Ref<SceneObject> holder = SceneObject::Create("Holder");
  holder->SetLocalPosition({0, 10, 0});
  holder->SetLocalRotation(Euler(0, 180, 0));
  holder->SetLocalScale(kOne * 4.f);
  const Ref<SceneObject> item = SceneObject::Create("Item");
  item->SetLocalPosition({1, 2, 3});

  // The world pose is kept by default, so the local values take up the difference: under a holder
  // of scale 4 the item's local scale becomes a quarter.
  item->SetParent(holder);
  EXPECT_THAT(item->Position(), IsNear(Vector3(1, 2, 3)));
  EXPECT_THAT(item->Forward(), IsNear(kForward));
  EXPECT_THAT(item->WorldScale(), IsNear(kOne));

  item->SetParent(nullptr, Keep::Local);
  EXPECT_THAT(item->Position(), IsNear(item->LocalPosition()));
  EXPECT_EQ(item->Parent(), nullptr);

  // An object can go neither under itself nor under its own descendant, or the chain of parents
  // would have no end.
  EXPECT_THROW(holder->SetParent(holder), std::logic_error);
  item->SetParent(holder);
  EXPECT_THROW(holder->SetParent(item), std::logic_error);
}

TEST_F(SceneObjectTest, TheHierarchyCanBeWalkedAndSearched) {
  const Ref<SceneObject> root = SceneObject::Create("Root");
  const Ref<SceneObject> a = SceneObject::Create("A", root);
  const Ref<SceneObject> b = SceneObject::Create("B", root);
  const Ref<SceneObject> leaf = SceneObject::Create("Leaf", b);
  const Ref<Probe> deep = leaf->AddComponent<Probe>();
  EXPECT_LT(root->InstanceId(), leaf->InstanceId());

  EXPECT_EQ(root->Find("B/Leaf"), leaf);
  // A path is matched from the direct children down, so a grandchild's bare name finds nothing.
  EXPECT_EQ(root->Find("Leaf"), nullptr);
  EXPECT_EQ(leaf->Path(), "Root/B/Leaf");
  EXPECT_TRUE(leaf->IsWithin(*root));
  EXPECT_FALSE(a->IsWithin(*b));

  b->SetSiblingIndex(0);
  EXPECT_EQ(root->Child(0), b);
  EXPECT_EQ(a->SiblingIndex(), 1);
  // An index past the end is brought back to the last place, here 1.
  b->SetSiblingIndex(99);
  EXPECT_EQ(root->Child(1), b);

  EXPECT_EQ(root->GetComponentInChildren<Probe>(), deep);
  EXPECT_EQ(leaf->GetComponentInParent<Probe>(), deep);
  EXPECT_EQ(a->GetComponentInParent<Probe>(), nullptr);
  b->SetActive(false);
  // Leaf's own switch is still on, but an object below an inactive one counts as inactive too.
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(Search::All), deep);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(Search::All).size(), 1u);

  std::vector<std::string> walked;
  root->Walk([&](SceneObject& object) { walked.push_back(object.Name()); }, Search::Active);
  EXPECT_THAT(walked, ElementsAre("Root", "A"));

  const Ref<Component> asComponent = root->GetComponentInChildren<Component>(Search::All);
  EXPECT_EQ(asComponent.As<Probe>(), deep);
  EXPECT_EQ(asComponent.As<SceneObject>(), nullptr);
}

TEST_F(SceneObjectTest, AComponentCanBeHeldByAnInterfaceItOffers) {
  const Ref<SceneObject> object = SceneObject::Create("Crate");
  object->AddComponent<Probe>();
  const Ref<Crate> crate = object->AddComponent<Crate>();
  // The Probe was added first but offers no Damageable, so the lookup passes over it and reaches
  // the Crate.
  const Ref<Damageable> target = object->GetComponent<Damageable>();
  ASSERT_TRUE(target);
  target->Hurt(3);
  EXPECT_EQ(crate->health, 7);
  EXPECT_EQ(target.As<Crate>(), crate);
  EXPECT_EQ(object->GetComponent<Probe>().As<Damageable>(), nullptr);

  Destroy(object);
  Step();
  EXPECT_FALSE(target);
  EXPECT_THROW(target->Hurt(1), NullRefError);
}

TEST_F(SceneObjectTest, AWatcherHearsOfAMovementOnceUntilThePlaceIsRead) {
  const Ref<SceneObject> parent = SceneObject::Create("Parent");
  const Ref<Probe> probe = SceneObject::Create("Watcher", parent)->AddComponent<Probe>();
  probe->Watch();
  Probe::Take();
  (void)probe->Object().Position();

  parent->SetLocalPosition({1, 0, 0});
  // The place has not been read since the first change, so this one adds no second line.
  parent->SetLocalPosition({2, 0, 0});
  EXPECT_THAT(Probe::Take(), ElementsAre("Watcher.OnMoved"));
  (void)probe->Object().Position();
  probe->Object().SetLayer(3);
  EXPECT_THAT(Probe::Take(), ElementsAre("Watcher.OnMoved"));
  (void)probe->Object().Rotation();
  probe->Object().SetLayer(3);
  EXPECT_THAT(Probe::Take(), IsEmpty()) << "the same layer is no movement";
}

TEST_F(SceneObjectTest, ApplicationNewsReachTheAwakeActiveComponents) {
  SceneObject::Create("Awake")->AddComponent<Probe>();
  const Ref<SceneObject> sleeper = SceneObject::Create("Sleeper");
  // Switched off before the Probe is added, so that component never wakes and hears none of the
  // news below.
  sleeper->SetActive(false);
  sleeper->AddComponent<Probe>();
  Probe::Take();

  engine->SetFocus(false);
  // Repeating the present focus state is no news: the two calls give one Blur.
  engine->SetFocus(false);
  engine->SetPaused(true);
  engine->SetPaused(false);
  engine->SetFocus(true);
  EXPECT_THAT(Probe::Take(), ElementsAre("Awake.Blur", "Awake.Pause", "Awake.Resume", "Awake.Focus"));
  std::vector<std::string> lines;
  Probe::When("*.Quit", [&](Probe& self) { lines.push_back(self.Label() + " quits"); });
  Quit();
  EXPECT_THAT(lines, ElementsAre("Awake quits"));
}

TEST_F(SceneObjectTest, LayersComeFromTheirTable) {
  const int ground = LayerTable::NameToLayer("Ground");
  const int cover = LayerTable::NameToLayer("Cover");
  EXPECT_EQ(LayerTable::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerTable::NameToLayer("Nowhere"), -1);
  EXPECT_NE(LayerTable::NameToLayer("Bullet"), LayerTable::NameToLayer("Bullets"));
  EXPECT_TRUE(LayerTable::CollidesWith(0) & MaskOf(ground));
  EXPECT_TRUE(LayerTable::CollidesWith(ground) & MaskOf(0)) << "a pair holds both ways";
  EXPECT_FALSE(LayerTable::CollidesWith(ground) & MaskOf(cover));
  // Layer numbers wrap in a mask: 33 is 32 + 1 and gives the bit of layer 1.
  EXPECT_EQ(MaskOf(33), MaskOf(1));
}

}  // namespace
}  // namespace drevomil
