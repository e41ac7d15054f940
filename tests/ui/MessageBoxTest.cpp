/*
 * Checks the message box, the verification box and the passing tips, all requested through events
 * as the rest of the game does. Each test opens the menu first, so that the hub is there to
 * answer. Closing by time is tested just before and just after the limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "support/ui/MenuTest.h"
#include "ui/hub/MessageBoxModel.h"

namespace drevomil {
namespace {

using MessageBoxTest = MenuTest;

TEST_F(MessageBoxTest, ADefaultBoxAsksYesOrNoAndAConfirmBoxRunsItsCallback) {
  OpenMenu();
  MessageBoxModel plain;
  plain.OKCallback = [] { FAIL() << "a later box replaces the callbacks"; };
  EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, plain);
  // A model left at its defaults has to supply the title and both button labels.
  EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, MessageBoxModel());
  EXPECT_EQ(TextOf("MessageBox/Title"), "提示");
  EXPECT_EQ(TextOf("MessageBox/Yes"), "确定");
  EXPECT_EQ(TextOf("MessageBox/No"), "否");
  EXPECT_FALSE(FindWidget("MessageBox/Confirm"));
  finger.Tap("MessageBox/Yes");
  EXPECT_FALSE(FindWidget("MessageBox/Box"));

  int confirmed = 0;
  MessageBoxModel confirm;
  // IsConfirm replaces the Yes and No pair with a single Confirm button.
  confirm.IsConfirm = true;
  confirm.Content = "已领取";
  confirm.OKCallback = [&confirmed] { ++confirmed; };
  EventDispatcher::TriggerEvent(Texts::EventShowMessageBox, true, confirm);
  EXPECT_FALSE(FindWidget("MessageBox/Yes"));
  finger.Tap("MessageBox/Confirm");
  EXPECT_EQ(confirmed, 1);
}

TEST_F(MessageBoxTest, TheVerificationBoxClosesItselfOnceWhenItsTimeIsUp) {
  OpenMenu();
  int closed = 0;
  MessageBoxModel model;
  // With a limit of one second, the box is still there at 0.9 and gone at 1.1.
  model.Duration = 1;
  model.CloseCallback = [&closed] { ++closed; };
  EventDispatcher::TriggerEvent(Texts::EventShowVerifyMessageBox, true, model);
  Advance(0.9f);
  EXPECT_TRUE(FindWidget("VerifyMessageBox/Box"));
  Advance(0.2f);
  EXPECT_FALSE(FindWidget("VerifyMessageBox/Box"));
  // Shown again without a new request, the box stays until it is answered.
  FindWidget("Dialogs/VerifyMessageBox")->Find("Box")->SetActive(true);
  // Twice the old limit passes; a timer left over from the first showing would raise the count to
  // 2.
  Advance(2);
  EXPECT_EQ(closed, 1);
}

TEST_F(MessageBoxTest, EachTipStaysThreeSecondsFromItsOwnStart) {
  OpenMenu();
  EventDispatcher::TriggerEvent(Texts::EventOnShowTipMessage, std::string("第一条"));
  Advance(1);
  EventDispatcher::TriggerEvent(Texts::EventOnShowTipMessage, std::string("第二条"));
  Step();
  EXPECT_EQ(FindWidgets("Tips/TipItem").size(), 2u);
  // The first tip is now 3.1 seconds old and gone, the second only 2.1. One more second brings the
  // second to 3.1 as well.
  Advance(2.1f);
  ASSERT_EQ(FindWidgets("Tips/TipItem").size(), 1u);
  EXPECT_EQ(TextOf("Tips/TipItem/Label"), "第二条");
  Advance(1);
  EXPECT_TRUE(FindWidgets("Tips/TipItem").empty());
}

}  // namespace
}  // namespace drevomil
