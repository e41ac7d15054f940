/*
 * Checks that the opened main screen carries its start label and the wallet's coin count.
 */
#include <gtest/gtest.h>

#include "data/GameDataManager.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"
#include "support/ui/MenuTest.h"
#include "ui/meta/RolePanel.h"

namespace drevomil {
namespace {

using MenuScreensTest = MenuTest;

TEST_F(MenuScreensTest, OpensOnTheMainScreen) {
  OpenMenu();
  EXPECT_EQ(TextOf("MainScreen/Start"), "开始修行");
  EXPECT_EQ(TextOf("MainScreen/Coins"), std::to_string(Wallet->Coin()));
}

}  // namespace
}  // namespace drevomil
