/*
 * Covers two pieces of menu feedback: the burst of flying coins that updates the counter when it
 * lands, and the link positions found in marked-up text. The burst is started by an event and
 * watched through the coin widgets and the counter's text. The links are checked against a table
 * of texts and expected ranges.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "engine/Time.h"
#include "engine/widgets/Text.h"
#include "profile/EasyDiamondParameter.h"
#include "profile/Wallet.h"
#include "support/ui/MenuTest.h"
#include "ui/feedback/HyperlinkText.h"

namespace drevomil {
namespace {

using FeedbackTest = MenuTest;

TEST_F(FeedbackTest, ABurstFliesInAPauseAndThenShowsWhatTheWalletHolds) {
  OpenMenu();
  // With the time scale at 0 the coins must still fly, so their motion cannot depend on scaled
  // time.
  Time::SetScale(0);
  Wallet->AddCoin(500);
  EventDispatcher::TriggerEvent(
      Texts::EventSpawnUICoins,
      EasyDiamondParameter(Vector3(540, 960, 0), Vector3(100, 1800, 0), CurrencyType::Coin, 10, false));
  Advance(0.4f);
  EXPECT_EQ(FindWidgets("Coins/FlyingCoin").size(), 10u);
  // The wallet already holds 500, but the counter waits for the coins. It then shows the wallet's
  // 500 and not the burst's 10.
  EXPECT_EQ(TextOf("MainScreen/Coins"), "0");
  Advance(1);
  EXPECT_EQ(TextOf("MainScreen/Coins"), "500");
  Advance(1.5f);
  EXPECT_TRUE(FindWidgets("Coins/FlyingCoin").empty());

  // A burst of energy leaves the coin counter as it is.
  Wallet->AddCoin(1);
  EventDispatcher::TriggerEvent(
      Texts::EventSpawnUICoins,
      EasyDiamondParameter(Vector3(0), Vector3(0), CurrencyType::Energy, -3, false));
  Advance(1.1f);
  // The wallet now holds 501, so a counter still at 500 shows that the energy burst did not
  // refresh it.
  EXPECT_EQ(TextOf("MainScreen/Coins"), "500");
}

// The range is half open and counts drawn characters, without spaces or known tags: after "abc", a
// link of six characters runs from 3 to 9.
struct LinkCase {
  std::string text;
  int start;
  int end;
};

TEST_F(FeedbackTest, LinksCountOnlyTheCharactersThatAreDrawn) {
  const std::vector<LinkCase> cases = {
      {"abc<a href=private>隐私政策条款</a>", 3, 9},
      {"ab  c <a href=private>隐私</a>", 3, 5},
      {"<size=50>ab</size><color=#ffffff>c</color><a href=private>政策</a>", 3, 5},
      {"x<a href=service>服务 协议</a>", 1, 5},
      // A tag that the text does not know is drawn as it stands.
      {"<i>ab</i><a href=private>条款</a>", 9, 11},
  };
  const Ref<HyperlinkText> text = Make<HyperlinkText>();
  for (const LinkCase& entry : cases) {
    text->SetText(entry.text);
    // The returned rects are not used; the call is here so that the links are read after it.
    text->CharacterRects();
    ASSERT_EQ(text->Links().size(), 1u) << entry.text;
    EXPECT_EQ(text->Links()[0].startIndex, entry.start) << entry.text;
    EXPECT_EQ(text->Links()[0].endIndex, entry.end) << entry.text;
  }
  text->SetText("没有链接");
  text->CharacterRects();
  // The same text object held a link before, so this also checks that new text drops the old
  // links.
  EXPECT_TRUE(text->Links().empty());
}

}  // namespace
}  // namespace drevomil
