/// The evolution recipes: for every weapon that can evolve, the weapons at full level and the equipment
/// it needs, and the weapon it becomes. The battle opens it from its pause and level-up panels.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Image;
class Text;
struct WeaponInfo;

/// One recipe. Weapon slot 0 holds the evolving weapon; the template decides how many slots there are.
class SuperWeaponItem : public Component {
 public:
  static void Describe(Schema& schema);

  void Init(const WeaponInfo& record);
  int Id() const { return recipeId; }

  std::vector<Ref<SceneObject>> MainWeapons;
  std::vector<Ref<Image>> ImgWeaponIcon;
  std::vector<Ref<Text>> TextWeaponName;
  std::vector<Ref<SceneObject>> MergeWeapons;
  std::vector<Ref<Image>> ImgMergeIcon;
  std::vector<Ref<Text>> TextMergeName;
  Ref<Image> ImgSuperIcon;
  Ref<Text> TextSuperName;

 private:
  void ShowWeapon(std::size_t slot, const WeaponInfo& weapon);
  void ShowMerge(std::size_t slot, const WeaponInfo& weapon);

  int recipeId = 0;
};

class SuperWeaponPanel : public Component {
 public:
  static void Describe(Schema& schema);

  /// `callback` runs once, when the panel closes; a later `Init` replaces one not yet run.
  void Init(std::function<void()> callback);
  void MakeSuperWeaponItems();
  void OnClickClose();

  const std::vector<Ref<SuperWeaponItem>>& Items() const { return items; }

  Ref<SceneObject> GroupItems;
  Prefab itemPrefab;

 private:
  std::function<void()> onClose;
  std::vector<Ref<SuperWeaponItem>> items;
};

}  // namespace drevomil
