/*
 * Drives the hub menu from launch to its daily and minute timers. The tests call the hub's methods
 * or fire events, then read the outcome from its fields or from widgets found by path. OpenMenu
 * comes first except in the start-up test, which relaunches with a flow of its own. Changes to
 * UserData reach the red dots and the challenge lock through UpdateRedDot, while the countdown and
 * the timers move on with the frames that Step and Advance run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "data/GameDataManager.h"
#include "data/Texts.h"
#include "engine/Calendar.h"
#include "engine/render/Material.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "profile/UserData.h"
#include "support/ui/MenuTest.h"
#include "ui/hub/MainUI.h"
#include "ui/meta/RolePanel.h"
#include "ui/meta/TalentPanel.h"

namespace drevomil {
namespace {

using GameMenuTest = MenuTest;

TEST_F(GameMenuTest, StaysInInitUntilTheStartUpFlowSucceeds) {
  std::function<void()> done;
  // The flow stores its success callback instead of calling it, which holds the launch open until
  // the test calls done. It has to be in place before Relaunch, which starts the flow.
  startupFlow = [&done](std::function<void()> succeed) { done = std::move(succeed); };
  Relaunch();
  Step(5);
  ASSERT_TRUE(done);
  EXPECT_EQ(Menu()->state, GameState::Init);
  // A blank label makes a refresh visible: if OnRefreshMainMenu wrote anything during Init, the
  // text would no longer be empty.
  Menu()->mainUI->TextLevel->SetText("");
  Menu()->OnRefreshMainMenu(false);
  EXPECT_EQ(Menu()->mainUI->TextLevel->GetText(), "");

  // No frame runs between the callback and the checks, so both the state and the label must change
  // within the call itself.
  done();
  EXPECT_EQ(Menu()->state, GameState::Ready);
  EXPECT_EQ(Menu()->mainUI->TextLevel->GetText(), "第 0 关");
}

TEST_F(GameMenuTest, KeepsAStackOfPanels) {
  OpenMenu();
  const Ref<SceneObject> souls(&Menu()->rolePanel->Object());
  const Ref<SceneObject> talents(&Menu()->talentPanel->Object());
  Menu()->OnPanelOpen(souls);
  Menu()->OnPanelOpen(talents);
  EXPECT_FALSE(souls->IsActiveSelf());
  // Opening one that is already on the stack moves it to the top.
  Menu()->OnPanelOpen(souls);
  // The list runs from bottom to top. Opening souls, talents, then souls again gives {talents,
  // souls}: the old entry moves and leaves no duplicate behind.
  EXPECT_FALSE(talents->IsActiveSelf());
  EXPECT_EQ(Menu()->ActivePanelList, (std::vector<Ref<SceneObject>>{talents, souls}));

  // The event only hides a panel.
  EventDispatcher::TriggerEvent(Texts::EventOnPanelClose, souls, true);
  EXPECT_FALSE(souls->IsActiveSelf());
  EXPECT_EQ(Menu()->ActivePanelList.size(), 2u);

  // The first close takes souls off the stack and uncovers the talents. The second finds souls no
  // longer listed and must leave the stack as it is.
  Menu()->OnPanelClose(souls);
  EXPECT_TRUE(talents->IsActiveSelf());
  Menu()->OnPanelClose(souls);
  EXPECT_EQ(Menu()->ActivePanelList, std::vector<Ref<SceneObject>>{talents});
}

TEST_F(GameMenuTest, LocksTheChallengeUntilItsMapIsOpenAndItsCooldownIsOver) {
  OpenMenu();
  const Ref<Button> challenge = Menu()->mainUI->challengeBtn;
  // The grey look is a material on the button's image; with no material the image is drawn
  // normally.
  const auto grey = [&challenge] { return static_cast<bool>(challenge->GetComponent<Image>()->material); };
  EXPECT_FALSE(challenge->interactable);
  EXPECT_TRUE(grey());
  EXPECT_TRUE(Menu()->mainUI->challengeLock->IsActiveSelf());

  UserData->UnlockedMapIds.push_back(20001);
  // With 359 minutes gone, the tip reads 00:00:59 after one frame, which fits a wait of 360
  // minutes. The map is open by now, so the cooldown alone keeps the button locked.
  UserData->LastChallengeDateTime = Calendar::Now() - std::chrono::minutes(359);
  Menu()->UpdateRedDot();
  EXPECT_FALSE(challenge->interactable);
  Step();
  EXPECT_EQ(TextOf("MainScreen/Challenge/Tip"), "距离再次开启还需:00:00:59");

  // Once the cooldown is over the countdown frees the button.
  Calendar::Set(Calendar::Now() + std::chrono::seconds(61));
  // UpdateRedDot is not called here, so the frame's own countdown has to unlock the button and
  // remove the grey and the lock.
  Step();
  EXPECT_TRUE(challenge->interactable);
  EXPECT_FALSE(grey());
  EXPECT_FALSE(FindWidget("MainScreen/Challenge/Lock"));

  // The list is replaced and 20001 is gone from it, so SuperGame has to open the challenge without
  // the map.
  UserData->UnlockedMapIds = {10001};
  GameDataManager->SuperGame = true;
  Menu()->UpdateRedDot();
  EXPECT_TRUE(challenge->interactable);
}

TEST_F(GameMenuTest, MarksWhatIsNewOnTheStartButton) {
  OpenMenu();
  EXPECT_FALSE(FindWidget("MainScreen/Start/RedDot"));
  // 20001 is the challenge's map, so news of it does not belong on the start button.
  UserData->NewMapUnlockTips = {20001};
  Menu()->UpdateRedDot();
  EXPECT_FALSE(FindWidget("MainScreen/Start/RedDot"));
  // The mark must still appear with 99999 standing ahead of 10002 in the list.
  UserData->NewMapUnlockTips = {99999, 10002};
  Menu()->UpdateRedDot();
  EXPECT_TRUE(FindWidget("MainScreen/Start/RedDot"));
}

TEST_F(GameMenuTest, NoticesANewDayOnceAndReportsOnlineTimeEveryMinute) {
  int newDays = 0;
  OpenMenu();
  EventDispatcher::AddEventListener(Texts::EventOnlineNewDay, Menu().Get(), [&newDays] { ++newDays; });
  Calendar::Set(Calendar::Now() + std::chrono::hours(24));
  // The first wait notices the new date; the second shows that the same date is not announced
  // again.
  Advance(10.1f);
  Advance(10.1f);
  EXPECT_EQ(newDays, 1);

  // 10.1 + 10.1 + 40 makes 60.2 seconds, just past one minute, so exactly one report is due.
  Advance(40);
  EXPECT_EQ(std::ranges::count(analytics, "qz_online state=main"), 1);
}

}  // namespace
}  // namespace drevomil
