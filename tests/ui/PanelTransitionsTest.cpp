// Panels open with a short growth and fade on real time, the same in the menus and over a paused battle. With
// DREVOMIL_SHOTS naming a folder, a frame early in the opening and one after it are saved there.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/widgets/Canvas.h"
#include "support/ui/MenuBattle.h"
#include "support/ui/MenuPictures.h"

namespace drevomil {
namespace {

/// The panel's look at a moment: its opacity and its size, as factors of its look once open.
struct Look {
  float alpha;
  float scale;
};

Look LookOf(const Ref<SceneObject>& panel) {
  const Ref<CanvasGroup> group = panel->GetComponent<CanvasGroup>();
  return {group ? group->alpha : 1, panel->LocalScale().x};
}

class PanelTransitionsTest : public PicturesOf<MenuBattle<MenuTest>> {
 protected:
  /// Follows a panel that has just been shown through its opening, saving the first frame and the last.
  void ExpectOpening(const Ref<SceneObject>& panel, const std::string& name) {
    ASSERT_TRUE(panel && panel->IsActiveInHierarchy()) << name;
    Shoot(name + "-opening", 2);
    const Look early = LookOf(panel);
    EXPECT_LT(early.alpha, 0.9f) << name;
    EXPECT_LT(early.scale, 0.99f) << name;
    // Done within a quarter of a second of real time, whatever the time scale.
    Advance(0.25f);
    Shoot(name + "-open", 1);
    const Look open = LookOf(panel);
    EXPECT_FLOAT_EQ(open.alpha, 1) << name;
    EXPECT_FLOAT_EQ(open.scale, 1) << name;
  }
};

TEST_P(PanelTransitionsTest, AMenuPanelGrowsAndFadesIntoPlace) {
  OpenMenu();
  finger.Tap("MainScreen/Start");
  ExpectOpening(FindWidget("RolePanel"), "souls");
  finger.Tap("RolePanel/Close");
  finger.Tap("MainScreen/Talent");
  ExpectOpening(FindWidget("TalentPanel"), "talents");
}

TEST_P(PanelTransitionsTest, ThePausePanelOpensTheSameWayWhileTheGameStandsStill) {
  StartBattle();
  Advance(1);
  Display()->OnClickPauseBattle();
  ASSERT_EQ(Time::Scale(), 0);
  ExpectOpening(Display()->BackPanel, "pause");
}

INSTANTIATE_TEST_SUITE_P(Orientations, PanelTransitionsTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
