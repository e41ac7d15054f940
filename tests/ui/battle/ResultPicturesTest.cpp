// Draws the revival offer, the battle report and the lost-battle panel in portrait, tall and landscape.
#include <gtest/gtest.h>

#include "data/GameDataManager.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Scenes.h"
#include "profile/QuestsManager.h"
#include "profile/components/GuidePanel.h"
#include "support/ui/MenuBattle.h"
#include "support/ui/MenuPictures.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/battle/LosePanel.h"
#include "ui/battle/WinPanel.h"

namespace drevomil {
namespace {

using ResultPicturesTest = MenuBattle<MenuPictures>;

// No battle is fought here; the waves, coins and time that the panels show are set by hand.
TEST_P(ResultPicturesTest, DrawsTheOfferTheReportAndTheLostBattle) {
  OpenMenu();
  // As in a battle: the main screen and its tutorial are away.
  Menu()->menuPanel->SetActive(false);
  Menu()->guidePanel->Object().SetActive(false);
  Menu()->battleHUDPanel->Object().SetActive(true);
  // A revival is offered only while waves are left, so the list must not be empty.
  GameDataManager->SpawnInfos.resize(3);
  world->LevelRewardCoinCount = 1260;
  // 754 seconds are 12 minutes and 34 seconds.
  world->BattleDuration = 754;
  const Ref<WinPanel> panel = Scenes::FindComponent<WinPanel>(Search::All);
  panel->Object().SetActive(true);
  panel->Init(false);
  // Long enough for the decline button, which appears after two seconds, and well short of the
  // nine at which the offer gives way to the report.
  Advance(2.5f);
  Shoot("relive");

  // Quest progress has to come before the report opens, because opening it grants the finished
  // quests and lists their rewards.
  QuestsManager->OnQuestEvent(CompleteType::Level, -1, 10, false);
  QuestsManager->OnQuestEvent(CompleteType::TotalKill, -1, 100, true);
  panel->OnClickBtnReport();
  // The collect buttons come up about two seconds into the report.
  Advance(2.2f);
  Shoot("report");

  panel->Object().SetActive(false);
  const Ref<SceneObject> lost =
      Instantiate(Prefab::Load("UI/Battle/LosePanel"), Ref<SceneObject>(&Menu()->battleHUDPanel->Object()));
  lost->GetComponent<LosePanel>()->Init();
  Shoot("lost");
}

INSTANTIATE_TEST_SUITE_P(Orientations, ResultPicturesTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(540, 1170), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
