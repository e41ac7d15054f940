/*
 * Checks how scenes are loaded, unloaded, reloaded and searched. The fixture writes two scene
 * files at launch, Menu and Battle, and loads Menu at once with LoadNow. The other loads and the
 * unloads are requests that later frames carry out in the order they were made, so the tests call
 * Step before they look at the result: an additive load takes two frames, an unload by itself one.
 * Probes in the files log the callbacks, which shows what woke or was destroyed and in which
 * order.
 */
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

#include "engine/assets/ContentError.h"
#include "support/engine/Probe.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScenesTest : public ProbeTest {
 protected:
  void OnLaunch() override {
    // Hub refers to Board, which stands later in the file, so the reference can only be filled in
    // once both exist. Slot is inactive: it counts as an object but neither wakes nor turns up in
    // a search by default.
    WriteContent("Scenes/Menu.json", R"({"objects": [
      {"name": "Hub", "tag": "Hub", "components": {"Probe": {"label": "Hub", "peer": "#Board"}}},
      {"name": "Board", "components": {"Probe": {"label": "Board"}},
       "children": [{"name": "Slot", "active": false, "components": {"Probe": {"label": "Slot"}}}]}
    ]})");
    // Ground shares Driver's tag but has no Probe, so a search by tag gives two objects while the
    // log names just Driver and Hero.
    WriteContent("Scenes/Battle.json", R"({"objects": [
      {"name": "Driver", "tag": "Driver", "components": {"Probe": {"label": "Driver"}},
       "children": [{"name": "Hero", "components": {"Probe": {"label": "Hero"}}}]},
      {"name": "Ground", "tag": "Driver"}
    ]})");
    Scenes::LoadNow("Menu");
  }

  static std::vector<std::string> NamesOfRoots() {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& root : Scenes::Roots()) names.push_back(root->Name());
    return names;
  }
};

TEST_F(ScenesTest, AScenesObjectsWakeInFileOrderWithTheirReferencesInTheCopy) {
  EXPECT_THAT(Probe::Take(), ElementsAre("Hub.Awake", "Hub.OnEnable", "Board.Awake", "Board.OnEnable"));
  const Ref<Probe> hub = Scenes::FindByName("Hub")->GetComponent<Probe>();
  EXPECT_EQ(hub->peer, Scenes::FindByName("Board")->GetComponent<Probe>());
  EXPECT_EQ(Scenes::ActiveName(), "Menu");
  EXPECT_EQ(Scenes::FirstName(), "Menu");
  EXPECT_EQ(Scenes::ObjectCount(), 3);
  EXPECT_TRUE(Scenes::Exists("Battle"));
  EXPECT_FALSE(Scenes::Exists("Nowhere"));
  // An unknown scene is refused at the request itself, with no frame in between.
  EXPECT_THROW(Scenes::Load("Nowhere"), ContentError);
}

TEST_F(ScenesTest, AnAdditiveLoadReportsProgressAndCompletesAtTheEndOfALaterFrame) {
  Probe::Take();
  const SceneOperation load = Scenes::LoadAdditive("Battle");
  EXPECT_EQ(load->progress, 0);
  Step();
  // After one frame the load is under way, and nothing of the scene can be seen yet; the second
  // frame brings it in whole.
  EXPECT_GT(load->progress, 0);
  EXPECT_LT(load->progress, 1);
  EXPECT_FALSE(load->isDone);
  EXPECT_FALSE(Scenes::IsLoaded("Battle"));
  Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(load->progress, 1);
  EXPECT_TRUE(Scenes::IsLoaded("Battle"));
  EXPECT_TRUE(Scenes::IsLoaded("Menu"));
  EXPECT_THAT(Probe::Take("Awake"), ElementsAre("Driver.Awake", "Hero.Awake"));
  EXPECT_THAT(NamesOfRoots(), ElementsAre("Hub", "Board", "Driver", "Ground"));
  EXPECT_EQ(Scenes::FindAllWithTag("Driver").size(), 2u);
}

TEST_F(ScenesTest, NewRootsJoinTheActiveSceneAndGoWithIt) {
  Scenes::LoadAdditive("Battle");
  Step(2);
  EXPECT_FALSE(Scenes::SetActive("Nowhere"));
  EXPECT_TRUE(Scenes::SetActive("Battle"));
  EXPECT_EQ(Scenes::ActiveName(), "Battle");
  const Ref<SceneObject> effect = SceneObject::Create("Effect");
  const Ref<SceneObject> keeper = SceneObject::Create("Keeper");
  keeper->SurviveSceneLoads();
  // An object taken out of its parent stays in its scene, whichever scene is active.
  Scenes::SetActive("Menu");
  const Ref<SceneObject> hero = Scenes::FindByName("Hero");
  // Menu is active here, yet Hero came with Battle and stays in it as a root, so the unload below
  // takes it too. MenuThing, created a moment later, belongs to Menu.
  hero->SetParent(nullptr);
  const Ref<SceneObject> menuThing = SceneObject::Create("MenuThing");
  Scenes::SetActive("Battle");
  Probe::Take();

  const SceneOperation unload = Scenes::Unload("Battle");
  Step();
  EXPECT_TRUE(unload->isDone);
  EXPECT_FALSE(Scenes::IsLoaded("Battle"));
  EXPECT_FALSE(effect);
  EXPECT_FALSE(hero);
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(menuThing);
  EXPECT_THAT(Probe::Take("OnDestroy"), ElementsAre("Driver.OnDestroy", "Hero.OnDestroy"));
  EXPECT_EQ(Scenes::ActiveName(), "Menu");
  // Battle was the active scene, so Menu has taken its place. Keeper belongs to neither scene and
  // is listed after the roots of the loaded ones.
  EXPECT_THAT(NamesOfRoots(), ElementsAre("Hub", "Board", "MenuThing", "Keeper"));
}

TEST_F(ScenesTest, ALoadReplacesAllButTheSurvivors) {
  const Ref<SceneObject> keeper = SceneObject::Create("Keeper");
  keeper->SurviveSceneLoads();
  Scenes::LoadAdditive("Battle");
  Step(2);
  Scenes::Load("Battle");
  Step(2);
  EXPECT_THAT(NamesOfRoots(), ElementsAre("Driver", "Ground", "Keeper"));
  EXPECT_EQ(Scenes::FirstName(), "Battle");
  EXPECT_EQ(Scenes::ActiveName(), "Battle");
  EXPECT_FALSE(Scenes::IsLoaded("Menu"));
}

TEST_F(ScenesTest, AReloadBringsTheActiveSceneBackAsItWasAuthored) {
  const Ref<SceneObject> board = Scenes::FindByName("Board");
  board->SetLocalPosition({5, 0, 0});
  Destroy(Scenes::FindByName("Hub"));
  Step();
  Probe::Take();

  // The file is read once: the reload does not need it any more.
  RemoveContent("Scenes/Menu.json");
  Scenes::Reload();
  Step(2);
  // The reload makes new objects, so a reference to the old Board goes empty although an object of
  // that name exists again.
  EXPECT_FALSE(board);
  EXPECT_THAT(NamesOfRoots(), ElementsAre("Hub", "Board"));
  EXPECT_EQ(Scenes::FindByName("Board")->LocalPosition(), kZero);
  EXPECT_THAT(Probe::Take("Awake"), ElementsAre("Hub.Awake", "Board.Awake"));
}

TEST_F(ScenesTest, ChangesRequestedTogetherAreCarriedOutInOrder) {
  const SceneOperation load = Scenes::LoadAdditive("Battle");
  // Battle is not loaded yet, but the unload waits behind the load, so by its turn there is
  // something to remove. Alone it would take one frame; here both end in the second.
  const SceneOperation unload = Scenes::Unload("Battle");
  Step();
  EXPECT_FALSE(load->isDone);
  EXPECT_FALSE(unload->isDone);
  Step();
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(unload->isDone);
  EXPECT_FALSE(Scenes::IsLoaded("Battle"));
  EXPECT_THAT(Probe::Take("OnDestroy"), ElementsAre("Driver.OnDestroy", "Hero.OnDestroy"));
}

TEST_F(ScenesTest, AnUnloadThatCannotBeDoneIsAnError) {
  // A request that cannot be met still counts as done, so nobody waits on it for ever; the failure
  // is told as an error.
  const SceneOperation unknown = Scenes::Unload("Battle");
  const SceneOperation only = Scenes::Unload("Menu");
  Step();
  EXPECT_TRUE(unknown->isDone);
  EXPECT_TRUE(only->isDone);
  ExpectError("the scene Battle cannot be unloaded: it is not loaded");
  ExpectError("the scene Menu cannot be unloaded: it is the only one");
  EXPECT_TRUE(Scenes::IsLoaded("Menu"));

  // With another beside it, the first scene can go, and the other becomes the first.
  Scenes::LoadAdditive("Battle");
  // The load goes first, so Menu is no longer the only scene when its unload comes up.
  Scenes::Unload("Menu");
  Step(2);
  EXPECT_EQ(Scenes::FirstName(), "Battle");
  EXPECT_EQ(Scenes::ActiveName(), "Battle");
}

TEST_F(ScenesTest, ANewcomerThatEndsItselfOnWakingNeverStarts) {
  Probe::When("Driver.Awake", [](Probe& self) { Destroy(&self.Object()); });
  Scenes::LoadAdditive("Battle");
  // Two frames bring the scene in, and the third gives a late Start the chance to show up in the
  // log.
  Step(3);
  EXPECT_EQ(Scenes::FindByName("Driver"), nullptr);
  const std::vector<std::string> lines = Probe::Take();
  EXPECT_THAT(lines, testing::Contains("Driver.OnDestroy"));
  EXPECT_THAT(lines, testing::Not(testing::Contains("Driver.Start")));
  EXPECT_THAT(lines, testing::Not(testing::Contains("Hero.Start")));
}

TEST_F(ScenesTest, SearchesSeeOnlyActiveObjects) {
  EXPECT_EQ(Scenes::FindByName("Slot"), nullptr);
  EXPECT_EQ(Scenes::FindWithTag("Hub"), Scenes::FindByName("Hub"));
  EXPECT_EQ(Scenes::FindComponent<Probe>()->Label(), "Hub");
  Scenes::FindByName("Hub")->SetActive(false);
  EXPECT_EQ(Scenes::FindWithTag("Hub"), nullptr);
  // The search gives the first match in scene order, so with Hub switched off Board is next, while
  // Search::All still finds Hub.
  EXPECT_EQ(Scenes::FindComponent<Probe>()->Label(), "Board");
  EXPECT_EQ(Scenes::FindComponent<Probe>(Search::All)->Label(), "Hub");
}

}  // namespace
}  // namespace drevomil
