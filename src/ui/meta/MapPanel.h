/// The map choice that follows the soul panel: the maps of one category as cards, on one tab for the
/// normal level and one for the first difficulty level. Only a card whose map is open at its level can
/// be chosen.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Image;
class Text;
struct BigMapInfo;
enum class MapCategory;

class MapItem : public Component {
 public:
  static void Describe(Schema& schema);

  void Init(const BigMapInfo& info, int level, bool focus);
  void Refresh();
  int MapNameIdx() const { return isUnlocked ? 0 : 1; }
  const BigMapInfo& Info() const { return *cacheSceneInfo; }
  bool IsUnlocked() const { return isUnlocked; }
  int Level() const { return currentLevel; }

  Ref<Image> ImgMap;
  Ref<SceneObject> GroupOutLine;
  /// For an open card, then for a locked one.
  std::vector<Ref<SceneObject>> GroupMapName;
  Ref<SceneObject> GroupLocked;
  Ref<SceneObject> GrounUnlocked;
  Ref<Text> TextMapUnlockTip;
  std::vector<Ref<Text>> TextMapName;
  Ref<SceneObject> newTip;
  /// The tint of a map that is not open at any level.
  Color lockColor{58 / 255.f, 58 / 255.f, 58 / 255.f, 1};

 private:
  const BigMapInfo* cacheSceneInfo = nullptr;
  int currentLevel = 0;
  bool isUnlocked = false;
};

class MapPanel : public Component {
 public:
  static void Describe(Schema& schema);

  /// Called with the chosen card and its difficulty level.
  using Choice = std::function<void(Ref<MapItem> item, int level)>;

  void Init(Choice callback, MapCategory category);
  /// Lists one tab, and says how many of its cards are open; `firstItem` is the last open one.
  int GenMapList(const Choice& callback, MapCategory category, int level, Ref<MapItem>& firstItem);
  void ResetMapItems();
  void OnClickClose();
  void OnClickSwitchTab(int idx);

  const std::vector<std::vector<Ref<MapItem>>>& Items() const { return mapItems; }

  std::vector<Ref<SceneObject>> MapContent;
  std::vector<Prefab> MapItemPrefab;
  std::vector<Ref<SceneObject>> MapRoots;
  int tabCount = 2;
  int currentTabIdx = 0;

 private:
  void Validate() const override;

  std::vector<std::vector<Ref<MapItem>>> mapItems;
};

}  // namespace drevomil
