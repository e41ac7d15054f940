/// A step of the tutorial guide: what starts it, what the player presses, and what ends it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CompareType.h"
#include "engine/math/Math.h"

namespace drevomil {

template <class R>
class TableFields;

// Values run in order from 0 (AtOnce) to 11 (OnClickNextLevel), so an entry inserted in the middle
// shifts the number of each one after it.
enum class GuideEvent {
  AtOnce,
  OnRefreshMainPanel,
  OnClickStartGame,
  OnRolePanelShow,
  OnClickRoleClose,
  OnMapPanelShow,
  OnClickMapClose,
  OnBackMainPane,
  OnTalentPanelShow,
  OnClickSuperFire,
  OnShowNextLevel,
  OnClickNextLevel
};
enum class GuideObject {
  None,
  MainPanelStartGameBtn,
  RolePanelStartBtn,
  MapPanelFirstBtn,
  MainPanelTalentBtn
};
enum class GuideObjectEventType { None, Click, Drag, Pointer };
enum class GuideSpecialAction { None, ChangeSuperFireAD };
enum class ConditionType {
  CurrentLevel,
  TroopLocked,
  Coin,
  Energy,
  LastFormationValid,
  TalentBuyTimes,
  QuestCompleted
};

struct ConditionModel {
  static void Describe(TableFields<ConditionModel>& fields);

  // The type is written with its namespace because the member of the same name hides it inside the
  // struct. In the initializer, the lookup before :: skips data members and so still finds the
  // enum.
  drevomil::ConditionType ConditionType = ConditionType::CurrentLevel;
  drevomil::CompareType CompareType = CompareType::Equal;
  // Both operands exist in each condition, and nothing here ties ConditionType to one of them.
  int CompareIntParm = 0;
  float CompareFloatParm = 0;
};

struct GuideStaticData {
  static void Describe(TableFields<GuideStaticData>& fields);

  int Id = 0;
  /// 0 or less: none.
  int PreId = 0;
  std::string Name;
  std::vector<GuideEvent> TriggerEvent;
  std::vector<GuideEvent> CompleteEvent;
  std::string GuidePrefabPath;
  drevomil::GuideObject GuideObject = GuideObject::None;
  int GuideObjectId = 0;
  GuideObjectEventType PassEventType = GuideObjectEventType::None;
  GuideSpecialAction SpecialAction = GuideSpecialAction::None;
  // Empty optional and present but empty list are separate states, so test for presence before
  // reading either this or CloseIds.
  std::optional<std::vector<ConditionModel>> Conditions;
  std::optional<std::vector<int>> CloseIds;
  /// 0 and 1 both mean once.
  int RepeatCount = 0;
  std::string WorldTargetPerfab;
  std::vector<Vector3> WorldTargetPositions;
};

}  // namespace drevomil
