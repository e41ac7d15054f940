/*
 * Shows a quest's reward slots and one of two button sets: BtnNormal alone, or BtnDouble with
 * BtnGet. Init copies the quest's data and resets the slots. OnClickBtnDouble plays the video, and
 * its success leads to UpdateGroupDouble, which marks the reward as doubled and notes the time.
 * UpdateDoubleState turns the time since then into the number a slot shows. The popup does not
 * hide itself: OnClickBtnGet sends an event, and the quest panel hides it.
 */
#include "ui/meta/QuestRewardPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/EventDispatcher.h"
#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/ProfilePort.h"
#include "ui/hub/GameMenu.h"
#include "ui/hub/RewardVideos.h"
#include "ui/meta/PanelHelpers.h"

namespace drevomil {

namespace {

using PanelHelpers::Show;

const Color kDoubleColor(1, 0.47058824f, 0, 1);

void Report(std::string_view event) {
  if (ProfilePort.IsWired()) ProfilePort->LogEvent(event, {});
}

}  // namespace

void QuestRewardPanel::Describe(Schema& schema) {
  schema.Required("QuestRewardItem", &QuestRewardPanel::QuestRewardItem)
      .Required("TextRewardCount", &QuestRewardPanel::TextRewardCount)
      .Required("TextRewardName", &QuestRewardPanel::TextRewardName)
      .Required("ImgWeaponQuality", &QuestRewardPanel::ImgWeaponQuality)
      .Required("IngRewardIcon", &QuestRewardPanel::IngRewardIcon)
      .Required("BtnDouble", &QuestRewardPanel::BtnDouble)
      .Required("BtnNormal", &QuestRewardPanel::BtnNormal)
      .Required("BtnGet", &QuestRewardPanel::BtnGet)
      .Operation("OnClickBtnGet", &QuestRewardPanel::OnClickBtnGet)
      .Operation("OnClickBtnDouble", &QuestRewardPanel::OnClickBtnDouble);
}

void QuestRewardPanel::Init(int questId) {
  ClearQuestRewardItem();
  const auto found = GameDataManager->QuestsStaticDataDic.find(questId);
  // An unknown id ends here with every slot hidden and the stored quest unchanged.
  if (found == GameDataManager->QuestsStaticDataDic.end()) {
    Log::Warning("quest {} not exits", questId);
    return;
  }
  questsStaticData = *found->second;
  isDoubleReward = false;
  isShowDouble = false;
  // All three are hidden first because UpdateBtnShowState only turns buttons on.
  Show(BtnDouble, false);
  Show(BtnGet, false);
  Show(BtnNormal, false);
  // With 5 rewards and 3 slots, 3 are shown. The text and quality lists may be shorter than the
  // slot list, so each is checked against its own size.
  const std::size_t shown = std::min(questsStaticData.Rewards.size(), QuestRewardItem.size());
  for (std::size_t i = 0; i < shown; ++i) {
    Show(QuestRewardItem[i], true);
    if (i < TextRewardCount.size()) TextRewardCount[i]->color = Color(1, 1, 1, 1);
    if (i < ImgWeaponQuality.size()) Show(ImgWeaponQuality[i], false);
  }
  UpdateBtnShowState(isShowDouble);
}

void QuestRewardPanel::UpdateBtnShowState(bool show) {
  if (!show) {
    Show(BtnNormal, true);
    return;
  }
  Show(BtnDouble, true);
  Show(BtnGet, true);
}

void QuestRewardPanel::ClearQuestRewardItem() {
  for (const Ref<SceneObject>& slot : QuestRewardItem) Show(slot, false);
}

void QuestRewardPanel::OnClickBtnGet() {
  GameMenu::PlayTapSound();
  isDoubleReward = false;
  EventDispatcher::TriggerEvent(Texts::EventCloseQuestRewardPanel);
  if (Ref<GameMenu> menu = GameMenu::Instance()) menu->UpdateRedDot();
}

// The reward callback can hold a plain `this`, as PlayMenuVideo runs it only while the owner
// passed to it, this panel, lives.
void QuestRewardPanel::OnClickBtnDouble() {
  GameMenu::PlayTapSound();
  Report(Texts::StatisticsEventVideoQuestsReward);
  EventDispatcher::TriggerEvent(Texts::EventShowLoading, true);
  // The menus' video road takes the mask away with every outcome, and tells the player of a failure.
  PlayMenuVideo(Ref<Component>(this), Texts::VideoQuestDoubleReward, GameMenu::CurrentMapId(),
                [this] { OnVideoReward(); });
}

void QuestRewardPanel::OnVideoReward() {
  Report(Texts::StatisticsEventVideoQuestsRewardSucceed);
  UpdateGroupDouble();
}

void QuestRewardPanel::UpdateGroupDouble() {
  Show(BtnDouble, false);
  Show(BtnGet, false);
  Show(BtnNormal, true);
  isDoubleReward = true;
  // The zero point of the count-up; UpdateDoubleState measures from here.
  startTime = Time::Now();
}

// For a count of 50 the slot shows 50 in white up to 0.5 s. It then counts from 0 to 100 in the
// doubled colour, passing 75 at 0.65 s, and stays at 100 after 0.7 s. A slot without a count text
// is skipped.
void QuestRewardPanel::UpdateDoubleState(int i, const QuestRewardInfo& reward) {
  if (i < 0 || i >= static_cast<int>(TextRewardCount.size())) return;
  Text& count = *TextRewardCount[i];
  const float t = Time::Now() - startTime;
  const int doubled = 2 * reward.Count;
  if (t <= rewardAnimTime) {
    count.color = Color(1, 1, 1, 1);
    count.SetText(std::to_string(reward.Count));
  } else if (t <= rewardAnimTime + rewardJumpDuration) {
    count.color = kDoubleColor;
    // The share of the jump that has passed times the doubled count; the minimum keeps float
    // rounding from going above the final number.
    const float shown =
        std::min((t - rewardAnimTime) / rewardJumpDuration * doubled, static_cast<float>(doubled));
    count.SetText(std::to_string(static_cast<int>(std::floor(shown))));
  } else {
    count.color = kDoubleColor;
    count.SetText(std::to_string(doubled));
  }
}

}  // namespace drevomil
