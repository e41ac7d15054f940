/*
 * Shows the state of a battle and opens the panels that lie over it. Time, kills and coins are
 * read from the battle driver every frame, while level and experience change on events that
 * `Awake` subscribes to. `OnPlay` resets the display before it starts the battle. Opening the
 * reward, chest or win panel first shuts the pause panel, because shutting it resumes the game.
 * Damage numbers and pick-up markers are borrowed from the shared pool and have to be given back
 * to it.
 */
#include "ui/battle/BattleHUDPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "combat/HurtRenderer.h"
#include "combat/TouchJoystickParent.h"
#include "core/EventDispatcher.h"
#include "core/GameEventManager.h"
#include "core/GamePoolManager.h"
#include "data/GameDataManager.h"
#include "data/InterfaceTexts.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "platform/GameLauncher.h"
#include "profile/ProfilePort.h"
#include "profile/QuestsManager.h"
#include "profile/UserData.h"
#include "ui/battle/BattleRewardPanel.h"
#include "ui/battle/ChestPanel.h"
#include "ui/battle/PropInViewPosTips.h"
#include "ui/battle/RewardListItem.h"
#include "ui/battle/WinPanel.h"
#include "ui/hub/GameMenu.h"

namespace drevomil {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

Ref<GameWorld> World() { return GameWorld::Instance(); }

/// A battle's end, with the hero's level and the hub's map.
void LogBattleEnd(std::string_view event) {
  const int map = GameMenu::CurrentMapId();
  ProfilePort->LogEvent(event, {{"level", ProfilePort->BattleUserLevel()}, {"map", map}});
}

void DoBackToMain(std::string_view result, bool gotoNextBattle) {
  if (const Ref<GameMenu> menu = GameMenu::Instance()) menu->DoBackToMain(result, gotoNextBattle);
}

// The icon is hidden by disabling the image and the name by deactivating its object, so
// `UpdatePlayerSlots` has to undo both when it fills the row.
void Blank(RewardListItem& row) {
  row.ImgIcon->SetEnabled(false);
  row.TextName->Object().SetActive(false);
}

/// The level of an upgradeable record; else what stands in for it.
std::string SlotLabel(const WeaponInfo& info) {
  if (info.IsWeaponUpgradeable()) return std::to_string(info.level);
  if (info.weaponType == WeaponType::SuperWeapon)
    return std::string(Texts::RewardTypeName(RewardType::EvolveWeapon));
  return std::string(Texts::String_MaxLevel());
}

/// A damage number's opacity, read off its first renderer; `SetAlpha` gives one to all of them, the digits
/// and the plate.
float AlphaOf(SceneObject& tip) {
  const Ref<Renderer> first = tip.GetComponentInChildren<Renderer>(Search::All);
  // A tip without renderers reads as fully opaque.
  return first ? first->color.a : 1;
}

void SetAlpha(SceneObject& tip, float alpha) {
  for (const Ref<Renderer>& renderer : tip.GetComponentsInChildren<Renderer>(Search::All)) {
    renderer->color.a = alpha;
  }
}

}  // namespace

std::string BattleTimeText(float seconds) {
  // 3725.9 seconds become 3725 whole ones: 62 minutes, of which 2 are within the hour, and 5
  // seconds, so "02:05". A negative span gives "00:00".
  const int whole = std::max(0, static_cast<int>(std::floor(seconds)));
  return fmt::format("{:02}:{:02}", whole / kSecondsPerMinute % kMinutesPerHour, whole % kSecondsPerMinute);
}

// Binds the names used in content to the members. `OnClickBackToMain` is overloaded, so the cast
// picks the form with one int, which never goes on to the next battle. `TouchAim` is bound as a
// plain field and is tested for null before use.
void BattleHUDPanel::Describe(Schema& schema) {
  schema.Required("BackPanel", &BattleHUDPanel::BackPanel)
      .Required("WinPanel", &BattleHUDPanel::winPanel)
      .Required("BattleRewardPanel", &BattleHUDPanel::battleRewardPanel)
      .Required("ChestPanel", &BattleHUDPanel::chestPanel)
      .Field("TouchAim", &BattleHUDPanel::touchAim)
      .Field("groupSkills", &BattleHUDPanel::groupSkills)
      .Required("textLevel", &BattleHUDPanel::textLevel)
      .Required("imageLevelUpProgress", &BattleHUDPanel::imageLevelUpProgress)
      .Required("textLevelUpInfo", &BattleHUDPanel::textLevelUpInfo)
      .Required("textTime", &BattleHUDPanel::textTime)
      .Required("textKill", &BattleHUDPanel::textKill)
      .Required("textCoin", &BattleHUDPanel::textCoin)
      .Required("playerHPBar", &BattleHUDPanel::playerHPBar)
      .Required("imagePlayerHPBar", &BattleHUDPanel::imagePlayerHPBar)
      .Required("HitTipTemplate", &BattleHUDPanel::HitTipTemplate)
      .Required("PropTipTemplate", &BattleHUDPanel::PropTipTemplate)
      .Field("WeaponSlots", &BattleHUDPanel::WeaponSlots)
      .Field("EquipSlots", &BattleHUDPanel::EquipSlots)
      .Operation("OnClickPauseBattle", &BattleHUDPanel::OnClickPauseBattle)
      .Operation("OnClickClosePausePanel", &BattleHUDPanel::OnClickClosePausePanel)
      .Operation("OnClickBackToMain",
                 static_cast<void (BattleHUDPanel::*)(int)>(&BattleHUDPanel::OnClickBackToMain))
      .Operation("ShowPauseSuperWeaponPanel", &BattleHUDPanel::ShowPauseSuperWeaponPanel)
      .Operation("ShowSuperWeaponPanel", &BattleHUDPanel::ShowSuperWeaponPanel)
      .Operation("OnClickBtnCameraCull", &BattleHUDPanel::OnClickBtnCameraCull)
      .Operation("OnClickBtnCoinAdd", &BattleHUDPanel::OnClickBtnCoinAdd)
      .Operation("OnClickBtnEnergyAdd", &BattleHUDPanel::OnClickBtnEnergyAdd)
      .Operation("OnClickRecycleTroops", &BattleHUDPanel::OnClickRecycleTroops)
      .Operation("OnClickStartBattle", &BattleHUDPanel::OnClickStartBattle);
}

void BattleHUDPanel::Awake() {
  EventDispatcher::AddEventListener(Texts::EventOnExitBattle, this, &BattleHUDPanel::OnExitBattle);
  // Two events lead to the level display: `LevelUp` also opens the reward panel and informs the
  // quests, while `LevelUpInfo` just refreshes the texts and the bar.
  GameEventManager::AddEventListener(GameEvents::LevelUp, this, &BattleHUDPanel::OnAgentLevelUp);
  GameEventManager::AddEventListener(GameEvents::LevelUpInfo, this, &BattleHUDPanel::OnAgentLevelUpExp);
  GameEventManager::AddEventListener(GameEvents::PressRelease, this, &BattleHUDPanel::OnPressRelease);
  GameEventManager::AddEventListener(GameEvents::UpdateTroopPanel, this, &BattleHUDPanel::OnUpdateTroopPanel);
  GameEventManager::AddEventListener(GameEvents::UpdateBattleInfo, this, &BattleHUDPanel::UpdateTroopInfo);
  GameEventManager::AddEventListener(GameEvents::SuperFireChanged, this, &BattleHUDPanel::OnSuperFireChanged);
}

void BattleHUDPanel::OnPlay() {
  // The reset comes before the battle starts, so that whatever the start puts on the display is
  // not hidden or blanked again.
  InitImage();
  if (touchAim) touchAim->Init();
  OnClickStartBattle();
}

void BattleHUDPanel::InitImage() {
  BackPanel->SetActive(false);
  winPanel->Object().SetActive(false);
  battleRewardPanel->Object().SetActive(false);
  chestPanel->Object().SetActive(false);
  for (const auto* rows : {&WeaponSlots, &EquipSlots}) {
    for (const Ref<RewardListItem>& row : *rows) Blank(*row);
  }
}

void BattleHUDPanel::OnClickStartBattle() {
  const Ref<GameWorld> world = World();
  world->StartBattle();
  // Fills in level and experience at once, since otherwise they would keep their old text until
  // the first event. The hero can be absent even after the start.
  if (world->CurrentPlayer) OnAgentLevelUpExp(world->CurrentPlayer);
}

void BattleHUDPanel::Update() {
  const Ref<GameWorld> world = World();
  // Without a battle driver the texts keep their last values.
  if (!world) return;
  textTime->SetText(BattleTimeText(world->BattleDuration));
  textKill->SetText(std::to_string(world->LevelKillEnemyCount));
  textCoin->SetText(std::to_string(world->LevelRewardCoinCount));
}

// Moves the bar towards a point above the hero's head, taken from the world through the viewport
// and the screen into this panel's local space. The bar closes part of the gap on each call: at a
// delta of 0.02 seconds the factor is 0.02 * 20 = 0.4, so 40% of the distance is covered. At a
// delta of zero it stays where it is.
void BattleHUDPanel::UpdatePlayerHPBar(Ref<Agent> agent) {
  const Ref<Camera> camera = World()->MainCamera();
  if (camera) {
    const Vector3 anchor = agent->HeadPosition() + kUp * kHPBarRaise;
    const Vector3 screen = Camera::ViewportToScreenPoint(camera->WorldToViewportPoint(anchor));
    const Vector2 local = Widget::Of(Object()).ScreenToLocal(Vector2(screen.x, screen.y));
    playerHPBar->SetLocalPosition(
        Lerp(playerHPBar->LocalPosition(), Vector3(local, 0), Time::Delta() * kHPBarFollowRate));
  }
  // Set outside the camera test, so health stays current even when the bar cannot be placed. 30 of
  // 120 health fills a quarter.
  imagePlayerHPBar->fillAmount = agent->Health / agent->MaxHealth();
}

void BattleHUDPanel::OnAgentLevelUpExp(Ref<Agent> agent) {
  // The experience needed belongs to the current level, so text and bar both jump to a new scale
  // when the level changes. With 30 gained of 120 needed they show "30/120" and a fill of 0.25.
  const int needed = UserData->GetPlayerUpdateExp(agent->StatsInfo.level);
  // The pattern is fetched while the game runs, so fmt cannot check it at compile time;
  // `fmt::runtime` says so. It is given a single argument, the level.
  textLevel->SetText(fmt::format(fmt::runtime(Texts::String_CurrentLevel()), agent->StatsInfo.level));
  textLevelUpInfo->SetText(fmt::format("{}/{}", agent->Exp, needed));
  imageLevelUpProgress->fillAmount = static_cast<float>(agent->Exp) / static_cast<float>(needed);
}

void BattleHUDPanel::OnAgentLevelUp(Ref<Agent> agent) {
  ShowBattleRewardPanel();
  OnAgentLevelUpExp(agent);
  // The quests hear of the new level once for each weapon id of the hero's soul record. Without
  // that record or its ids, the panel and the level display have still been brought up to date
  // above.
  if (!agent->SoulInfo || !agent->SoulInfo->WeaponIds) return;
  for (const int id : *agent->SoulInfo->WeaponIds) {
    QuestsManager->OnQuestEvent(CompleteType::Level, id, agent->StatsInfo.level, false);
  }
}

void BattleHUDPanel::ShowBattleRewardPanel() {
  // Shutting the pause panel calls `GameResume`, so it has to come before the `GamePause` below,
  // or the choice would be offered with the resume as the last word.
  ClosePausePanelIfShowing();
  battleRewardPanel->Object().SetActive(true);
  GameLauncher::Instance().GamePause();
  int count = 0;
  // The call reports through `count` how many weapons it drew. Zero becomes the panel's
  // `noWeapons`, which limits the player to one pick. The resume travels along as the closing
  // callback and so matches the pause taken above.
  std::vector<RewardInfo> offers = World()->GetBattleRewards(count);
  battleRewardPanel->Init(std::move(offers), count == 0, [] { GameLauncher::Instance().GameResume(); });
}

void BattleHUDPanel::OnPressRelease(Vector2 position) {
  const Ref<GameWorld> world = World();
  // A release places a troop only before the battle has started; later releases are ignored here.
  if (world && !world->IsBattleStarted) GameEventManager::TriggerEvent(GameEvents::PlaceTroop, position);
}

void BattleHUDPanel::ClosePausePanelIfShowing() {
  if (IsPausePanelShowing()) OnClickClosePausePanel();
}

void BattleHUDPanel::ShowChestPanel(const PropInfo& info) {
  // This resumes a paused game, and the method takes no new pause of its own.
  ClosePausePanelIfShowing();
  chestPanel->Object().SetActive(true);
  chestPanel->Init(info);
}

// Differs from `ShowSubLevelResultPanel`, which opens the same panel but leaves a pause panel as
// it is.
void BattleHUDPanel::ShowWinPanel() {
  ClosePausePanelIfShowing();
  ShowSubLevelResultPanel();
}

void BattleHUDPanel::ShowSubLevelResultPanel() {
  winPanel->Object().SetActive(true);
  winPanel->Init(false);
}

// Opens no result panel: all it does is shut the pause panel, whatever the group.
void BattleHUDPanel::ShowSandBoxWinPanel(int /*groupId*/) { ClosePausePanelIfShowing(); }

void BattleHUDPanel::UpdatePlayerSlots(const std::vector<std::shared_ptr<WeaponInfo>>& weaponInfos,
                                       WeaponType slotType) {
  // Any type other than `Equip` goes to the weapon rows.
  const std::vector<Ref<RewardListItem>>& rows = slotType == WeaponType::Equip ? EquipSlots : WeaponSlots;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RewardListItem& row = *rows[i];
    // The rows set the length of the loop. With six rows and four records the last two rows are
    // blanked, as is a row whose record is null; records beyond the last row are not shown.
    if (i >= weaponInfos.size() || !weaponInfos[i]) {
      Blank(row);
      continue;
    }
    const WeaponInfo& info = *weaponInfos[i];
    // The row may have been blanked before, so icon and name are both switched on again.
    row.ImgIcon->SetEnabled(true);
    row.ImgIcon->overrideSprite =
        Resources::Find<Sprite>(std::string(Texts::WeaponIconDirPath) + std::to_string(info.ID));
    row.TextName->Object().SetActive(true);
    row.TextName->SetText(SlotLabel(info));
  }
}

// Takes a number from the pool, draws it and lets it rise while it fades in and out. The rise and
// the fade run side by side: the rise ends after 0.5 seconds, the fade after 0.1 + 0.5 = 0.6.
void BattleHUDPanel::SpawnHitTip(const Vector3& worldPos, int nubmer) {
  const Ref<SceneObject> tip = GamePoolManager::instance->Spawn(HitTipTemplate, worldPos, kNoRotation);
  // A pooled tip can carry the state of its last use, so activity, scale and digits are set anew
  // for each number.
  tip->SetActive(true);
  tip->SetLocalScale(kOne);
  tip->GetComponent<HurtRenderer>()->DrawHurtNumber(nubmer);
  Tween::LocalMoveY(tip, tip->LocalPosition().y + kHitTipRise, kHitTipRiseTime);
  const auto alphaTo = [tip](float alpha, float seconds) {
    return Tween::To<float>(
        tip, [tip] { return AlphaOf(*tip); }, [tip](float value) { SetAlpha(*tip, value); }, alpha, seconds);
  };
  // The steps run in order, so the tip goes back to the pool only once it has faded out. Its
  // opacity is then 0, which is where the fade-in starts when the same tip is used again.
  Tween::Sequence(tip)
      .Append(alphaTo(1, kHitTipFadeInTime))
      .Append(alphaTo(0, kHitTipFadeOutTime))
      .AppendCallback([tip] { GamePoolManager::instance->Despawn(tip, 0, true); });
}

void BattleHUDPanel::ShowPropTip(Ref<PropBase> prop) {
  const Ref<SceneObject> marker = GamePoolManager::instance->Spawn(PropTipTemplate, kZero, kNoRotation);
  marker->SetParent(Ref<SceneObject>(&Object()));
  // Under the health bar and the bars, so that the markers at the screen's edge never cover a button.
  marker->SetSiblingIndex(playerHPBar->SiblingIndex());
  // Set after the parent, because a local scale is relative to it.
  marker->SetLocalScale(kOne);
  const Ref<PropInViewPosTips> tip = marker->GetComponent<PropInViewPosTips>();
  tip->Init(prop, Ref<SceneObject>(&Object()), [this](Ref<PropInViewPosTips> done) { RemovePropTip(done); });
  // The list holds the markers still on display, so that `OnExitBattle` can return those that have
  // not finished by themselves.
  propInViewPosTips.push_back(tip);
}

void BattleHUDPanel::RemovePropTip(Ref<PropInViewPosTips> tip) {
  // Taken off the list before it goes back to the pool, so that leaving the battle does not return
  // the same marker a second time.
  std::erase(propInViewPosTips, tip);
  GamePoolManager::instance->Despawn(Ref<SceneObject>(&tip->Object()), 0, true);
}

void BattleHUDPanel::OnExitBattle() {
  for (const Ref<PropInViewPosTips>& tip : propInViewPosTips) {
    // Returns the marker directly instead of through `RemovePropTip`, which would erase from the
    // list while this loop walks it. A reference that no longer holds a marker is skipped.
    if (tip) GamePoolManager::instance->Despawn(Ref<SceneObject>(&tip->Object()), 0, true);
  }
  propInViewPosTips.clear();
}

void BattleHUDPanel::OnClickPauseBattle() {
  GameMenu::PlaySound(Texts::SoundPathBtnMenuClose);
  BackPanel->SetActive(true);
  // Paired with the resume in `OnClickClosePausePanel`.
  GameLauncher::Instance().GamePause();
}

void BattleHUDPanel::OnClickClosePausePanel() {
  GameMenu::PlaySound(Texts::SoundPathBtnMenuClose);
  BackPanel->SetActive(false);
  GameLauncher::Instance().GameResume();
}

bool BattleHUDPanel::IsPausePanelShowing() const { return BackPanel && BackPanel->IsActiveSelf(); }

void BattleHUDPanel::ShowPauseSuperWeaponPanel() {
  // Hands over no callback, so closing that panel does not resume the game. `ShowSuperWeaponPanel`
  // pauses the game itself and therefore passes a resume.
  if (const Ref<GameMenu> menu = GameMenu::Instance()) menu->ShowSuperWeaponPanel(nullptr);
}

void BattleHUDPanel::ShowSuperWeaponPanel() {
  const Ref<GameWorld> world = World();
  // During a level-up check the request is dropped before any pause is taken, so there is nothing
  // to undo.
  if (world->CurrentPlayer && world->CurrentPlayer->IsLevelUpChecking) return;
  GameLauncher::Instance().GamePause();
  if (const Ref<GameMenu> menu = GameMenu::Instance()) {
    menu->ShowSuperWeaponPanel([] { GameLauncher::Instance().GameResume(); });
  }
}

void BattleHUDPanel::OnClickBtnCameraCull() {
  StaticDatas->IsCameraCull = !StaticDatas->IsCameraCull;
  if (StaticDatas->IsCameraCull) return;
  // Once culling is off, renderers that are still disabled are switched on again, whatever had
  // disabled them. Entries in the list can be null.
  for (const Ref<Renderer>& renderer : World()->Renderers) {
    if (renderer && !renderer->IsEnabled()) renderer->SetEnabled(true);
  }
}

void BattleHUDPanel::OnClickBtnCoinAdd() {
  // Of the two actions passed along, the first is empty and the second asks for an update of the
  // troop panel.
  GameEventManager::TriggerEvent(GameEvents::StartSpinWheel, SpinOrigin::CoinAdd, Action(),
                                 Action([] { GameEventManager::TriggerEvent(GameEvents::UpdateTroopPanel); }),
                                 false);
}

void BattleHUDPanel::OnClickRecycleTroops() { GameEventManager::TriggerEvent(GameEvents::RemoveAllTroop); }

// Leaves the battle in one of three ways. A win or a loss is logged and goes back to the hub at
// once, while a quit by the player goes through the win panel first. A number outside the enum
// plays the sound and does nothing more.
void BattleHUDPanel::OnClickBackToMain(int quitType, bool gotoNextBattle) {
  GameMenu::PlaySound(Texts::SoundPathBtnNormal);
  switch (static_cast<QuitBattleType>(quitType)) {
    case QuitBattleType::InitiativeQuit:
      winPanel->Object().SetActive(true);
      // Logging and leaving wait in this callback until the win panel calls it. The flag is
      // captured by value because the method has returned by then.
      winPanel->InitWithReportByUserQuit([gotoNextBattle] {
        LogBattleEnd(Texts::StatisticsEventOnQuitBattle);
        DoBackToMain("uncompleted", gotoNextBattle);
      });
      return;
    case QuitBattleType::Succeed:
      // Logged before the return to the hub, since the level in the event is read from the running
      // battle and is 0 when there is none.
      LogBattleEnd(Texts::StatisticsEventOnSucceed);
      GameDataManager->IsFromBattleResult = true;
      UserData->AccumulativeBattleTimeOver = true;
      return DoBackToMain("success", gotoNextBattle);
    case QuitBattleType::Fail:
      LogBattleEnd(Texts::StatisticsEventOnFailed);
      // A loss marks the return as coming from a result, as a win does, but leaves
      // `AccumulativeBattleTimeOver` alone.
      GameDataManager->IsFromBattleResult = true;
      return DoBackToMain("fail", gotoNextBattle);
  }
}

}  // namespace drevomil
