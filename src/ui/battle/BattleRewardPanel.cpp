/*
 * Lets the player choose among the rewards of a level-up. The panel makes one card per reward; the
 * first pick is free, and the cards left after it cost a video. A picked card grants its reward
 * through the battle driver and then tells the panel, which checks the other cards against the
 * hero's slots and closes once the picks are used up or no card is left to pick. A refresh
 * replaces the cards but keeps the number of picks made. `Init` has to run for each showing, as it
 * sets the limits and the closing callback.
 */
#include "ui/battle/BattleRewardPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "core/EventDispatcher.h"
#include "core/TimerDelay.h"
#include "data/GameDataManager.h"
#include "data/InterfaceTexts.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/Log.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/ProfilePort.h"
#include "ui/hub/GameMenu.h"
#include "ui/hub/RewardVideos.h"
#include "ui/meta/PanelHelpers.h"

namespace drevomil {

namespace {

using PanelHelpers::Show;
using PanelHelpers::WeaponIcon;

// Null when there is no battle or no hero, so each caller tests the result. The pointer is used
// within the call and not stored.
Agent* Hero() {
  const Ref<GameWorld> world = GameWorld::Instance();
  return world ? world->CurrentPlayer.Get() : nullptr;
}

const WeaponInfo* Record(int id) {
  // Looked up with `find`, so that an unknown id yields null and adds no entry to the table.
  const auto found = GameDataManager->WeaponInfoDict.find(id);
  return found == GameDataManager->WeaponInfoDict.end() ? nullptr : found->second;
}

// Names the kinds of reward that can be refused for want of a slot; the others can be picked at
// any time.
bool CanBeUnavailable(RewardType type) {
  return type == RewardType::Weapon || type == RewardType::EvolveWeapon;
}

void Report(std::string event, const AnalyticsPairs& pairs) {
  if (ProfilePort.IsWired()) ProfilePort->LogEvent(event, pairs);
}

void HideLoading() { EventDispatcher::TriggerEvent(Texts::EventShowLoading, false); }

/// A video for the panel, on the hub's current map. Its reward counts only while `owner` is still shown:
/// one that pays after its card was replaced, or after the panel closed, grants nothing.
void PlayPanelVideo(Ref<Component> owner, std::string_view tag, std::function<void()> reward,
                    std::function<void()> failed) {
  const int mapId = GameMenu::CurrentMapId();
  RewardVideos->PlayRewardVideo(
      [owner, reward = std::move(reward)] {
        if (owner && owner->Object().IsActiveInHierarchy()) reward();
      },
      HideLoading,
      [failed = std::move(failed)] {
        HideLoading();
        failed();
      },
      tag, mapId);
}

/// The evolution that a record leads to once fully raised: the table names it in a level entry, so a
/// fresh or half-raised copy reads 0.
int EvolvedId(const WeaponInfo& info) {
  const std::optional<WeaponInfo> raised = GameDataManager->GetWeaponInfo(info.ID, info.GetMaxLevel());
  // A record that names no evolution reads 0, so the larger value is the one that is named. A
  // result of 0 means that neither entry leads to one.
  return std::max(info.addEvolvedWeapon, raised ? raised->addEvolvedWeapon : 0);
}

/// Whether the held item goes with the offer in an evolution, through `wanted` or the offer's own id.
bool IsPartner(const WeaponInfo& held, int wanted, const WeaponInfo& offer) {
  // The link may be recorded on either side: the offer can name the held item, or the held item
  // can name the offer as its merge equipment or in its list of weapons.
  if (held.ID == wanted || held.MergeEquipId == offer.ID) return true;
  return held.WeaponIds && std::ranges::find(*held.WeaponIds, offer.ID) != held.WeaponIds->end();
}

/// The first held weapon that partners the offer, else the first held equipment.
std::shared_ptr<WeaponInfo> FindPartner(const Agent& hero, int wanted, const WeaponInfo& offer) {
  for (const auto* slots : {&hero.slotWeapons, &hero.slotEquips}) {
    for (const std::shared_ptr<WeaponInfo>& held : *slots) {
      if (IsPartner(*held, wanted, offer)) return held;
    }
  }
  return nullptr;
}

}  // namespace

void BattleRewardItem::Describe(Schema& schema) {
  schema.Required("ImgIcon", &BattleRewardItem::ImgIcon)
      .Required("TextName", &BattleRewardItem::TextName)
      .Required("TextTips", &BattleRewardItem::TextTips)
      .Required("TextLevel", &BattleRewardItem::TextLevel)
      .Required("TextSelectTip", &BattleRewardItem::TextSelectTip)
      .Required("newTip", &BattleRewardItem::newTip)
      .Required("btn", &BattleRewardItem::btn)
      .Required("selectTip", &BattleRewardItem::selectTip)
      .Required("groupRewarded", &BattleRewardItem::groupRewarded)
      .Required("groupUnReward", &BattleRewardItem::groupUnReward)
      .Required("groupVideo", &BattleRewardItem::groupVideo)
      .Required("groupEvo", &BattleRewardItem::groupEvo)
      .Required("evoMergeIcon", &BattleRewardItem::evoMergeIcon)
      .Operation("OnClickItem", &BattleRewardItem::OnClickItem);
}

void BattleRewardItem::Init(Ref<IRewardedListener> listener, RewardInfo reward) {
  rewardedListener = listener;
  cacheRewardInfo = std::move(reward);
  // `isRewarded` stops further clicks, and `isTaken` says that the reward was really granted. A
  // card blocked for want of a slot has the first set but not the second.
  isRewarded = false;
  isTaken = false;
  isPlayVideo = false;
  ShowGroups(false, true, false);
  SetButtonGrey(false);
  TextSelectTip->SetText(std::string(Texts::String_Select));
  newTip->SetActive(false);
  TextLevel->Object().SetActive(false);
  groupEvo->SetActive(false);
  // The parts that belong to one kind of reward were hidden above, so a branch switches on just
  // what it needs.
  switch (cacheRewardInfo.Type) {
    case RewardType::Prop:
      ShowProp();
      break;
    case RewardType::Weapon:
      ShowWeapon();
      break;
    case RewardType::Coin:
      ShowCoin();
      break;
    default:
      break;
  }
}

void BattleRewardItem::ShowProp() {
  const int id = cacheRewardInfo.Id;
  const PropInfo* info = GameDataManager->GetPropInfo(id);
  if (!info) {
    Log::Error("the level-up offers the unknown pick-up {}", id);
    return;
  }
  ImgIcon->sprite = Resources::Load<Sprite>(fmt::format("{}{}", Texts::PropIconDirPath, id));
  TextName->SetText(info->Name);
  TextTips->SetText(info->Desc);
}

void BattleRewardItem::ShowWeapon() {
  const int id = cacheRewardInfo.Id;
  const WeaponInfo* offer = Record(id);
  if (!offer) {
    Log::Error("the level-up offers the unknown weapon {}", id);
    return;
  }
  TextName->SetText(offer->name);
  ImgIcon->sprite = WeaponIcon(id);
  TextTips->Object().SetActive(true);
  const Agent* hero = Hero();
  // A held item is offered as its next level: held at level 2, the card reads level 3 with the
  // text for that step. An item not yet held gets the new mark and its general description, and
  // may also show a partner for an evolution.
  const std::shared_ptr<WeaponInfo> held = hero ? hero->GetSlotInfo(id) : nullptr;
  if (held) {
    TextLevel->Object().SetActive(true);
    TextLevel->SetText(fmt::format(fmt::runtime(Texts::String_WeaponCurrentLevel), held->level + 1));
    TextTips->SetText(offer->GetNextLevelDesc(held->level));
    return;
  }
  newTip->SetActive(true);
  TextTips->SetText(offer->description);
  ShowPartner(*offer);
}

// Shows the icon of a held item that could evolve together with the offer. The hint appears only
// when a partner is held, one of the two names an evolution, and the hero does not already carry
// the evolved weapon.
void BattleRewardItem::ShowPartner(const WeaponInfo& offer) {
  const Agent* hero = Hero();
  if (!hero) return;
  std::shared_ptr<WeaponInfo> partner;
  if (offer.WeaponIds) {
    for (int wanted : *offer.WeaponIds) {
      // The ids are tried in their listed order, and the first one that finds a partner settles
      // it.
      if ((partner = FindPartner(*hero, wanted, offer))) break;
    }
  } else {
    partner = FindPartner(*hero, offer.MergeEquipId, offer);
  }
  if (!partner) return;
  // Either of the pair may name the evolution, and the one that does not reads 0.
  const int evolved = std::max(EvolvedId(*partner), EvolvedId(offer));
  const bool ownsEvolved = std::ranges::any_of(
      hero->slotWeapons, [evolved](const std::shared_ptr<WeaponInfo>& held) { return held->ID == evolved; });
  if (evolved <= 0 || ownsEvolved) return;
  groupEvo->SetActive(true);
  evoMergeIcon->sprite = WeaponIcon(partner->ID);
}

void BattleRewardItem::ShowCoin() {
  ImgIcon->sprite = Resources::Load<Sprite>(Texts::CoinSpritePath);
  TextLevel->Object().SetActive(false);
  TextName->SetText(std::string(Texts::RewardTypeName(RewardType::Coin)));
  // Built from the name set just above, with the amount following directly and no space between
  // them.
  TextTips->SetText(TextName->GetText() + std::to_string(cacheRewardInfo.Count));
}

bool BattleRewardItem::IsInvaild() const {
  // An evolution takes its base weapon away, so the taken card would otherwise read as out of reach.
  if (isTaken || !CanBeUnavailable(cacheRewardInfo.Type)) return false;
  const int id = cacheRewardInfo.Id;
  const WeaponInfo* record = Record(id);
  const Agent* hero = Hero();
  // A held item is raised in the slot it already has, so full slots do not matter to it. A missing
  // record or hero also leaves the card open to picking.
  if (!record || !hero || hero->GetSlotInfo(id)) return false;
  // Equipment and weapons have separate slots, so a hero with full weapon slots can still take new
  // equipment.
  if (record->weaponType == WeaponType::Equip) return hero->EquipSlotEmptyCount() <= 0;
  return hero->WeaponSlotEmptyCount() <= 0;
}

void BattleRewardItem::ToInvaild() {
  // Blocks clicks and keeps `ToVideoReward` from turning the card into a video offer. `isTaken`
  // stays false, since nothing was granted.
  isRewarded = true;
  SetButtonGrey(true);
  GameMenu::SetGrey(selectTip, true);
  ShowGroups(false, true, false);
  // The text names the kind of slot that is full. A card with no record to read that from keeps
  // the plain select text.
  const WeaponInfo* record = CanBeUnavailable(cacheRewardInfo.Type) ? Record(cacheRewardInfo.Id) : nullptr;
  if (!record) {
    TextSelectTip->SetText(std::string(Texts::String_Select));
    return;
  }
  const std::string_view slot =
      record->weaponType == WeaponType::Equip ? Texts::String_EquipSlot() : Texts::String_WeaponSlot();
  TextSelectTip->SetText(fmt::format(fmt::runtime(Texts::String_SelectNotEmpty), slot));
}

// Returns whether the card can still be picked, which the panel adds to its count. A card that
// already asks for a video answers true again, so every recount includes it.
bool BattleRewardItem::ToVideoReward() {
  if (isRewarded) return false;
  isPlayVideo = true;
  groupVideo->SetActive(true);
  groupUnReward->SetActive(false);
  return true;
}

void BattleRewardItem::ToRewarded() {
  isRewarded = true;
  isTaken = true;
  ShowGroups(true, false, false);
  SetButtonGrey(true);
}

// A free card pays at once, while a video card pays only when the video reports its reward. Cards
// that are taken or blocked ignore the click.
void BattleRewardItem::OnClickItem() {
  if (isRewarded) return;
  if (!isPlayVideo) {
    DoClickReward();
    return;
  }
  // Copied so that the failure report needs nothing from the card, which may have been replaced by
  // the time the video fails.
  const std::string type(kEnumNames<RewardType>[static_cast<int>(cacheRewardInfo.Type)]);
  const int id = cacheRewardInfo.Id;
  PlayPanelVideo(
      Ref<Component>(this), Texts::VideoBattleReward, [this] { OnVideoReward(); },
      [type, id] {
        Report(std::string(Texts::VideoBattleReward) + "Failed", {{"type", type}, {"id", id}});
      });
}

void BattleRewardItem::OnVideoReward() {
  // Two videos asked for the same card pay once.
  if (isRewarded) return;
  GameMenu::PlaySound(Texts::SoundPathCoin);
  DoClickReward();
  const std::string type(kEnumNames<RewardType>[static_cast<int>(cacheRewardInfo.Type)]);
  Report(std::string(Texts::VideoBattleReward) + "Succeed", {{"type", type}, {"id", cacheRewardInfo.Id}});
}

void BattleRewardItem::DoClickReward() {
  // Granted before the panel is told, because the panel then checks the remaining cards against
  // the slots this reward may have filled.
  if (const Ref<GameWorld> world = GameWorld::Instance()) world->DoGameReward(cacheRewardInfo);
  ToRewarded();
  if (rewardedListener) rewardedListener->OnClickItem(Ref<BattleRewardItem>(this));
}

void BattleRewardItem::SetButtonGrey(bool grey) {
  GameMenu::SetButtonUsable(btn, !grey);
  // Greying the button leaves the select tip alone; `ToInvaild` greys the tip itself, so a taken
  // card and a blocked card look different.
  if (!grey) GameMenu::SetGrey(selectTip, false);
}

void BattleRewardItem::ShowGroups(bool rewarded, bool unRewarded, bool video) {
  groupRewarded->SetActive(rewarded);
  groupUnReward->SetActive(unRewarded);
  groupVideo->SetActive(video);
}

void BattleRewardPanel::Describe(Schema& schema) {
  schema.Required("GroupItems", &BattleRewardPanel::GroupItems)
      .Required("itemPrefab", &BattleRewardPanel::itemPrefab)
      .Required("btnContinue", &BattleRewardPanel::btnContinue)
      .Field("btnRefresh", &BattleRewardPanel::btnRefresh)
      .Operation("OnClickClose", &BattleRewardPanel::OnClickClose)
      .Operation("OnClickRefresh", &BattleRewardPanel::OnClickRefresh)
      .Operation("OnClickSuperWeaponPanel", &BattleRewardPanel::OnClickSuperWeaponPanel);
}

void BattleRewardPanel::Validate() const {
  // `AddOneReward` uses this component without a test, so a template that lacks it is refused
  // here.
  if (!itemPrefab->GetComponent<BattleRewardItem>()) {
    throw ContentError("the level-up panel's card template has no BattleRewardItem");
  }
}

void BattleRewardPanel::Init(std::vector<RewardInfo> rewards, bool noWeapons,
                             std::function<void()> callback) {
  onClose = std::move(callback);
  itemRewardCount = 0;
  itemRefreshCount = 0;
  // The player cannot continue until a first pick is made; `OnClickItem` then makes the button
  // usable.
  GameMenu::SetButtonUsable(btnContinue, false);
  // Limits and counters are set before the cards are made, because `AddOneReward` reads the number
  // of picks to tell free cards from video cards.
  playerBattleRewardMaxCount = noWeapons ? 1 : StaticDatas->PlayerBattleRewardMaxCount;
  MakeRewardItems(std::move(rewards));
  // The sound belongs to the level gained: closing the panel early does not silence it.
  TimerDelay::Schedule(kSoundDelay, [] { GameMenu::PlaySound(Texts::SoundPath_Reward); });
}

void BattleRewardPanel::MakeRewardItems(std::vector<RewardInfo> rewards) {
  // Counts the cards that can still be picked. It starts from zero, as the new cards add
  // themselves one by one.
  itemRewardMaxCount = 0;
  for (const Ref<SceneObject>& card : GroupItems->Children()) {
    // Hidden at once, so that the layout of this frame already leaves the old cards out.
    card->SetActive(false);
    Destroy(card);
  }
  // Dropped together with the old cards, so that a later pick does not reach cards already
  // destroyed.
  items.clear();
  for (RewardInfo& reward : rewards) {
    if (reward.Type != RewardType::GiftBag) {
      AddOneReward(reward);
      continue;
    }
    // A gift bag gets no card itself: each reward inside gets its own, and a bag without contents
    // adds none.
    if (!reward.GiftBagRewards) continue;
    for (RewardInfo& inside : *reward.GiftBagRewards) {
      // Two bags that each hold 50 of something make one card for 100.
      inside.Count *= reward.Count;
      AddOneReward(inside);
    }
  }
}

void BattleRewardPanel::AddOneReward(const RewardInfo& reward) {
  const Ref<SceneObject> card = Instantiate(itemPrefab, GroupItems);
  card->SetLocalPosition(Vector3(0));
  const Ref<BattleRewardItem> item = card->GetComponent<BattleRewardItem>();
  // The panel's lifetime goes along with the interface, so that the card can test whether its
  // listener is still there.
  item->Init(Ref<IRewardedListener>(this, GetLifetime()), reward);
  items.push_back(item);
  // A card that fits no slot is blocked and not counted. Before the first pick the others are
  // free; after it, as when a refresh follows a pick, they start out as video cards.
  if (item->IsInvaild()) {
    item->ToInvaild();
  } else if (itemRewardCount <= 0) {
    ++itemRewardMaxCount;
  } else if (item->ToVideoReward()) {
    ++itemRewardMaxCount;
  }
}

void BattleRewardPanel::OnClickItem(Ref<BattleRewardItem> item) {
  // Recounted over the other cards, since the pick can block some of them.
  itemRewardMaxCount = 0;
  ++itemRewardCount;
  for (const Ref<BattleRewardItem>& other : items) {
    if (other == item) continue;
    // The pick may just have filled the last free slot.
    if (other->IsInvaild()) {
      other->ToInvaild();
    } else if (other->ToVideoReward()) {
      ++itemRewardMaxCount;
    }
  }
  GameMenu::SetButtonUsable(btnContinue, true);
  // With a limit of 3 and four open cards, the third pick closes the panel although one card
  // remains. With a limit of 1, the first pick does. Running out of cards closes it earlier.
  if (itemRewardCount >= playerBattleRewardMaxCount || itemRewardMaxCount <= 0) OnClickClose();
}

void BattleRewardPanel::OnClickClose() {
  EventDispatcher::TriggerEvent(Texts::EventOnPanelClose, Ref<SceneObject>(&Object()), true);
  GameMenu::PlayTapSound();
  // Cleared before the call, so that the game resumes once however often the panel is closed.
  if (std::function<void()> callback = std::exchange(onClose, nullptr)) callback();
}

void BattleRewardPanel::OnClickRefresh() {
  // Counted when the video is asked for, so the number in the reports includes refreshes whose
  // video failed.
  ++itemRefreshCount;
  PlayPanelVideo(
      Ref<Component>(this), Texts::VideoBattleRewardRefresh, [this] { OnRefreshReward(); },
      [this, panel = Ref<Component>(this)] {
        // This report reads the panel's counters, so the panel has to exist still, though it need
        // not be shown.
        if (!panel) return;
        Report(std::string(Texts::VideoBattleRewardRefresh) + "Failed",
               {{"reward", itemRewardCount}, {"refresh", itemRefreshCount}});
      });
}

void BattleRewardPanel::OnRefreshReward() {
  GameMenu::PlaySound(Texts::SoundPathCoin);
  if (const Ref<GameWorld> world = GameWorld::Instance()) {
    // The weapon count of the new draw is not used: the number of picks stays what it was.
    int weaponCount = 0;
    MakeRewardItems(world->GetBattleRewards(weaponCount));
  }
  Report(std::string(Texts::VideoBattleRewardRefresh) + "Succeed",
         {{"reward", itemRewardCount}, {"refresh", itemRefreshCount}});
}

void BattleRewardPanel::OnClickSuperWeaponPanel() {
  // No callback is passed, so closing that panel does not resume the game while this one still
  // waits for a choice.
  if (const Ref<GameMenu> menu = GameMenu::Instance()) menu->ShowSuperWeaponPanel(nullptr);
}

}  // namespace drevomil
