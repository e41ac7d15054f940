// Draws the super-fire picker with an affordable, a locked, an unaffordable and a chosen entry.
#include <gtest/gtest.h>

#include <vector>

#include "data/GameDataManager.h"
#include "engine/assets/Prefab.h"
#include "profile/UserData.h"
#include "profile/components/GuidePanel.h"
#include "support/ui/MenuPictures.h"
#include "ui/meta/SuperFirePanel.h"

namespace drevomil {
namespace {

// Name and CostType keep the record's defaults here; the entries differ by price, unlock level and
// icon.
SuperFireData Fire(int id, SuperFireType type, int cost, int unlockLevel, const char* icon) {
  SuperFireData fire;
  fire.Id = id;
  fire.Type = type;
  fire.IconPath = icon;
  fire.CostCount = cost;
  fire.UnlockLevel = unlockLevel;
  return fire;
}

using SuperFirePicturesTest = MenuPictures;

TEST_P(SuperFirePicturesTest, DrawsThePicker) {
  OpenMenu();
  Menu()->guidePanel->Object().SetActive(false);
  GameDataManager->SuperFireDatas =
      std::vector{Fire(1, SuperFireType::Thunderbolt, 20, 0, "UISprites/WeaponIcons/155"),
                  Fire(2, SuperFireType::IceStorm, 10, 5, "UISprites/WeaponIcons/154"),
                  Fire(3, SuperFireType::Meteorite, 50, 0, "UISprites/WeaponIcons/152")};
  // The dictionary points into the vector above, so the vector must be filled first and left alone
  // while the picker is in use.
  GameDataManager->SuperFireDataDic.emplace();
  for (SuperFireData& fire : *GameDataManager->SuperFireDatas)
    (*GameDataManager->SuperFireDataDic)[fire.Type] = &fire;
  // With 30 energy the first entry (20) is affordable and the third (50) is not, while the second
  // is held back by its unlock level of 5.
  UserData->Energy = 30;
  const Ref<SuperFirePanel> panel =
      Instantiate(Prefab::Load("UI/Meta/SuperFirePanel"), Ref<SceneObject>(&Menu()->Object()))
          ->GetComponent<SuperFirePanel>();
  panel->Init();
  // Selecting the front entry adds the chosen state to the picture without needing a fourth
  // record.
  panel->Items().front()->OnClickSelect();
  Shoot("superfire");
}

// Each picture is drawn once upright and once sideways, with the same two side lengths swapped.
INSTANTIATE_TEST_SUITE_P(Orientations, SuperFirePicturesTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
