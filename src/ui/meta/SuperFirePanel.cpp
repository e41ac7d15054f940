/*
 * Builds one entry for each available super fire and keeps a single choice in step in three
 * places: the marks on the entries, the panel's remembered index and record, and the flag and
 * record in `GameWorld`. A tap runs from `OnClickSelect` through `Select`, which writes the world
 * and then has the panel pass the new index to its entries. `SuperFirePanel::Init` has to come
 * first, since it creates the entries. Lock and price marks don't follow the profile by
 * themselves; `OnPlayed` or `OnUpdateState` refreshes them.
 */
#include "ui/meta/SuperFirePanel.h"

#include <fmt/format.h>

#include <functional>
#include <string>

#include "battle/GameWorld.h"
#include "core/GameEventManager.h"
#include "data/GameDataManager.h"
#include "data/InterfaceTexts.h"
#include "data/Texts.h"
#include "engine/Log.h"
#include "engine/animation/Animation.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/GuideManager.h"
#include "profile/ProfilePort.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"
#include "ui/hub/GameMenu.h"
#include "ui/hub/RewardVideos.h"

namespace drevomil {

namespace {

// Fixes the order of the entries. A kind left out of this list gets no entry, even when the
// dictionary holds a record for it.
constexpr SuperFireType kKinds[] = {SuperFireType::Thunderbolt, SuperFireType::IceStorm,
                                    SuperFireType::Meteorite};

// Null clears the choice; otherwise the world gets its own copy of the record and doesn't depend
// on the entry that supplied it. Without a world the call does nothing.
void SetDriverSuperFire(const SuperFireData* record) {
  const Ref<GameWorld> world = GameWorld::Instance();
  if (!world) return;
  world->IsUsingSuperFire = record != nullptr;
  world->CurrentSuperFire = record ? std::optional<SuperFireData>(*record) : std::nullopt;
}

}  // namespace

void GroupSuperFireItem::Describe(Schema& schema) {
  schema.Required("Locked", &GroupSuperFireItem::Locked)
      .Required("Selected", &GroupSuperFireItem::Selected)
      .Required("ADVideo", &GroupSuperFireItem::ADVideo)
      .Required("ImgIcon", &GroupSuperFireItem::ImgIcon)
      .Required("TextPrice", &GroupSuperFireItem::TextPrice)
      .Required("TextUnlock", &GroupSuperFireItem::TextUnlock)
      .Required("ImgSelected", &GroupSuperFireItem::ImgSelected)
      .Operation("OnClickSelect", &GroupSuperFireItem::OnClickSelect);
}

// `cachedData` has to be filled before `UpdateState`, because the lock and price tests read it.
// Both selection marks start hidden, whatever the template has.
void GroupSuperFireItem::Init(int index, const SuperFireData& record, Ref<SuperFirePanel> panel) {
  cachedIndex = index;
  cachedData = record;
  parentPanel = panel;
  ImgIcon->sprite = Resources::Load<Sprite>(record.IconPath);
  TextPrice->SetText(std::to_string(record.CostCount));
  TextUnlock->SetText(fmt::format(fmt::runtime(Texts::String_UnlockUserLevel()), record.UnlockLevel));
  Selected->SetActive(false);
  ImgSelected->SetActive(false);
  UpdateState();
}

// Reaching the level is enough: with an `UnlockLevel` of 5, level 4 is locked and level 5 is not.
bool GroupSuperFireItem::IsLocked() const { return UserData->BattleUserLevel() < cachedData.UnlockLevel; }

bool GroupSuperFireItem::IsAffordable() const { return Wallet->Energy() >= cachedData.CostCount; }

void GroupSuperFireItem::UpdateState() {
  const bool locked = IsLocked();
  Locked->SetActive(locked);
  ADVideo->SetActive(!locked && !IsAffordable());
}

void GroupSuperFireItem::OnClickSelect() {
  // Raised before the lock test, so during a guide even a tap on a locked entry is reported.
  if (GuideManager->IsGuiding) GuideManager->OnGuideEvent(GuideEvent::OnClickSuperFire);
  if (IsLocked()) return;
  if (IsAffordable()) {
    Select();
    GameMenu::PlayTapSound();
    return;
  }
  PlayMenuVideo(Ref<Component>(this), Texts::VideoParameterTroopGetEnergy, GameMenu::CurrentMapId(),
                [this] { OnVideoReward(); });
}

void GroupSuperFireItem::OnVideoReward() {
  // The wheel that would hand out the energy answers the second callback; no wheel listens.
  const std::function<void()> afterSpin = [entry = Ref<GroupSuperFireItem>(this)] {
    if (!entry) return;
    // The entries draw on the same energy, so all of them are refreshed. `TrySelect` then tests
    // lock and price again and selects nothing if the energy is still short.
    if (entry->parentPanel) entry->parentPanel->OnUpdateState();
    entry->TrySelect();
    GameEventManager::TriggerEvent(GameEvents::UpdateTroopPanel);
  };
  GameEventManager::TriggerEvent(GameEvents::StartSpinWheel, SpinOrigin::SuperFire, std::function<void()>(),
                                 afterSpin, true);
  if (ProfilePort.IsWired()) {
    ProfilePort->LogEvent(Texts::StatisticsEventClickTroopGetEnergyVideoSucceed,
                          {{"surperFire", cachedData.Name}});
  }
}

void GroupSuperFireItem::TrySelect() {
  if (!IsLocked() && IsAffordable()) Select();
}

// Makes no test of its own: `OnClickSelect` and `TrySelect` check lock and price first. The world
// is written before the panel is told, because `SuperFireChanged` is raised while the entries
// update.
void GroupSuperFireItem::Select() {
  SetDriverSuperFire(&cachedData);
  if (parentPanel) parentPanel->OnSelected(cachedIndex, cachedData);
}

// Runs on each entry, so the one chosen before loses its marks. The event is raised per entry: one
// choice among three entries raises it three times.
void GroupSuperFireItem::UpdateSelected(int selectedIndex) {
  const bool selected = selectedIndex == cachedIndex;
  Selected->SetActive(selected);
  ImgSelected->SetActive(selected);
  GameEventManager::TriggerEvent(GameEvents::SuperFireChanged);
}

// Clears the world's super fire as well, so it belongs on the selected entry alone; `OnReset`
// picks that one by index.
void GroupSuperFireItem::OnUnselect() {
  Selected->SetActive(false);
  ImgSelected->SetActive(false);
  SetDriverSuperFire(nullptr);
  UpdateState();
  GameEventManager::TriggerEvent(GameEvents::SuperFireChanged);
}

void SuperFirePanel::Describe(Schema& schema) {
  schema.Required("Content", &SuperFirePanel::Content)
      .Required("itemPrefab", &SuperFirePanel::itemPrefab)
      .Operation("OnClickUse", &SuperFirePanel::OnClickUse)
      .Operation("OnClickVideoGet", &SuperFirePanel::OnClickVideoGet);
}

// `Init` uses this component of each new entry without a test, so a template lacking it is refused
// here.
void SuperFirePanel::Validate() const {
  if (!itemPrefab->GetComponent<GroupSuperFireItem>()) {
    throw ContentError("the super-fire panel's entry template has no GroupSuperFireItem");
  }
}

void SuperFirePanel::Awake() { animPlay = GetComponent<Animation>(); }

void SuperFirePanel::Init() {
  for (const Ref<SceneObject>& entry : Content->Children()) {
    entry->SetActive(false);
    Destroy(entry);
  }
  items.clear();
  if (const auto& dictionary = GameDataManager->SuperFireDataDic) {
    int index = 0;
    for (SuperFireType kind : kKinds) {
      const auto found = dictionary->find(kind);
      // A kind that is missing or has an empty record is skipped without using up an index. With
      // Thunderbolt and Meteorite present but no IceStorm, they get 0 and 1, so an index is a
      // position in `items`, not a kind.
      if (found == dictionary->end() || !found->second) continue;
      const Ref<SceneObject> object =
          Instantiate(itemPrefab, Content->Position(), Content->Rotation(), Content);
      object->SetLocalPosition(Vector3(0));
      const Ref<GroupSuperFireItem> entry = object->GetComponent<GroupSuperFireItem>();
      entry->Init(index++, *found->second, Ref<SuperFirePanel>(this));
      items.push_back(entry);
    }
  }
  PlayClip(kClipUp);
}

void SuperFirePanel::PlayClip(std::string_view name) {
  if (animPlay) animPlay->Play(name);
}

void SuperFirePanel::OnStartBattle() { PlayClip(kClipDown); }

void SuperFirePanel::OnSelected(int index, const SuperFireData& record) {
  cachedSelectedIndex = index;
  cachedSelectedData = record;
  for (const Ref<GroupSuperFireItem>& entry : items) entry->UpdateSelected(index);
}

void SuperFirePanel::OnReset() {
  if (!cachedSelectedData) return;
  for (const Ref<GroupSuperFireItem>& entry : items) {
    if (entry->Index() == cachedSelectedIndex) entry->OnUnselect();
  }
  cachedSelectedData.reset();
  cachedSelectedIndex = -1;
}

void SuperFirePanel::OnPlayed() {
  for (const Ref<GroupSuperFireItem>& entry : items) entry->UpdateState();
  if (!cachedSelectedData) return;
  for (const Ref<GroupSuperFireItem>& entry : items) {
    if (entry->Index() == cachedSelectedIndex && !entry->IsLocked() && entry->IsAffordable()) return;
  }
  // Reached when the chosen entry no longer qualifies or isn't in `items`. At a price of 20, an
  // energy of 15 drops the choice and 20 keeps it.
  OnReset();
}

void SuperFirePanel::OnUpdateState() {
  for (const Ref<GroupSuperFireItem>& entry : items) entry->UpdateState();
}

Ref<GroupSuperFireItem> SuperFirePanel::GetSuperFireItem(int id) const {
  for (const Ref<GroupSuperFireItem>& entry : items) {
    if (entry->Info().Id == id) return entry;
  }
  Log::Error("Get fire error");
  return nullptr;
}

void SuperFirePanel::OnClickUse() { GameMenu::PlayTapSound(); }

void SuperFirePanel::OnClickVideoGet() { GameMenu::PlayTapSound(); }

}  // namespace drevomil
