/*
 * Pays out the earnings total, either as it stands or multiplied after a rewarded video. Both ways
 * end in Collect, which opens the reward popup, credits the wallet and empties the total through
 * DoAddEarning, then sends the event that closes the panel. Amount reads the total from UserData
 * at every call, so whatever needs the figure must ask before DoAddEarning has set it to 0. Once
 * the popup closes, OnRewardClose sends coins towards the menu's counter.
 */
#include "ui/meta/MultiplicityEarningPanel.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/EventDispatcher.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "data/records/MapRecords.h"
#include "data/records/RewardInfo.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Text.h"
#include "platform/GameHelperAnalytics.h"
#include "profile/EasyDiamondParameter.h"
#include "profile/ProfilePort.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"
#include "ui/hub/GameMenu.h"
#include "ui/hub/RewardVideos.h"

namespace drevomil {

namespace {

constexpr std::string_view kPlainMethod = "自动收益";
constexpr std::string_view kVideoMethod = "自动收益激励视频多倍";

/// The total times `power`, held to what a balance can take.
int Amount(int power) {
  // Widened before multiplying, so the product cannot overflow an int: a total of 1500000000 times
  // 2 gives 3000000000, which the clamp then holds to 2147483647. A negative total gives 0.
  const long long coins = static_cast<long long>(UserData->GrandTotalEarning) * power;
  return static_cast<int>(std::clamp<long long>(coins, 0, std::numeric_limits<int>::max()));
}

void Report(std::string_view event, const AnalyticsPairs& pairs) {
  if (ProfilePort.IsWired()) ProfilePort->LogEvent(event, pairs);
}

AnalyticsPairs LevelPairs() {
  const std::string level = std::to_string(UserData->BattleUserLevel());
  return {{"level", level}, {"currentLevel", level}};
}

}  // namespace

void MultiplicityEarningPanel::Describe(Schema& schema) {
  schema.Required("TextEarnings", &MultiplicityEarningPanel::TextEarnings)
      .Required("TextMultiplicityEarnings", &MultiplicityEarningPanel::TextMultiplicityEarnings)
      .Operation("Init", &MultiplicityEarningPanel::Init)
      .Operation("OnClickNormalGet", &MultiplicityEarningPanel::OnClickNormalGet)
      .Operation("OnClickVideoGet", &MultiplicityEarningPanel::OnClickVideoGet);
}

// The texts come from the same Amount as the payment, so they match what is paid as long as the
// total does not change in between. Each call also reports the panel and its video button as
// shown.
void MultiplicityEarningPanel::Init() {
  TextEarnings->SetText(std::to_string(Amount(1)));
  TextMultiplicityEarnings->SetText(std::to_string(Amount(StaticDatas->MultiplicityEarningPower)));
  Report(Texts::StatisticsEventShowMultiplicityEarningPanel, LevelPairs());
  if (ProfilePort.IsWired()) {
    const std::string_view tag = Texts::VideoParameterGetMultiplicityEarning;
    ProfilePort->QNLogEvent("qz_ad_button_show",
                            {{"ad_type", std::string("激励视频")},
                             {"ad_position_type", std::string(GameHelper::GetPositionType(tag))},
                             {"ad_position", std::string(tag)}});
  }
}

void MultiplicityEarningPanel::Collect(int power) {
  RewardInfo reward;
  reward.Type = RewardType::Coin;
  reward.Count = Amount(power);
  // The popup reads the amount before the payment empties the total.
  EventDispatcher::TriggerEvent(Texts::EventShowRewardPanel, reward, false,
                                std::function<void()>([self = Ref<MultiplicityEarningPanel>(this)] {
                                  // The popup may close after this panel is gone, so the Ref is
                                  // tested first.
                                  if (self) self->OnRewardClose();
                                }));
  DoAddEarning(power);
  EventDispatcher::TriggerEvent(Texts::EventOnPanelClose, Ref<SceneObject>(&Object()), true);
}

void MultiplicityEarningPanel::OnClickNormalGet() { Collect(1); }

// Success pays the multiplied amount and failure the plain one. If no outcome arrives, nothing is
// paid and the total stays as it was. The callbacks hold a Ref because the panel may be gone
// before the video ends.
void MultiplicityEarningPanel::OnClickVideoGet() {
  Report("GetMultiplicityEarningVideo", {});
  const Ref<MultiplicityEarningPanel> self(this);
  const int mapId = GameMenu::CurrentMapId();
  RewardVideos->PlayRewardVideo(
      [self] {
        if (self) self->OnVideoRewarded();
      },
      // Nothing to do when it ends; the players call this one regardless.
      [] {},
      // A failed video still pays the plain amount.
      [self] {
        if (self) self->OnClickNormalGet();
      },
      Texts::VideoParameterGetMultiplicityEarning, mapId);
}

void MultiplicityEarningPanel::OnVideoRewarded() {
  Report("GetMultiplicityEarningVideoSucceed", LevelPairs());
  Collect(StaticDatas->MultiplicityEarningPower);
}

void MultiplicityEarningPanel::DoAddEarning(int power) {
  // One save for the credit and the emptied total, so that a relaunch can never pay the total twice.
  const SaveHold hold;
  // Amount has to be taken before the total is cleared on the next line. The method label follows
  // the power alone, so a multiplier of 1 is recorded as the plain method even after a video.
  Wallet->CollectCoin(Amount(power), power == 1 ? kPlainMethod : kVideoMethod, "earning", true, true);
  UserData->GrandTotalEarning = 0;
  UserData->SaveUserData();
}

void MultiplicityEarningPanel::OnRewardClose() {
  const Ref<GameMenu> menu = GameMenu::Instance();
  // Without a menu or its coin image the coins fly to the origin.
  const Vector3 target = menu && menu->ImgCoin ? menu->ImgCoin->Position() : Vector3(0);
  EventDispatcher::TriggerEvent(Texts::EventSpawnUICoins, EasyDiamondParameter(Object().Position(), target,
                                                                               CurrencyType::Coin, 0, false));
}

}  // namespace drevomil
