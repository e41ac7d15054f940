/// The tutorial guide: the menus fire guide events at fixed moments, and the manager starts, repeats and
/// finishes the steps of `StaticDatas->GuideStaticDatas`, whose states live in the profile.
///
///     GuideManager->GuideObjectDic[GuideObject::MainPanelStartGameBtn] = startButton;
///     GuideManager->OnGuideEvent(GuideEvent::OnRefreshMainPanel);
#pragma once

#include <map>

#include "engine/PerRun.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "profile/ProfileRecords.h"

namespace drevomil {

class GuideManagerState {
 public:
  void OnGuideEvent(GuideEvent guideEvent);
  void TriggerGuide(GuideInfo& info, bool repeat);
  void FinishedGuide(int id, const GuideInfo& info);
  /// Waits for the end of the frame, then fires `AtOnce`.
  static Routine TriggerGuideAtOnce();
  void OnUpdate() {}

  bool IsGuiding = false;
  /// The controls that steps point at, registered by the menus.
  std::map<GuideObject, Ref<SceneObject>> GuideObjectDic;
  GuideSpecialAction CurrentSpecialAction = GuideSpecialAction::None;
  /// The running step's id; none is 0.
  int currentInfo = 0;

 private:
  bool ConditionsHold(const GuideStaticData& step) const;
};

inline constexpr PerRun<GuideManagerState> GuideManager;

/// Whether the condition holds for the tested value, which stands on the left of the comparison.
bool IsConditionSatisfied(const ConditionModel& condition, int value);
bool IsConditionSatisfied(const ConditionModel& condition, float value);
bool IsConditionSatisfied(const ConditionModel& condition, bool value);

}  // namespace drevomil
