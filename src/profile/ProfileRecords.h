/// The records that the profile keeps of quests and guide steps: a state beside a copy of its table row.
#pragma once

#include <map>
#include <vector>

#include "data/records/GuideStaticData.h"
#include "data/records/QuestsStaticData.h"

namespace drevomil {

template <class R>
class TableFields;

enum class GuideState { Deactive, Active, Guiding, Finished, WaitFinished };
enum class QuestsState { Unaccept, Doing, Finished, Rewarded };

/// One guide step's progress. It keeps the step's record as it was stored.
struct GuideInfo {
  static void Describe(TableFields<GuideInfo>& fields);

  int Id = 0;
  drevomil::GuideState GuideState = GuideState::Deactive;
  GuideStaticData StaticData;
  /// Shows so far.
  int ExecuteCount = 0;
};

struct QuestsDynamicInfo {
  static void Describe(TableFields<QuestsDynamicInfo>& fields);

  int Id = 0;
  drevomil::QuestsState QuestsState = QuestsState::Unaccept;
  /// Always 0.
  int Progress = 0;
  QuestsStaticData StaticData;
  std::vector<int> ParamsCompletedList;
};

/// Statistics by kind, then by id; the id -1 holds the kind's total.
using QuestStats = std::map<CompleteType, std::map<int, int>>;

}  // namespace drevomil
