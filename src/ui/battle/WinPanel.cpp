/*
 * Runs the end of a battle as a set of states held in flags. Init suspends the world and opens
 * either the revival offer, which becomes the report when it runs out or is declined, or the
 * report itself. There both collecting buttons pay the wallet and meet in OnRewardFinished, whose
 * delayed call leaves through ToNextLevel. The panel is reused, so the video callbacks and the
 * timer of the plain button carry the opening_ they started under and do nothing once it has
 * changed.
 */
#include "ui/battle/WinPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/GameWorld.h"
#include "core/EventDispatcher.h"
#include "core/GameEventManager.h"
#include "core/MathUtils.h"
#include "core/TimerDelay.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "data/records/MapRecords.h"
#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/EasyDiamondParameter.h"
#include "profile/GameHelperRewards.h"
#include "profile/GuideManager.h"
#include "profile/ProfilePort.h"
#include "profile/QuestsManager.h"
#include "profile/Wallet.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/battle/CursorHandler.h"
#include "ui/battle/RewardListItem.h"
#include "ui/hub/GameMenu.h"
#include "ui/hub/RewardVideos.h"

namespace drevomil {

namespace {

constexpr std::string_view kPowerFormat = "x{0}";
constexpr std::string_view kCountFormat = "+{0}";
constexpr std::string_view kNotDoubleFormat = "领取 元宝{0}";
constexpr std::string_view kSource = "关卡结算";

void Report(std::string_view event, const AnalyticsPairs& pairs = {}) {
  if (ProfilePort.IsWired()) ProfilePort->LogEvent(event, pairs);
}

void ReportButton(std::string_view panel, std::string_view button) {
  if (ProfilePort.IsWired()) {
    ProfilePort->QNLogEvent("qz_button_click",
                            {{"panel", std::string(panel)}, {"button_name", std::string(button)}});
  }
}

int BattleUserLevel() { return ProfilePort.IsWired() ? ProfilePort->BattleUserLevel() : 0; }

/// Coins times a factor, held to what a balance can take.
int Multiplied(int coins, int factor) {
  // Widened before multiplying, so the product cannot overflow: 1,500,000,000 coins times 2 make
  // 3,000,000,000, which is held to 2,147,483,647. A negative product becomes 0.
  const long long product = static_cast<long long>(coins) * factor;
  return static_cast<int>(std::clamp<long long>(product, 0, std::numeric_limits<int>::max()));
}

/// The battle's coins, after the difficulty's factor when the battle has a difficulty.
int LevelCoins(const GameWorld& world) {
  // Fractions are dropped: 101 coins at a factor of 1.5 make 151.5 and count as 151.
  if (!world.Hyper) return world.LevelRewardCoinCount;
  const float coins =
      std::floor(world.Hyper->GoldMultiplier * static_cast<float>(world.LevelRewardCoinCount));
  // The limits are compared as doubles because a float cannot hold 2,147,483,647: it would round
  // up to 2,147,483,648, which no longer fits the cast to int.
  return static_cast<int>(std::clamp<double>(coins, 0, std::numeric_limits<int>::max()));
}

/// Minutes of the hour and seconds, as the battle display shows the battle's time.
std::string BattleTime(float seconds) {
  return MathUtils::GetMinuteByTotalSecond(seconds) + ":" + MathUtils::GetSecondByTotalSecond(seconds);
}

void SetText(const Ref<Text>& text, std::string_view format, int value) {
  // The format arrives as an argument, so it is checked when it runs; "x{0}" with 3 gives "x3". A
  // missing label is skipped.
  if (text) text->SetText(fmt::format(fmt::runtime(format), value));
}

void HideLoading() { EventDispatcher::TriggerEvent(Texts::EventShowLoading, false); }

}  // namespace

void WinPanel::Describe(Schema& schema) {
  schema.Required("RelivePanel", &WinPanel::RelivePanel)
      .Required("ReliveProgress", &WinPanel::ReliveProgress)
      .Required("ReliveSeconds", &WinPanel::ReliveSeconds)
      .Required("BtnReportBtn", &WinPanel::BtnReportBtn)
      .Required("ReportPanel", &WinPanel::ReportPanel)
      .Required("TextLevel", &WinPanel::TextLevel)
      .Required("RewardRoot", &WinPanel::RewardRoot)
      .Required("RewardTemplate", &WinPanel::RewardTemplate)
      .Required("BtnNotDouble", &WinPanel::BtnNotDouble)
      .Required("CursorHandler", &WinPanel::cursorHandler)
      .Required("TextDoubleCoinPower", &WinPanel::TextDoubleCoinPower)
      .Required("TextDoubleCoinCount", &WinPanel::TextDoubleCoinCount)
      .Required("TextRewardCoinCount", &WinPanel::TextRewardCoinCount)
      .Required("TextNotDoubleCoin", &WinPanel::TextNotDoubleCoin)
      .Operation("OnClickBtnRelive", &WinPanel::OnClickBtnRelive)
      .Operation("OnClickBtnReport", &WinPanel::OnClickBtnReport)
      .Operation("OnClickCoinDouble", &WinPanel::OnClickCoinDouble)
      .Operation("OnClickCoinNotDouble", &WinPanel::OnClickCoinNotDouble)
      .Operation("OnClose", &WinPanel::OnClose);
}

void WinPanel::Awake() {
  EventDispatcher::AddEventListener(Texts::EventShowLoading, this, &WinPanel::OnShowLoading);
}

// Hiding the panel ends its opening. The new number makes pending video callbacks stale, and
// clearing reportOpen_ lets the next Init through, which would otherwise return at once.
// onBackHandler is left alone because ToNextLevel still needs it after closing.
void WinPanel::OnDisable() {
  ++opening_;
  reportOpen_ = false;
  isWaitToRelive = false;
}

void WinPanel::Init(bool report) {
  if (reportOpen_) return;
  // Init can run again while the offer is open; the new number cuts off a video started from the
  // earlier offer.
  ++opening_;
  onBackHandler = nullptr;
  BtnNotDouble->SetActive(false);
  const Ref<GameWorld> world = GameWorld::Instance();
  levelRewardCoinCount = world ? LevelCoins(*world) : 0;
  RewardCoinMultiplier = 1;
  rewardCoinCount = levelRewardCoinCount;
  // The cursor must be running again here, since stopping it rolls a multiplier only from the
  // running state.
  cursorHandler->SetIsStopped(false);
  isWaitToRelive = false;
  isWaitToNextLevel = false;
  isWaitVideFinished = false;
  if (world) world->IsSuspended = true;
  const Ref<GameMenu> menu = GameMenu::Instance();
  const int revivals = menu ? menu->LevelADReliveCount : 0;
  // The offer needs a world whose spawning is not finished and a revival left. With a maximum of
  // 1, the first death finds a count of 0 and gets the offer; after that revival the count is 1
  // and the next death goes to the report.
  if (!report && world && !world->IsLevelSpawnFinsihed() && revivals < StaticDatas->PlayerAdReliveMaxCount) {
    InitRelivePanel();
  } else {
    InitReportPanel();
  }
}

// The handler is stored after Init because Init clears it. The check up front keeps a second quit
// from replacing the handler of the report already open.
void WinPanel::InitWithReportByUserQuit(std::function<void()> backHandler) {
  if (reportOpen_) return;
  Init(true);
  onBackHandler = std::move(backHandler);
}

void WinPanel::InitRelivePanel() {
  isWaitToRelive = true;
  // Must be set before the countdown below, which measures from it and fills the label and bar
  // without waiting for the first Update.
  waitToReliveStartTime = Time::Now();
  ReportPanel->SetActive(false);
  RelivePanel->SetActive(true);
  UpdateReliveCountdown();
  TimerDelay::Schedule(Ref<Component>(this), kButtonDelay, [button = BtnReportBtn] {
    if (button) button->SetActive(true);
  });
}

void WinPanel::Update() {
  if (isWaitToRelive) UpdateReliveCountdown();
  // Tested after the countdown, which may just have opened the report. While a video is awaited or
  // the coins are collected, the labels are left as they are.
  if (!isWaitToRelive && !isWaitVideFinished && !isWaitToNextLevel) UpdateMultiplier();
}

void WinPanel::UpdateReliveCountdown() {
  const float wait = StaticDatas->PlayerReliveWaitTime;
  const float elapsed = Time::Now() - waitToReliveStartTime;
  if (Time::HasReached(elapsed, wait)) {
    InitReportPanel();
    return;
  }
  // Rounded up, so the label does not show 0 while time is left: with a wait of 5 and 2.6 elapsed,
  // 2.4 remain, the label reads 3 and the bar stands at 0.48.
  ReliveSeconds->SetText(std::to_string(static_cast<int>(std::ceil(wait - elapsed))));
  ReliveProgress->fillAmount = (wait - elapsed) / wait;
}

void WinPanel::UpdateMultiplier() {
  const int power = cursorHandler->UnknowIndex();
  SetText(TextDoubleCoinPower, kPowerFormat, power);
  SetText(TextDoubleCoinCount, kCountFormat, Multiplied(levelRewardCoinCount, power));
}

void WinPanel::OnClickBtnRelive() {
  if (!isWaitToRelive) return;
  GameMenu::PlayTapSound();
  Report(Texts::ReliveVideo);
  RewardVideos->PlayRewardVideo(
      [self = Ref<WinPanel>(this), opening = opening_] {
        // The offer may have run out or been declined while the video played.
        if (self && self->opening_ == opening && self->isWaitToRelive) self->OnReliveRewarded();
      },
      [] {}, [] {}, Texts::ReliveVideo, GameMenu::CurrentMapId());
}

// The revival is counted before the world goes on, so the next Init sees it. Closing at the end
// also ends the opening, and a repeated callback then finds a changed opening_.
void WinPanel::OnReliveRewarded() {
  Report(std::string(Texts::ReliveVideo) + "Succeed", {{"level", BattleUserLevel()}});
  if (const Ref<GameMenu> menu = GameMenu::Instance()) ++menu->LevelADReliveCount;
  if (const Ref<GameWorld> world = GameWorld::Instance()) world->ContinueGame();
  ReportButton("relive", "复活");
  OnClose();
}

// A press that comes after the countdown has opened the report is ignored; otherwise the report
// would be built twice and its coins sent to the quests again.
void WinPanel::OnClickBtnReport() {
  if (isWaitToRelive) InitReportPanel();
}

// Reached from Init, from the countdown and from the decline button. Clearing isWaitToRelive stops
// the countdown and turns away a revival video that is still playing.
void WinPanel::InitReportPanel() {
  isWaitToRelive = false;
  reportOpen_ = true;
  ReportPanel->SetActive(true);
  RelivePanel->SetActive(false);
  const float battleSeconds = GameWorld::Instance() ? GameWorld::Instance()->BattleDuration : 0;
  TextLevel->SetText(
      fmt::format(fmt::runtime(Texts::String_ReportLevelInfo), BattleUserLevel(), BattleTime(battleSeconds)));
  TextRewardCoinCount->SetText(std::to_string(levelRewardCoinCount));
  SetText(TextNotDoubleCoin, kNotDoubleFormat, rewardCoinCount);
  UpdateMultiplier();
  TimerDelay::Schedule(Ref<Component>(this), kButtonDelay, [self = Ref<WinPanel>(this), opening = opening_] {
    // A video may have paid within the delay and hidden the button; the isWaitToNextLevel test
    // keeps it hidden.
    if (self && self->opening_ == opening && !self->isWaitToNextLevel) self->BtnNotDouble->SetActive(true);
  });
  ShowQuestRewards();
}

void WinPanel::ShowQuestRewards() {
  // The children are copied to a list first, so destroying rows does not disturb the walk.
  std::vector<Ref<SceneObject>> rows = RewardRoot->Children();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) Destroy(*row);
  // The quests hear of the coins and of the battle's end before AutoRewards is read, so that
  // quests completed by them can be listed. They are told the coins without a video's multiplier,
  // which has not been earned yet.
  QuestsManager->OnQuestEvent(CompleteType::GetCoin, -1, levelRewardCoinCount, false);
  QuestsManager->OnExitBattle();
  for (const QuestRewardInfo& reward : QuestsManager->AutoRewards()) {
    const Ref<SceneObject> row = Instantiate(RewardTemplate, RewardRoot);
    row->SetLocalScale(Vector3(1));
    const Ref<RewardListItem> item = row->GetComponent<RewardListItem>();
    item->ImgIcon->overrideSprite = GameHelper::GetRewardIcon(reward.Type, reward.Id);
    item->TextName->SetText(GameHelper::GetRewardName(reward.Type, reward.Id, reward.Count));
  }
}

void WinPanel::OnClickCoinDouble() {
  if (isWaitToNextLevel || isWaitVideFinished || !reportOpen_) return;
  // Set before the video is requested, so an outcome that is called back at once is not
  // overwritten.
  isWaitVideFinished = true;
  // The cursor stays stopped after a failed video, so a further press does not roll again and the
  // player keeps the first multiplier of this opening.
  cursorHandler->SetIsStopped(true);
  RewardCoinMultiplier = cursorHandler->index;
  const Ref<WinPanel> self(this);
  const int opening = opening_;
  const auto current = [self, opening] { return self && self->opening_ == opening; };
  RewardVideos->PlayRewardVideo(
      [self, current] {
        // Once collected, a reward that comes late pays nothing more.
        if (current() && !self->isWaitToNextLevel) self->OnDoubleRewarded();
      },
      [self, current] {
        if (current()) self->OnDoubleEnded();
      },
      [self, current] {
        if (current()) self->OnDoubleEnded();
      },
      Texts::VideoWinDoubleReward, GameMenu::CurrentMapId());
}

// The report stays open with its rolled multiplier, leaving the player free to try the video again
// or collect plainly.
void WinPanel::OnDoubleEnded() {
  isWaitVideFinished = false;
  HideLoading();
}

void WinPanel::OnShowLoading(bool show) {
  // A skipped video and a missing network call nothing back, but the mask still goes: the player may
  // press again.
  if (!show) isWaitVideFinished = false;
}

// The product replaces the plain coins rather than adding to them: 120 coins at 3 pay 360 in all.
void WinPanel::OnDoubleRewarded() {
  rewardCoinCount = Multiplied(levelRewardCoinCount, RewardCoinMultiplier);
  HideLoading();
  Report(Texts::StatisticsEventVideoWinDoubleRewardSucceed);
  Wallet->CollectCoin(rewardCoinCount, "双倍奖励", kSource, true, true);
  GameEventManager::TriggerEvent(GameEvents::UpdateCurrency, CurrencyType::Coin);
  GameMenu::PlaySound(Texts::SoundPathCoin);
  BtnNotDouble->SetActive(false);
  // Written here because Update stops refreshing these labels once OnRewardFinished sets
  // isWaitToNextLevel.
  SetText(TextDoubleCoinPower, kPowerFormat, RewardCoinMultiplier);
  SetText(TextDoubleCoinCount, kCountFormat, rewardCoinCount);
  GameEventManager::TriggerEvent(GameEvents::UpdateTroopPanel);
  OnRewardFinished();
}

void WinPanel::OnClickCoinNotDouble() {
  if (isWaitToNextLevel || isWaitVideFinished || !reportOpen_) return;
  rewardCoinCount = levelRewardCoinCount;
  Wallet->CollectCoin(rewardCoinCount, "奖励", kSource, true, true);
  GameEventManager::TriggerEvent(GameEvents::UpdateCurrency, CurrencyType::Coin);
  GameMenu::PlaySound(Texts::SoundPathCoin);
  OnRewardFinished();
}

// The wallet has been paid by now; what follows is display, the guide and the exit. The flag goes
// up first, which shuts both collecting buttons for the delay. With 0 coins nothing flies, and
// without a coin icon the coins fly to the origin.
void WinPanel::OnRewardFinished() {
  isWaitToNextLevel = true;
  rewardCoinPosition = TextRewardCoinCount->Object().Position();
  if (rewardCoinCount > 0) {
    const Ref<GameMenu> menu = GameMenu::Instance();
    const Vector3 target = menu && menu->ImgCoin ? menu->ImgCoin->Position() : Vector3(0);
    EventDispatcher::TriggerEvent(
        Texts::EventSpawnUICoins,
        EasyDiamondParameter(rewardCoinPosition, target, CurrencyType::Coin, rewardCoinCount, false));
  }
  GuideManager->OnGuideEvent(GuideEvent::OnShowNextLevel);
  TimerDelay::Schedule(Ref<Component>(this), kLeaveDelay, [self = Ref<WinPanel>(this)] {
    if (self) self->ToNextLevel();
  });
}

void WinPanel::ToNextLevel() {
  if (GuideManager->IsGuiding) GuideManager->OnGuideEvent(GuideEvent::OnClickNextLevel);
  GameMenu::PlayTapSound();
  OnClose();
  if (onBackHandler) {
    // Moved out of the member before the call, so the panel no longer holds the handler while it
    // runs. This road ends here: the display is not asked to leave and the button is not logged.
    const std::function<void()> back = std::exchange(onBackHandler, nullptr);
    back();
    return;
  }
  const Ref<GameMenu> menu = GameMenu::Instance();
  if (menu && menu->battleHUDPanel)
    menu->battleHUDPanel->OnClickBackToMain(static_cast<int>(QuitBattleType::Succeed));
  ReportButton("win", "下一步（胜利）");
}

// Deactivating the object brings on OnDisable, which resets the opening, so callers must be done
// with reportOpen_ and opening_ by then.
void WinPanel::OnClose() {
  GameMenu::PlayTapSound();
  Object().SetActive(false);
}

}  // namespace drevomil
