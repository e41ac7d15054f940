/// The level-up reward panel: one card per offer; the first pick is free, further picks cost a rewarded
/// video, up to the most the panel allows.
#pragma once

#include <functional>
#include <vector>

#include "data/records/RewardInfo.h"
#include "engine/scene/Component.h"

namespace drevomil {

class BattleRewardPanel : public Component {
 public:
  static void Describe(Schema& schema);

  /// The display has shown the panel and paused the game; `callback` resumes it when the panel closes.
  void Init(std::vector<RewardInfo> rewards, bool noWeapons, std::function<void()> callback);
};

}  // namespace drevomil
