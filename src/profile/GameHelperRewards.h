/// The helpers on rewards and conditions: comparisons by `CompareType`, the modules that are open, and the
/// names and icons of rewards.
#pragma once

#include <optional>
#include <string>

#include "core/CompareType.h"
#include "data/records/QuestsStaticData.h"
#include "engine/render/Sprite.h"

namespace drevomil {

enum class ModuleType { Talent, CommentGuide, BattleStronghold, BattleTeamDeath };

namespace GameHelper {

/// `value` stands on the left: `Greater` holds when it exceeds `target`.
bool DoCompareByType(CompareType type, int value, int target);
bool DoCompareByType(CompareType type, float value, float target);
/// Only `Equal` compares texts.
bool DoCompareByType(CompareType type, const std::string& value, const std::string& target);
bool CheckModuleOpen(ModuleType type, int checkParam = 0);

/// A quest reward's name: the weapon's own for a weapon that exists, else its kind's.
std::string GetRewardName(RewardType rewardType, const QuestRewardInfo& questRewardInfo);
/// A reward's name as the panels show it; empty for a gift bag, experience or an id that names nothing.
std::string GetRewardName(RewardType rewardType, int id, int count);
/// The resource path of a reward's icon; none for a gift bag, experience or an id that names nothing.
std::optional<std::string> GetRewardIconPath(RewardType rewardType, int id);
/// The icon itself; none also where its picture is missing.
Asset<Sprite> GetRewardIcon(RewardType rewardType, int id);

}  // namespace GameHelper
}  // namespace drevomil
