/*
 * Takes one chest from Init to Close: works out the coin total, lists the rewards, plays the state
 * of each stage and pays out through the world. Init has to come first, since it resets the stage
 * flags that OnClickGet and Update go by. OnClickGet starts the opening on one press and calls
 * Receive on a later one, while Update counts the coins up and then shows an evolution. The static
 * opening flag, driven by ChestBheaviour, links them: while it is up, presses are ignored and the
 * coins count.
 */
#include "ui/battle/ChestPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "core/TimerDelay.h"
#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "engine/PerRun.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/GameHelperRewards.h"
#include "ui/battle/RewardListItem.h"
#include "ui/hub/GameMenu.h"

namespace drevomil {

namespace {

constexpr std::string_view kButtonOpen = "打开";
/// The states played for each chest size, followed by the size.
constexpr std::string_view kBornState = "ChestBorn_Lv";
constexpr std::string_view kOpenState = "ChestOpen_Lv";
constexpr std::string_view kReceiveState = "ChestReceive_Lv";
constexpr std::string_view kButtonReceive = "领取";

struct OpeningFlag {
  bool value = false;
};
constexpr PerRun<OpeningFlag> opening;

/// Chests of five slots and more are the large size, those under three the small one.
int ChestSize(int slots) {
  // Slots 1 and 2 give size 1, 3 and 4 give 2, and 5 gives 3. The result ends the state names and,
  // less one, indexes openFXs.
  if (slots >= 5) return 3;
  if (slots < 3) return 1;
  return 2;
}

// Without a world or a hero the greed is 0, which leaves the coin total unscaled.
float HeroGreed() {
  const Ref<GameWorld> world = GameWorld::Instance();
  return world && world->CurrentPlayer ? world->CurrentPlayer->StatsInfo.greed : 0;
}

/// The weapon that an evolution of `weaponId` turns into.
std::optional<WeaponInfo> EvolvedWeapon(int weaponId) {
  const std::optional<WeaponInfo> weapon = GameDataManager->GetWeaponInfo(weaponId, 0);
  if (!weapon || weapon->addEvolvedWeapon == 0) return std::nullopt;
  return GameDataManager->GetWeaponInfo(weapon->addEvolvedWeapon, 0);
}

}  // namespace

void ChestPanel::Describe(Schema& schema) {
  schema.Required("animator", &ChestPanel::animator)
      .Required("weaponEvoGroup", &ChestPanel::weaponEvoGroup)
      .Required("weaponEvoIcon", &ChestPanel::weaponEvoIcon)
      .Required("weaponEvoName", &ChestPanel::weaponEvoName)
      .Required("weaponEvoDesc", &ChestPanel::weaponEvoDesc)
      .Required("rewardListItems", &ChestPanel::rewardListItems)
      .Required("textRewardCoinCount", &ChestPanel::textRewardCoinCount)
      .Required("textBtnState", &ChestPanel::textBtnState)
      .Required("openFXs", &ChestPanel::openFXs)
      .Required("fxRoot", &ChestPanel::fxRoot)
      .Operation("OnClickGet", &ChestPanel::OnClickGet)
      .Operation("OnRewardFinished", &ChestPanel::OnRewardFinished);
}

bool& ChestPanel::IsChestOpening() { return opening->value; }

// Three stages times three sizes make nine state names to find. Effects beyond the third are
// allowed but may not be empty, so MakeOpenFX can index by size without a check.
void ChestPanel::Validate() const {
  if (static_cast<int>(openFXs.size()) < kChestSizes)
    throw ContentError(fmt::format("openFXs needs an effect for each of the {} chest sizes", kChestSizes));
  if (std::ranges::any_of(openFXs, [](const Prefab& effect) { return !effect; }))
    throw ContentError("every entry of openFXs needs an effect");
  for (int size = 1; size <= kChestSizes; ++size) {
    for (std::string_view state : {kBornState, kOpenState, kReceiveState}) {
      const std::string name = fmt::format("{}{}", state, size);
      if (!animator->HasState(name)) throw ContentError("the animator has no state " + name);
    }
  }
}

void ChestPanel::Init(const PropInfo& info) {
  const Ref<GameWorld> world = GameWorld::Instance();
  if (world) world->IsSuspended = true;
  isEvoWeaponActived = false;
  isOpened = false;
  isReceived = false;
  rewardInfos = world ? world->GetChestRewards(info) : std::vector<RewardInfo>();

  const int slots = info.Params.at(0);
  rewardSlotCount = slots;
  chestNumber = ChestSize(slots);
  int coins = slots * kCoinsPerSlot;
  for (const RewardInfo& reward : rewardInfos) {
    if (reward.Type == RewardType::Coin) coins += reward.Count;
  }
  // Three slots and a coin reward of 30 make 3 * 50 + 30 = 180; a greed of 0.5 raises that to 270.
  // A fraction of a coin is dropped.
  rewardCoinCount = static_cast<int>(std::floor((HeroGreed() + 1) * static_cast<float>(coins)));

  FillCells();
  textRewardCoinCount->SetText("0");
  textBtnState->SetText(std::string(kButtonOpen));
  weaponEvoGroup->SetActive(false);
  MakeOpenFX();
  animator->Play(fmt::format("{}{}", kBornState, chestNumber));
  coinProgress = 0;
  // A flag left up by an earlier chest would make OnClickGet ignore the first press.
  IsChestOpening() = false;
}

// Rewards beyond the last cell are not listed, yet Receive still grants them, as it walks
// rewardInfos and not the cells.
void ChestPanel::FillCells() {
  for (std::size_t i = 0; i < rewardListItems.size(); ++i) {
    RewardListItem& cell = *rewardListItems[i];
    // A cell that this chest leaves empty must not go on showing the last chest's reward.
    const bool used = i < rewardInfos.size();
    cell.Object().SetActive(used);
    if (!used) continue;
    const RewardInfo& reward = rewardInfos[i];
    cell.ImgIcon->overrideSprite = GameHelper::GetRewardIcon(reward.Type, reward.Id);
    cell.TextName->SetText(GameHelper::GetRewardName(reward.Type, reward.Id, reward.Count));
  }
}

// Needs chestNumber to be set already. The effect is created inactive and stays hidden until
// OnClickGet switches it on.
void ChestPanel::MakeOpenFX() {
  Destroy(openFX);
  openFX = nullptr;
  const Prefab& effect = openFXs.at(static_cast<std::size_t>(chestNumber - 1));
  openFX = InstantiateInactive(effect, fxRoot);
  openFX->SetLocalPosition(Vector3(0));
  openFX->SetLocalRotation(Quaternion(1, 0, 0, 0));
  openFX->SetLocalScale(Vector3(1));
}

void ChestPanel::Update() {
  if (IsChestOpening()) {
    // Each frame covers a part of the remaining gap equal to the real seconds passed: with 200
    // coins and frames of 0.25 s, progress goes 0.25, 0.4375 and the text shows 50, then 88. The
    // clamp keeps a long frame from overshooting.
    coinProgress = std::lerp(coinProgress, 1.f, std::clamp(Time::RealDelta(), 0.f, 1.f));
    const int shown = static_cast<int>(std::ceil(coinProgress * static_cast<float>(rewardCoinCount)));
    textRewardCoinCount->SetText(std::to_string(shown));
    return;
  }
  if (isOpened && !isEvoWeaponActived) {
    isEvoWeaponActived = true;
    // The count-up ends on what the chest gives.
    coinProgress = 1;
    textRewardCoinCount->SetText(std::to_string(rewardCoinCount));
    ShowEvolution();
  }
}

// Only the first evolution among the rewards is shown. The reward carries the id of the weapon
// that evolves, so the result is looked up; if there is none, the group stays hidden.
void ChestPanel::ShowEvolution() {
  const auto evolution = std::ranges::find(rewardInfos, RewardType::EvolveWeapon, &RewardInfo::Type);
  if (evolution == rewardInfos.end()) return;
  const std::optional<WeaponInfo> evolved = EvolvedWeapon(evolution->Id);
  if (!evolved) return;
  weaponEvoGroup->SetActive(true);
  weaponEvoDesc->SetText(evolved->description);
  weaponEvoName->SetText(evolved->name);
  weaponEvoIcon->overrideSprite =
      Resources::Find<Sprite>(std::string(Texts::WeaponIconDirPath) + std::to_string(evolved->ID));
}

void ChestPanel::OnClickGet() {
  // The panel stays on screen for kCloseDelay after the grant, and isReceived keeps a press in
  // that time from granting twice.
  if (IsChestOpening() || isReceived) return;
  if (!isOpened) {
    isOpened = true;
    textBtnState->SetText(std::string(kButtonReceive));
    animator->Play(fmt::format("{}{}", kOpenState, chestNumber));
    if (openFX) openFX->SetActive(true);
    return;
  }
  Receive();
}

void ChestPanel::Receive() {
  isReceived = true;
  if (const Ref<SceneObject> effect = openFX) {
    TimerDelay::Schedule(Ref<Component>(this), kOpenFXLife, [panel = Ref<ChestPanel>(this), effect] {
      if (!effect) return;
      effect->SetActive(false);
      Destroy(effect);
      // If Init has made a new effect since, the field no longer holds this one and must be left
      // alone.
      if (panel && panel->openFX == effect) panel->openFX = nullptr;
    });
  }
  const Ref<GameWorld> world = GameWorld::Instance();
  if (world) world->LevelRewardCoinCount += rewardCoinCount;
  GameMenu::PlaySound(Texts::SoundPathCoin);
  if (world) {
    // The coin entries are in the total already.
    for (const RewardInfo& reward : rewardInfos) {
      if (reward.Type != RewardType::Coin) world->DoGameReward(reward);
    }
  }
  animator->Play(fmt::format("{}{}", kReceiveState, chestNumber));
  TimerDelay::Schedule(Ref<Component>(this), kCloseDelay, [panel = Ref<ChestPanel>(this)] {
    if (panel) panel->Close();
  });
}

void ChestPanel::Close() {
  Object().SetActive(false);
  const Ref<GameWorld> world = GameWorld::Instance();
  if (!world) return;
  // The world is released before the level check, so the check meets a battle that is no longer
  // suspended.
  world->IsSuspended = false;
  if (world->CurrentPlayer) world->CurrentPlayer->CheckLevelUp(0);
}

}  // namespace drevomil
