/*
 * Answers questions about conditions and rewards from the static tables and the player's profile,
 * changing neither. The comparisons adapt their argument order to the shared math helpers. The
 * reward functions switch on the reward's type, which decides whether an id means a weapon, a map
 * or a prop. An icon is found in two steps: first its path, then the resource at that path.
 */
#include "profile/GameHelperRewards.h"

#include <algorithm>

#include "core/MathUtils.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/TableEnums.h"
#include "data/Texts.h"
#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "profile/UserData.h"

namespace drevomil::GameHelper {
namespace {

// A missing id gives null, which callers must test before they read the record.
const WeaponInfo* FindWeapon(int id) {
  const auto found = GameDataManager->WeaponInfoDict.find(id);
  return found == GameDataManager->WeaponInfoDict.end() ? nullptr : found->second;
}

std::string KindName(RewardType type) { return std::string(Texts::RewardTypeName(type)); }

}  // namespace

// The helper takes the target first, so the arguments swap here: with `Greater`, 7 against 5
// holds.
bool DoCompareByType(CompareType type, int value, int target) {
  return MathUtils::CheckCompareInt(target, value, type);
}

bool DoCompareByType(CompareType type, float value, float target) {
  // Exact, unlike the conditions of the guide.
  if (type == CompareType::Equal) return value == target;
  // Both equality types are settled before the helper is reached, so whatever tolerance it applies
  // cannot affect them.
  if (type == CompareType::NotEqual) return value != target;
  return MathUtils::CheckCompareFloat(target, value, type);
}
// Any other type gives false, so `NotEqual` is false even for two different texts.
bool DoCompareByType(CompareType type, const std::string& value, const std::string& target) {
  return type == CompareType::Equal && value == target;
}

bool CheckModuleOpen(ModuleType type, int /*checkParam*/) {
  switch (type) {
    case ModuleType::Talent:
      return true;
    case ModuleType::CommentGuide:
      // The level must be listed exactly: with 3 and 6 in the list, level 4 does not open the
      // module.
      return std::ranges::find(StaticDatas->OpenCommentGuidePassedLevel, UserData->BattleUserLevel()) !=
             StaticDatas->OpenCommentGuidePassedLevel.end();
    default:
      return false;
  }
}

std::string GetRewardName(RewardType rewardType, const QuestRewardInfo& questRewardInfo) {
  if (rewardType == RewardType::Weapon || rewardType == RewardType::DefaultWeapon) {
    if (const WeaponInfo* weapon = FindWeapon(questRewardInfo.Id)) return weapon->name;
  }
  // Also reached by a weapon whose id is unknown. The enum's table name stands in when the kind
  // has no text, so the panel does not show a blank.
  const std::string name = KindName(rewardType);
  return name.empty() ? std::string(TableEnumName(rewardType)) : name;
}

std::string GetRewardName(RewardType rewardType, int id, int count) {
  // The id is tried as a weapon and as a map up front; the type then picks which result counts,
  // and each use tests for null.
  const WeaponInfo* weapon = FindWeapon(id);
  const BigMapInfo* map = GameDataManager->GetMapInfo(id);
  switch (rewardType) {
    case RewardType::Coin:
      return KindName(rewardType) + std::to_string(count);
    case RewardType::Weapon:
      return weapon ? weapon->name : "";
    case RewardType::Prop: {
      const PropInfo* prop = GameDataManager->GetPropInfo(id);
      return prop ? prop->Name : "";
    }
    case RewardType::Map:
      return map ? map->Name() : "";
    case RewardType::DefaultWeapon:
    case RewardType::EvolveWeapon:
      return weapon ? KindName(rewardType) + " " + weapon->name : "";
    case RewardType::Hard:
      return map ? KindName(rewardType) + " " + map->Name() : "";
    default:
      return "";
  }
}

std::optional<std::string> GetRewardIconPath(RewardType rewardType, int id) {
  switch (rewardType) {
    case RewardType::Coin:
      return std::string(Texts::CoinSpritePath);
    case RewardType::Weapon:
    case RewardType::DefaultWeapon:
      return std::string(Texts::WeaponIconDirPath) + std::to_string(id);
    case RewardType::EvolveWeapon: {
      // The table names the evolution in a level entry, so read it off the fully raised weapon.
      const WeaponInfo* weapon = FindWeapon(id);
      if (!weapon) return std::nullopt;
      const int evolved = GameDataManager->GetWeaponInfo(id, weapon->GetMaxLevel())->addEvolvedWeapon;
      // Here 0 means that the weapon has no evolution. If the top level names 12, the path ends in
      // 12, not in the id that was passed.
      if (evolved == 0) return std::nullopt;
      return std::string(Texts::WeaponIconDirPath) + std::to_string(evolved);
    }
    case RewardType::Prop:
      return std::string(Texts::PropIconDirPath) + std::to_string(id);
    case RewardType::Map:
    // Both types take the map's own icon, so a `Hard` reward looks like its map here.
    case RewardType::Hard: {
      Log::Info("{}{}", TableEnumName(rewardType), id);
      const BigMapInfo* map = GameDataManager->GetMapInfo(id);
      if (!map) return std::nullopt;
      return map->MapIconPath;
    }
    default:
      return std::nullopt;
  }
}

Asset<Sprite> GetRewardIcon(RewardType rewardType, int id) {
  const std::optional<std::string> path = GetRewardIconPath(rewardType, id);
  return path ? Resources::Find<Sprite>(*path) : nullptr;
}

}  // namespace drevomil::GameHelper
