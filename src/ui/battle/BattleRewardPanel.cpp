#include "ui/battle/BattleRewardPanel.h"

#include "engine/assets/Schema.h"

namespace drevomil {

void BattleRewardPanel::Describe(Schema& /*schema*/) {}
void BattleRewardPanel::Init(std::vector<RewardInfo> /*rewards*/, bool /*noWeapons*/,
                             std::function<void()> /*callback*/) {}

}  // namespace drevomil
