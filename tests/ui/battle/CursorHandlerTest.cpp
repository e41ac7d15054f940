// The multiplier bar of the battle report, as authored: x2, x3, x5 and x10 over 680 pixels.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <vector>

#include "data/StaticDatas.h"
#include "engine/Time.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "support/ui/MenuTest.h"
#include "ui/battle/BattleHUDPanel.h"
#include "ui/battle/CursorHandler.h"
#include "ui/battle/WinPanel.h"

namespace drevomil {
namespace {

class CursorHandlerTest : public MenuTest {
 protected:
  /// The report's bar, running.
  void ShowBar() {
    OpenMenu();
    Menu()->battleHUDPanel->Object().SetActive(true);
    const Ref<WinPanel> panel = Scenes::FindComponent<WinPanel>(Search::All);
    panel->Object().SetActive(true);
    panel->ReportPanel->SetActive(true);
    bar = panel->cursorHandler;
    Step();
  }

  /// The pixel of the bar under the cursor.
  float Pixel() const { return bar->progress->fillAmount * 680; }

  Ref<CursorHandler> bar;
};

TEST(CursorRoll, WalksTheWeightsInOrderWhateverTheCursorShows) {
  const std::vector<float> weights = {0.5f, 0.4f, 0.09f, 0.01f};
  struct Case {
    float roll;
    std::optional<int> slot;
  };
  for (const Case& c : {Case{0, 0}, Case{0.5f, 0}, Case{0.7f, 1}, Case{0.9f, 1}, Case{0.95f, 2},
                        Case{0.995f, 3}, Case{1.5f, std::nullopt}}) {
    EXPECT_EQ(CursorHandler::PickSlot(weights, c.roll), c.slot) << c.roll;
  }
}

TEST_F(CursorHandlerTest, TheRunningCursorShowsTheSlotUnderItAndStandsStillAtTimeScaleZero) {
  ShowBar();
  struct Case {
    float fill;
    int multiplier;
  };
  // The last pixel of a slot is its end less one; the bar's end lies past every slot.
  for (const Case& c : {Case{0, 2}, Case{259.f / 680, 2}, Case{260.f / 680, 3}, Case{500.f / 680, 5},
                        Case{679.f / 680, 10}, Case{1, 1}}) {
    bar->progress->fillAmount = c.fill;
    EXPECT_EQ(bar->UnknowIndex(), c.multiplier) << c.fill;
  }

  // A sweep a second, from the left.
  bar->duration = 0;
  Advance(0.5f);
  EXPECT_NEAR(bar->progress->fillAmount, 0.5f, 0.02f);
  EXPECT_EQ(bar->UnknowIndex(), 3);
  Advance(0.6f);
  EXPECT_NEAR(bar->progress->fillAmount, 0.1f, 0.02f);
  Time::SetScale(0);
  const float fill = bar->progress->fillAmount;
  Advance(3);
  EXPECT_EQ(bar->progress->fillAmount, fill);
}

TEST_F(CursorHandlerTest, ASlowerSweepStillCoversTheBarOnce) {
  ShowBar();
  bar->loopDuration = 2;
  bar->duration = 0;
  Advance(1.5f);
  EXPECT_NEAR(bar->progress->fillAmount, 0.75f, 0.02f);
  Advance(0.75f);
  EXPECT_NEAR(bar->progress->fillAmount, 0.125f, 0.02f);
}

TEST_F(CursorHandlerTest, StoppingRollsBySlotWeightAndMovesTheCursorIntoTheRolledSlot) {
  ShowBar();
  StaticDatas->RewardCoinPowerProps = {0, 1};
  for (int round = 0; round < 20; ++round) {
    bar->SetIsStopped(false);
    Step(round % 7 + 1);
    bar->SetIsStopped(true);
    EXPECT_GE(Pixel(), 260 - 0.01f);
    EXPECT_LT(Pixel(), 480);
    EXPECT_EQ(bar->index, 3);
    EXPECT_EQ(bar->UnknowIndex(), 3);
  }
  // Stopped, it stays where it is: neither time nor a second stop moves it.
  const float fill = bar->progress->fillAmount;
  Advance(0.5f);
  bar->SetIsStopped(true);
  EXPECT_EQ(bar->progress->fillAmount, fill);

  // More weights than slots: the walk's last slot stands for the rest.
  StaticDatas->RewardCoinPowerProps = {0, 0, 0, 0, 0, 1};
  bar->SetIsStopped(false);
  bar->SetIsStopped(true);
  EXPECT_EQ(bar->UnknowIndex(), 10);
  EXPECT_GE(Pixel(), 610 - 0.01f);
}

TEST_F(CursorHandlerTest, ASlotThatEndsBeforeItStartsIsRefusedAtLoad) {
  struct Case {
    const char* slots;
    bool valid;
  };
  int file = 0;
  for (const Case& c : {Case{R"([{"start": 0, "end": 200, "index": 2}])", true},
                        Case{R"([{"start": 200, "end": 200, "index": 2}])", false},
                        Case{R"([{"start": -5, "end": 20, "index": 2}])", false}}) {
    const std::string path = "UI/Bar" + std::to_string(++file);
    WriteContent(path + ".json", fmt::format(R"({{"components": {{"Widget": {{"size": [680, 60]}},
        "CursorHandler": {{"barRect": "#", "progress": "#Fill", "cursorInfos": {}}}}},
        "children": [{{"name": "Fill", "components": {{"Image": {{}}}}}}]}})",
                                             c.slots));
    if (c.valid) {
      EXPECT_NO_THROW(Prefab::Load(path));
    } else {
      EXPECT_THROW(Prefab::Load(path), ContentError) << c.slots;
    }
  }
}

}  // namespace
}  // namespace drevomil
