/*
 * Fills the cells of the sign-in panel and pays the next reward when the player claims it. Two
 * values in UserData drive it: the number of claims so far, which is also the index of the next
 * entry in the reward list, and the date of the last claim. Enabling the panel runs Init, which
 * draws the cells from them. A claim goes through OnClickGet, which checks CanClaim, pays through
 * DoReward and closes. The cells are not redrawn after a claim, so its result shows when the panel
 * is next enabled.
 */
#include "ui/meta/LoginRewardPanel.h"

#include <fmt/format.h>

#include "core/EventDispatcher.h"
#include "data/InterfaceTexts.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "data/records/RewardInfo.h"
#include "engine/Calendar.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/ProfilePort.h"
#include "profile/StoredDate.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"
#include "ui/hub/GameMenu.h"
#include "ui/meta/PanelHelpers.h"

namespace drevomil {

namespace {

using PanelHelpers::Show;

constexpr std::string_view kReachedDay = "<color=#c8885c>{0}</color>";
constexpr std::string_view kComingDay = "<color=#dfbe8b>{0}</color>";

// Compares calendar days, not elapsed hours: a claim late in the evening leaves the next one open
// just after midnight.
bool ClaimedToday() { return StoredDate::IsSameDay(UserData->LastLoginRewardData, Calendar::Now()); }

std::string_view RewardTypeName(RewardType type) {
  // Indexed by the numeric value of RewardType, so the order here must follow that enum. A value
  // outside the table gives an empty name.
  static constexpr std::string_view kNames[] = {"GiftBag", "Coin",          "EXP",          "Weapon", "Prop",
                                                "Map",     "DefaultWeapon", "EvolveWeapon", "Hard"};
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kNames) ? kNames[index] : std::string_view();
}

}  // namespace

void LoginRewardItem::Describe(Schema& schema) {
  schema.Required("ImgBGNormal", &LoginRewardItem::ImgBGNormal)
      .Field("ImgBGReward", &LoginRewardItem::ImgBGReward)
      .Field("ImgBGRewarded", &LoginRewardItem::ImgBGRewarded)
      .Field("ImgRewarded", &LoginRewardItem::ImgRewarded)
      .Field("TextDay", &LoginRewardItem::TextDay)
      .Required("ImgIcon", &LoginRewardItem::ImgIcon)
      .Required("TextCount", &LoginRewardItem::TextCount)
      .Field("ImgTitleTomorrow", &LoginRewardItem::ImgTitleTomorrow)
      .Field("ImgTitleToday", &LoginRewardItem::ImgTitleToday)
      .Field("ImgLight", &LoginRewardItem::ImgLight);
}

// A cell is claimed, claimable or still to come, and shows one background for it. With 3 claims
// made, entries 0 to 2 are claimed; entry 3 is claimable if nothing was claimed today and
// otherwise still to come, as are the entries after it.
void LoginRewardItem::Init(int index, std::function<void()> handler, bool tomorrow, std::string textDay,
                           bool lastDayItem) {
  rewardHandler = std::move(handler);
  cacheIndex = index;
  const int claims = UserData->LoginRewardTimes;
  const bool claimed = index < claims;
  const bool claimable = index == claims && !ClaimedToday();
  Show(ImgBGNormal, !claimed && !claimable);
  Show(ImgBGReward, claimable);
  Show(ImgBGRewarded, claimed);
  Show(ImgRewarded, claimed);
  // The last cell's day text is not written here; its two titles tell today from tomorrow instead.
  if (!lastDayItem && TextDay) {
    const auto days = Texts::String_Days();
    if (textDay.empty() && index >= 0 && index < static_cast<int>(days.size())) textDay = days[index];
    TextDay->SetText(fmt::format(fmt::runtime(claimed || claimable ? kReachedDay : kComingDay), textDay));
  }
  if (lastDayItem) {
    Show(ImgTitleToday, !tomorrow);
    Show(ImgTitleTomorrow, tomorrow);
    Show(ImgLight, !claimed);
  }
  const std::vector<RewardInfo>& rewards = StaticDatas->LoginRewards;
  // An index past the end of the reward list, or an entry that is not coins, leaves the icon and
  // count as they were.
  if (index >= 0 && index < static_cast<int>(rewards.size()) && rewards[index].Type == RewardType::Coin) {
    ImgIcon->overrideSprite = Resources::Load<Sprite>(Texts::MoneyCoinPath);
    // The template keeps an empty day's picture clear.
    ImgIcon->color = Color(1, 1, 1, 1);
    TextCount->SetText(fmt::format("x{}", rewards[index].Count));
  }
}

void LoginRewardPanel::Describe(Schema& schema) {
  schema.Required("btnGet", &LoginRewardPanel::btnGet)
      .Required("LoginRewardItems", &LoginRewardPanel::LoginRewardItems)
      .Operation("Init", &LoginRewardPanel::Init)
      .Operation("OnClickGet", &LoginRewardPanel::OnClickGet)
      .Operation("OnClickClose", &LoginRewardPanel::OnClickClose);
}

// The test against the list size also protects DoReward, whose at() throws once every entry has
// been claimed.
bool LoginRewardPanel::CanClaim() {
  return !ClaimedToday() && UserData->LoginRewardTimes < static_cast<int>(StaticDatas->LoginRewards.size());
}

void LoginRewardPanel::OnEnable() { Init(); }

void LoginRewardPanel::Init() {
  const int cells = static_cast<int>(LoginRewardItems.size());
  const int claims = UserData->LoginRewardTimes;
  // The entry that can be claimed tomorrow goes to the last cell.
  const int tomorrow = ClaimedToday() ? claims : claims + 1;
  // The handler keeps a Ref and tests it, so a call after the panel is gone does nothing.
  const auto claim = [self = Ref<LoginRewardPanel>(this)] {
    if (self) self->OnClickGet();
  };
  int cell = 0;
  // With 7 cells, 2 claims and none today, `tomorrow` is 3: entries 0 to 2 fill cells 0 to 2,
  // entry 3 goes to the last cell, and entries 4 to 6 move up into cells 3 to 5. With 6 claims
  // `tomorrow` is 7, which no index reaches, so entry 6 takes the last cell as today's.
  for (int index = 0; index < cells; ++index) {
    if (index == tomorrow) {
      LoginRewardItems.back()->Init(tomorrow, claim, true, std::string(Texts::String_DayTomorrow()), true);
    } else if (cell < cells) {
      LoginRewardItems[cell]->Init(index, claim, false, {}, cell == cells - 1);
      ++cell;
    }
  }
  Show(btnGet, CanClaim());
}

void LoginRewardPanel::OnClickGet() {
  if (CanClaim()) {
    DoReward();
    Show(btnGet, false);
  }
  // Closes whether or not there was anything to claim.
  Close();
}

void LoginRewardPanel::OnClickClose() { Close(); }

void LoginRewardPanel::Close() {
  if (Ref<GameMenu> menu = GameMenu::Instance()) {
    menu->CloseLoginRewardPanel();
  } else {
    Object().SetActive(false);
  }
}

void LoginRewardPanel::DoReward() {
  // The coins, the day and the count are saved as one, so that no relaunch finds the coins paid but the
  // day still open to claim.
  const SaveHold hold;
  // The count before this claim is the index of the entry: after 2 claims it is 2, the third
  // entry. It must be read before the count goes up below.
  const RewardInfo entry = StaticDatas->LoginRewards.at(UserData->LoginRewardTimes);
  int count = 0;
  if (entry.Type == RewardType::Coin) {
    Wallet->PayCoin(entry.Count, "登录奖励", "七日签到", true, true);
    count = entry.Count;
    RewardInfo shown;
    shown.Type = RewardType::Coin;
    shown.Count = entry.Count;
    EventDispatcher::TriggerEvent(Texts::EventShowRewardPanel, shown, true, std::function<void()>());
    if (ProfilePort.IsWired()) {
      ProfilePort->QNLogEvent("qz_activity", {{"activity_name", std::string("七日签到")},
                                              {"reward_type", std::string("金币")},
                                              {"reward_name", std::string("金币")},
                                              {"reward_num", count}});
    }
  }
  UserData->LastLoginRewardData = Calendar::Now();
  // Raised before the sign-in event, which therefore reports the first claim as day 1, not 0.
  UserData->LoginRewardTimes += 1;
  if (ProfilePort.IsWired()) {
    ProfilePort->QNLogEvent("qz_sign_in", {{"days", UserData->LoginRewardTimes},
                                           {"item_name", std::string(RewardTypeName(entry.Type))},
                                           {"item_num", count}});
  }
  UserData->SaveUserData();
}

}  // namespace drevomil
