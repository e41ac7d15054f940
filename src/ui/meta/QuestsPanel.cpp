/*
 * Lists the player's quests, daily ones left out, as pooled rows, shows the details of the
 * selected one and lets a finished quest be claimed from its row. Enabling the panel or the update
 * event runs Init, which returns the old rows to the pool, sorts the quests into four groups,
 * spawns new rows and selects the first. `items`, the click handlers and selectedIndex share one
 * numbering and are renewed together. Selecting a row removes its quest's new mark from UserData,
 * and closing the panel removes all of them.
 */
#include "ui/meta/QuestsPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/EventDispatcher.h"
#include "core/GamePoolManager.h"
#include "data/Texts.h"
#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "profile/GameHelperRewards.h"
#include "profile/QuestsManager.h"
#include "profile/UserData.h"
#include "ui/hub/GameMenu.h"
#include "ui/meta/PanelHelpers.h"
#include "ui/meta/QuestRewardPanel.h"

namespace drevomil {

namespace {

using PanelHelpers::Show;

bool IsNew(int id) {
  return std::ranges::find(UserData->NewUnlockQuestIds, id) != UserData->NewUnlockQuestIds.end();
}

/// The names of a quest's rewards, each with its amount where it has one.
std::string RewardNames(const QuestsStaticData& quest) {
  std::string names;
  for (std::size_t i = 0; i < quest.Rewards.size(); ++i) {
    if (i > 0) names += ",";
    const QuestRewardInfo& reward = quest.Rewards[i];
    names += GameHelper::GetRewardName(reward.Type, reward.Id, reward.Count);
  }
  return names;
}

/// The names of what a claim granted, without amounts.
std::string ClaimedNames(const std::vector<QuestRewardInfo>& rewards) {
  std::string names;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (i > 0) names += ",";
    names += GameHelper::GetRewardName(rewards[i].Type, rewards[i]);
  }
  return names;
}

void SetFirstRewardIcon(const Ref<Image>& image, const QuestsStaticData& quest) {
  // Only the first reward is pictured. A quest without rewards leaves the image as it was.
  if (!image || quest.Rewards.empty()) return;
  image->sprite = GameHelper::GetRewardIcon(quest.Rewards.front().Type, quest.Rewards.front().Id);
}

}  // namespace

void QuestsItem::Describe(Schema& schema) {
  schema.Required("BGUnselected", &QuestsItem::BGUnselected)
      .Required("BGSelected", &QuestsItem::BGSelected)
      .Required("FgSelected", &QuestsItem::FgSelected)
      .Required("GroupCompleted", &QuestsItem::GroupCompleted)
      .Required("GroupUncompleted", &QuestsItem::GroupUncompleted)
      .Required("TextCompletedDesc", &QuestsItem::TextCompletedDesc)
      .Required("TextUncompletedDesc", &QuestsItem::TextUncompletedDesc)
      .Required("ImageIcon", &QuestsItem::ImageIcon)
      .Required("BtnGet", &QuestsItem::BtnGet)
      .Required("TipRewarded", &QuestsItem::TipRewarded)
      .Required("newTip", &QuestsItem::newTip)
      .Operation("OnClickGet", &QuestsItem::OnClickGet);
}

void QuestsItem::Awake() {
  // Every row hears every update; UpdateItem picks out its own by quest id.
  EventDispatcher::AddEventListener(Texts::EventUpdateQuestsItem, this, &QuestsItem::UpdateItem);
}

// Rows come from a pool, so each object is set either way to overwrite what the last quest left.
// Finished shows the completed group with the claim button, Rewarded the completed group with the
// rewarded tip, and Doing the uncompleted group.
void QuestsItem::Init(const QuestsDynamicInfo& info, int index, Ref<SceneObject> content) {
  CurrentInfo = info;
  curIndex = index;
  parent = content;
  const QuestsState state = info.QuestsState;
  isExchange = state == QuestsState::Rewarded;
  Show(GroupCompleted, state == QuestsState::Finished || isExchange);
  Show(GroupUncompleted, state == QuestsState::Doing);
  Show(TipRewarded, isExchange);
  Show(BtnGet, state == QuestsState::Finished);
  Show(FgSelected, false);
  Show(BGUnselected, true);
  Show(BGSelected, false);
  TextCompletedDesc->SetText(info.StaticData.Desc);
  TextUncompletedDesc->SetText(info.StaticData.Desc);
  Show(newTip, IsNew(info.Id));
  SetFirstRewardIcon(ImageIcon, info.StaticData);
}

void QuestsItem::OnSelected() {
  Show(FgSelected, true);
  Show(BGSelected, true);
  // With the mark gone, the next rebuild puts the quest in the group of its state instead of among
  // the new ones at the top.
  std::erase(UserData->NewUnlockQuestIds, CurrentInfo.Id);
  Show(newTip, false);
  if (Ref<GameMenu> menu = GameMenu::Instance()) menu->UpdateRedDot();
}

void QuestsItem::OnUnselected() {
  Show(FgSelected, false);
  Show(BGSelected, false);
}

void QuestsItem::UpdateItem(int id) {
  if (id != CurrentInfo.Id) return;
  // If the manager has no record for the id, the row redraws from the copy it holds.
  if (const QuestsDynamicInfo* info = QuestsManager->GetQuestsDynamicInfo(id)) CurrentInfo = *info;
  // The row keeps its index and parent, so it stays in place even if its new state belongs to
  // another group; only a rebuild moves it.
  Init(CurrentInfo, curIndex, parent);
}

void QuestsItem::OnClickGet() {
  // A tap on a quest that is unfinished or already claimed does nothing.
  if (CurrentInfo.QuestsState != QuestsState::Finished) return;
  // The manager rebuilds the open panel before it returns, and this row may be back in the pool by then.
  const std::vector<QuestRewardInfo> rewards = QuestsManager->Reward(CurrentInfo.Id, Object().Position());
  GameMenu::PlayTapSound();
  // The message is built from the returned rewards and not from CurrentInfo, which may describe
  // another quest once the row has been reused.
  EventDispatcher::TriggerEvent(
      Texts::EventOnShowTipMessage,
      fmt::format(fmt::runtime(Texts::String_QuestRewardTips), ClaimedNames(rewards)));
}

void QuestsPanel::Describe(Schema& schema) {
  schema.Required("Content", &QuestsPanel::Content)
      .Required("ItemPrefab", &QuestsPanel::ItemPrefab)
      .Required("QuestRewardPanel", &QuestsPanel::questRewardPanel)
      .Required("TextProgress", &QuestsPanel::TextProgress)
      .Required("GroupStatusUncompleted", &QuestsPanel::GroupStatusUncompleted)
      .Required("StatusUncompletedDesc", &QuestsPanel::StatusUncompletedDesc)
      .Required("StatusUncompletedUnlockDesc", &QuestsPanel::StatusUncompletedUnlockDesc)
      .Required("StatusLockedIcon", &QuestsPanel::StatusLockedIcon)
      .Required("GroupStatusCompleted", &QuestsPanel::GroupStatusCompleted)
      .Required("StatusCompletedDesc", &QuestsPanel::StatusCompletedDesc)
      .Required("StatusCompletedUnlockDesc", &QuestsPanel::StatusCompletedUnlockDesc)
      .Required("StatusUnlockIcon", &QuestsPanel::StatusUnlockIcon)
      .Operation("Init", &QuestsPanel::Init)
      .Operation("OnClickClose", &QuestsPanel::OnClickClose);
}

void QuestsPanel::Awake() {
  // Kept while hidden: a battle's automatic claims rebuild the rows too.
  EventDispatcher::AddEventListener(Texts::EventUpdateQuestsPanel, this, &QuestsPanel::Init);
  EventDispatcher::AddEventListener(Texts::EventOpenQuestRewardPanel, this,
                                    &QuestsPanel::OpenQuestRewardPanel);
  EventDispatcher::AddEventListener(Texts::EventCloseQuestRewardPanel, this,
                                    &QuestsPanel::CloseQuestRewardPanel);
}

void QuestsPanel::OnEnable() { Init(); }

void QuestsPanel::Init() {
  InitNormal();
  const Ref<Widget> content = Content->GetComponent<Widget>();
  // Scrolls the list back to the top and keeps its x. As every rebuild comes through here, a claim
  // also returns the player to the first row.
  if (content) content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

void QuestsPanel::DespawnRows() {
  // A copy of the child list, so rows that leave Content during the loop cannot disturb it.
  const std::vector<Ref<SceneObject>> rows = Content->Children();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) GamePoolManager::instance->Despawn(*row);
}

void QuestsPanel::InitNormal() {
  if (!GamePoolManager::instance->IsStarted()) GamePoolManager::instance->Initial();
  // The old rows go back before new ones are spawned, so the pool can hand them out again.
  DespawnRows();
  normalFinished.clear();
  normalUnfinished.clear();
  normalRewarded.clear();
  std::vector<QuestsDynamicInfo> fresh;
  // The map is ordered by id, so each group is too.
  for (const auto& [id, quest] : UserData->QuestsDynamicInfoDic) {
    if (quest.StaticData.AcceptType == AcceptType::Daily) continue;
    // Tested before the state, so a quest marked new joins the first group even if it is already
    // finished.
    if (IsNew(id)) {
      fresh.push_back(quest);
    } else if (quest.QuestsState == QuestsState::Finished) {
      normalFinished.push_back(quest);
    } else if (quest.QuestsState == QuestsState::Doing) {
      normalUnfinished.push_back(quest);
    } else if (quest.QuestsState == QuestsState::Rewarded) {
      normalRewarded.push_back(quest);
    }
  }
  items.clear();
  int index = 0;
  // The index runs on across the groups: with 1 new, 2 finished and 3 unfinished quests, they take
  // rows 0, 1 to 2 and 3 to 5.
  for (const auto* group : {&fresh, &normalFinished, &normalUnfinished, &normalRewarded}) {
    for (const QuestsDynamicInfo& quest : *group) {
      const Ref<SceneObject> row = GamePoolManager::instance->Spawn(ItemPrefab, Vector3(0), kNoRotation);
      row->SetParent(Content, Keep::Local);
      // A reused row may still have the placement of its last use, so scale, position and rotation
      // are all reset.
      row->SetLocalScale(Vector3(1));
      row->SetLocalPosition(Vector3(0));
      row->SetLocalRotation(kNoRotation);
      const Ref<QuestsItem> item = row->GetComponent<QuestsItem>();
      item->Init(quest, index, Content);
      Button& button = *row->GetComponent<Button>();
      // A reused row's button may still have the handler from its last use, which would select by
      // an old index as well.
      button.onClick.RemoveAllListeners();
      button.onClick.Add(Ref<Entity>(this), [this, index] { OnSelectedItem(index); });
      items.push_back(item);
      ++index;
    }
  }
  TextProgress->SetText(fmt::format(fmt::runtime(Texts::String_QuestFinished), normalRewarded.size(),
                                    UserData->QuestsDynamicInfoDic.size()));
  // The old index belongs to the list just replaced. If it were kept, say 5 with only 3 rows now,
  // OnSelectedItem would read past the end of `items` to unselect it.
  selectedIndex = -1;
  OnSelectedItem(0);
}

void QuestsPanel::OnSelectedItem(int index) {
  // Without quests there is nothing to select, and the details stay as they were. Otherwise
  // `index` must be a valid row, as it is not checked.
  if (items.empty()) return;
  // The old row is unselected before the new one is selected, so tapping the selected row again
  // leaves it selected.
  if (selectedIndex >= 0) items[selectedIndex]->OnUnselected();
  selectedIndex = index;
  const Ref<QuestsItem> item = items[index];
  item->OnSelected();
  const QuestsDynamicInfo& quest = item->Info();
  const std::string names = RewardNames(quest.StaticData);
  // A claimed quest counts as done too, so it keeps the completed details after its reward is
  // taken.
  const bool done = quest.QuestsState == QuestsState::Finished || quest.QuestsState == QuestsState::Rewarded;
  Show(GroupStatusCompleted, done);
  Show(GroupStatusUncompleted, !done);
  if (done) {
    StatusCompletedDesc->SetText(quest.StaticData.Desc);
    StatusCompletedUnlockDesc->SetText(fmt::format(fmt::runtime(Texts::String_QuestLocked), names));
    SetFirstRewardIcon(StatusUnlockIcon, quest.StaticData);
  } else {
    StatusUncompletedDesc->SetText(quest.StaticData.Desc);
    StatusUncompletedUnlockDesc->SetText(fmt::format(fmt::runtime(Texts::String_QuestUnlocked), names));
    SetFirstRewardIcon(StatusLockedIcon, quest.StaticData);
  }
}

// Drops the new marks of all quests, also of those never selected, so the next opening lists them
// by state. `items` is emptied because its rows return to the pool.
void QuestsPanel::Release() {
  selectedIndex = -1;
  items.clear();
  UserData->NewUnlockQuestIds.clear();
  DespawnRows();
}

void QuestsPanel::OpenQuestRewardPanel(int id) {
  questRewardPanel->Object().SetActive(true);
  questRewardPanel->Init(id);
}

void QuestsPanel::CloseQuestRewardPanel() { questRewardPanel->Object().SetActive(false); }

// The panel is hidden, not destroyed, so its listeners stay; the next enabling fills the list
// again through Init.
void QuestsPanel::OnClickClose() {
  Release();
  Object().SetActive(false);
}

}  // namespace drevomil
