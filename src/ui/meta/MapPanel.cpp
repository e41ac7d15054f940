/*
 * Builds the map cards of both tabs and passes the player's pick to the callback given to Init.
 * Init clears the old cards, then GenMapList makes a card for each map of the category, once for
 * level 0 and once for level 1. The level is also the tab index, so MapContent, MapItemPrefab,
 * MapRoots and mapItems are all read by it. Whether a card is open is settled in MapItem::Init;
 * Refresh only redraws from that.
 */
#include "ui/meta/MapPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/MainThreadDispatcher.h"
#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/GuideManager.h"
#include "profile/UserData.h"
#include "ui/hub/GameMenu.h"

namespace drevomil {

namespace {

// SuperGame opens every map at every level. Otherwise the map must be unlocked and its unlocked
// level must reach the one asked for: an unlocked level of 0 opens the card on tab 0 but not the
// one on tab 1.
bool IsOpenAt(const BigMapInfo& map, int level) {
  return GameDataManager->SuperGame ||
         (UserData->IsMapUnlocked(map.Id) && UserData->GetMapUnlockedLevel(map.Id) >= level);
}

}  // namespace

void MapItem::Describe(Schema& schema) {
  schema.Required("ImgMap", &MapItem::ImgMap)
      .Field("GroupOutLine", &MapItem::GroupOutLine)
      .Required("GroupMapName", &MapItem::GroupMapName)
      .Required("GroupLocked", &MapItem::GroupLocked)
      .Field("GrounUnlocked", &MapItem::GrounUnlocked)
      .Required("TextMapUnlockTip", &MapItem::TextMapUnlockTip)
      .Required("TextMapName", &MapItem::TextMapName)
      .Required("newTip", &MapItem::newTip)
      .Field("lockColor", &MapItem::lockColor);
}

void MapItem::Init(const BigMapInfo& info, int level, bool /*focus*/) {
  // Only the address is kept, so the record must stay in place for as long as the card may use it.
  cacheSceneInfo = &info;
  currentLevel = level;
  // Must be set before MapNameIdx is used, as that picks the name group from it.
  isUnlocked = IsOpenAt(info, level);
  for (int i = 0; i < static_cast<int>(GroupMapName.size()); ++i)
    GroupMapName[i]->SetActive(i == MapNameIdx());
  Refresh();
  if (GroupOutLine) GroupOutLine->SetActive(true);
}

void MapItem::Refresh() {
  const BigMapInfo& map = *cacheSceneInfo;
  ImgMap->sprite = Resources::Find<Sprite>(map.MapIconPath);
  if (MapNameIdx() < static_cast<int>(TextMapName.size())) TextMapName[MapNameIdx()]->SetText(map.Name());
  // The picture follows the map's opening at any level; the lock follows this card's level.
  ImgMap->color =
      GameDataManager->SuperGame || UserData->IsMapUnlocked(map.Id) ? Color(1, 1, 1, 1) : lockColor;
  GroupLocked->SetActive(!isUnlocked);
  if (!isUnlocked) {
    // Level 0 takes the map's own unlock text. A higher level takes the text of its MapHyper, or
    // the map's own if it has none.
    const MapHyper* hyper = currentLevel > 0 ? map.Hyper(currentLevel) : nullptr;
    TextMapUnlockTip->SetText(
        fmt::format(fmt::runtime(Texts::String_MapUnlockDesc), hyper ? hyper->UnlockDesc : map.UnlockDesc));
  }
  if (GrounUnlocked) GrounUnlocked->SetActive(isUnlocked);
  const auto& fresh = UserData->NewMapUnlockTips;
  newTip->SetActive(isUnlocked && std::ranges::find(fresh, map.Id) != fresh.end());
}

void MapPanel::Describe(Schema& schema) {
  schema.Required("MapContent", &MapPanel::MapContent)
      .Required("MapItemPrefab", &MapPanel::MapItemPrefab)
      .Required("MapRoots", &MapPanel::MapRoots)
      .Operation("OnClickClose", &MapPanel::OnClickClose)
      .Operation("OnClickSwitchTab", &MapPanel::OnClickSwitchTab);
}

// The three lists are later indexed by tab without a check, so a size that differs from tabCount
// is refused here.
void MapPanel::Validate() const {
  const auto tabs = static_cast<std::size_t>(tabCount);
  if (MapContent.size() != tabs || MapItemPrefab.size() != tabs || MapRoots.size() != tabs) {
    throw ContentError("the map panel needs a content, a card template and a root for each of its tabs");
  }
}

void MapPanel::Init(Choice callback, MapCategory category) {
  ResetMapItems();
  Ref<MapItem> firstItem;
  const int count = GenMapList(callback, category, 0, firstItem);
  if (firstItem) {
    GuideManager->GuideObjectDic[GuideObject::MapPanelFirstBtn] = Ref<SceneObject>(&firstItem->Object());
    GuideManager->OnGuideEvent(GuideEvent::OnMapPanelShow);
    // The only open trial map is chosen by itself.
    if (category == MapCategory::Challenge && count == 1) {
      // Passed to the dispatcher because the second tab is not built yet at this point. The card
      // is tested when the task runs, since it may be gone by then.
      MainThreadDispatcher::AddTask([callback, firstItem] {
        if (firstItem) callback(firstItem, 0);
      });
    }
  }
  Ref<MapItem> unused;
  GenMapList(callback, category, 1, unused);
  for (int i = 0; i < tabCount; ++i) MapRoots[i]->SetActive(i == currentTabIdx);
}

int MapPanel::GenMapList(const Choice& callback, MapCategory category, int level, Ref<MapItem>& firstItem) {
  firstItem = nullptr;
  int count = 0;
  if (!GameDataManager->BigMapInfos) return 0;
  for (const BigMapInfo& map : *GameDataManager->BigMapInfos) {
    if (map.Category != category) continue;
    Ref<MapItem> item = Instantiate(MapItemPrefab[level], MapContent[level])->GetComponent<MapItem>();
    item->Init(map, level, false);
    mapItems[level].push_back(item);
    // A locked card is still shown and kept in mapItems, but it gets no click handler and is not
    // counted.
    if (!IsOpenAt(map, level)) continue;
    if (Ref<Button> button = item->GetComponent<Button>()) {
      // The handler copies `callback`, as the reference passed in may not outlive this call.
      button->onClick.Add(item, [callback, item, level] {
        GuideManager->OnGuideEvent(GuideEvent::OnClickMapClose);
        if (item) callback(item, level);
      });
    }
    firstItem = item;
    ++count;
  }
  return count;
}

void MapPanel::ResetMapItems() {
  // GenMapList adds to mapItems[level], so this must run before it to give each tab its list.
  mapItems.resize(tabCount);
  for (int i = 0; i < tabCount; ++i) {
    for (const Ref<SceneObject>& child : MapContent[i]->Children()) Destroy(child);
    mapItems[i].clear();
  }
}

void MapPanel::OnClickClose() {
  ResetMapItems();
  Object().SetActive(false);
  GameMenu::PlayTapSound();
}

void MapPanel::OnClickSwitchTab(int idx) {
  // The chosen tab outlives closing: Init does not reset currentTabIdx, so the panel opens again
  // on the tab last shown.
  if (idx == currentTabIdx || idx < 0 || idx >= tabCount) return;
  currentTabIdx = idx;
  for (int i = 0; i < tabCount; ++i) MapRoots[i]->SetActive(i == idx);
}

}  // namespace drevomil
