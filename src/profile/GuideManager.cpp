/*
 * Drives tutorial steps through their states in response to guide events. An event starts an
 * active step whose trigger and conditions match, and shows again or finishes a running one.
 * Finishing a step activates its successors, which may start at the end of the frame. The running
 * step's id, the guiding flag and the special action are shared state, set by a start and cleared
 * by a finish.
 */
#include "profile/GuideManager.h"

#include <algorithm>
#include <exception>

#include "core/CorePort.h"
#include "core/MathUtils.h"
#include "data/GameDataManager.h"
#include "data/TableFields.h"
#include "data/Texts.h"
#include "engine/Log.h"
#include "engine/scene/Component.h"
#include "profile/ProfilePort.h"
#include "profile/QuestsManager.h"
#include "profile/UserData.h"

namespace drevomil {
namespace {

bool Holds(const std::vector<GuideEvent>& events, GuideEvent event) {
  return std::ranges::find(events, event) != events.end();
}

// Picks the profile value that the condition's type names and compares it. A type outside the
// switch fails, which keeps its step from starting.
bool Holds(const ConditionModel& condition) {
  switch (condition.ConditionType) {
    case ConditionType::CurrentLevel:
      return IsConditionSatisfied(condition, UserData->BattleUserLevel());
    case ConditionType::TroopLocked:
      // The parameter is a troop id here, not a bound, and the compare type plays no part.
      return !UserData->IsTroopUnlocked(condition.CompareIntParm);
    case ConditionType::Coin:
      return IsConditionSatisfied(condition, UserData->Coin);
    case ConditionType::Energy:
      return IsConditionSatisfied(condition, UserData->Energy);
    case ConditionType::LastFormationValid:
      return true;
    case ConditionType::TalentBuyTimes:
      return IsConditionSatisfied(condition, UserData->TalentBuyTimes);
    case ConditionType::QuestCompleted:
      return IsConditionSatisfied(condition, QuestsManager->GetFinishedOrRewardedCount());
  }
  return false;
}

}  // namespace

bool IsConditionSatisfied(const ConditionModel& condition, int value) {
  return MathUtils::CheckCompareInt(condition.CompareIntParm, value, condition.CompareType);
}
bool IsConditionSatisfied(const ConditionModel& condition, float value) {
  return MathUtils::CheckCompareFloat(condition.CompareFloatParm, value, condition.CompareType);
}
bool IsConditionSatisfied(const ConditionModel& condition, bool value) {
  return IsConditionSatisfied(condition, value ? 1 : 0);
}

bool GuideManagerState::ConditionsHold(const GuideStaticData& step) const {
  // No list means no restriction, and an empty list passes as well.
  if (!step.Conditions) return true;
  return std::ranges::all_of(*step.Conditions, [](const ConditionModel& c) { return Holds(c); });
}

void GuideManagerState::OnGuideEvent(GuideEvent guideEvent) {
  if (GameDataManager->CloseGuide || ProfilePort->IsTrainingMode()) return;
  std::vector<GuideInfo>& steps = UserData->GuideInfoDic;
  // A finish may start routines and change states, but never adds or removes a step.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    GuideInfo& info = steps[i];
    const GuideStaticData& step = info.StaticData;
    if (info.GuideState == GuideState::Active && Holds(step.TriggerEvent, guideEvent)) {
      // A step that completes at once and has had all its shows ends here without another one: a
      // count of 1 with a repeat count of 1 finishes.
      if (Holds(step.CompleteEvent, GuideEvent::AtOnce) && info.ExecuteCount >= step.RepeatCount) {
        // Successors become active within this call, so one that stands later in the list can
        // still react to the same event in this pass.
        FinishedGuide(info.Id, info);
        continue;
      }
      const bool isCurrent = currentInfo == info.Id;
      // Only one step guides at a time; others stay active and wait for a later event.
      if (IsGuiding && !isCurrent) continue;
      if (!ConditionsHold(step)) continue;
      info.GuideState = GuideState::Guiding;
      TriggerGuide(info, isCurrent);
    } else if (info.GuideState == GuideState::Guiding && Holds(step.CompleteEvent, guideEvent)) {
      // The panel counts each show. With a repeat count of 3, the first two completing events show
      // the step again and the third finishes it.
      if (info.ExecuteCount < step.RepeatCount) {
        TriggerGuide(info, true);
      } else {
        FinishedGuide(info.Id, info);
      }
    }
  }
}

void GuideManagerState::TriggerGuide(GuideInfo& info, bool repeat) {
  currentInfo = info.Id;
  IsGuiding = true;
  CurrentSpecialAction = info.StaticData.SpecialAction;
  try {
    IGuidePresenter* panel = ProfilePort->GuidePanel();
    // Throwing sends a missing panel down the same path as one that fails.
    if (!panel) throw std::runtime_error("there is no guide panel");
    panel->TriggerGuide(info, repeat);
  } catch (const std::exception& error) {
    // Releases the guide, since a flag left on would block the other steps from starting.
    currentInfo = 0;
    IsGuiding = false;
    Log::Warning("TriggerGuide eror:{}", WriteTableValue(info).dump());
    Log::Error("{}", error.what());
  }
}

void GuideManagerState::FinishedGuide(int id, const GuideInfo& finished) {
  // The finished step's record is read after its state changes, so keep a copy.
  const GuideStaticData step = finished.StaticData;
  if (GuideInfo* own = UserData->FindGuideInfo(id)) own->GuideState = GuideState::WaitFinished;
  if (step.CloseIds) {
    for (const int closeId : *step.CloseIds) {
      // This runs after the step's own change, so a step that lists its own id ends as `Finished`.
      if (GuideInfo* closed = UserData->FindGuideInfo(closeId)) closed->GuideState = GuideState::Finished;
    }
  }
  currentInfo = 0;
  IsGuiding = false;
  CurrentSpecialAction = GuideSpecialAction::None;
  if (IGuidePresenter* panel = ProfilePort->GuidePanel()) panel->FinishedGuide();
  for (GuideInfo& next : UserData->GuideInfoDic) {
    // Only steps still inactive are woken, so a successor already closed or done does not start
    // again.
    if (next.GuideState != GuideState::Deactive || next.StaticData.PreId != step.Id) continue;
    next.GuideState = GuideState::Active;
    if (Holds(next.StaticData.TriggerEvent, GuideEvent::AtOnce)) {
      // Starting is put off to the end of the frame, so the pass that finished this step is not
      // re-entered from here.
      CorePort->DelayHost()->StartRoutine(TriggerGuideAtOnce());
    }
  }
  ProfilePort->LogEvent(Texts::StatisticsEventGuideFinish,
                        {{"guide", std::to_string(id)}, {"guide_name", step.Name}});
  if (!step.Name.empty()) {
    ProfilePort->QNLogEvent("qz_guide", {{"guide_id", id}, {"guide_name", step.Name}});
  }
  // Saved last, so the states of this step, the closed ones and the successors are all included.
  UserData->SaveUserData();
}

Routine GuideManagerState::TriggerGuideAtOnce() {
  co_await EndOfFrame();
  // Goes through the per-run slot rather than a captured object, and the event reaches each
  // matching step, not just the one that caused it.
  GuideManager->OnGuideEvent(GuideEvent::AtOnce);
}

}  // namespace drevomil
