/*
 * Places the earning widget on a canvas and checks that elapsed time turns into coins, bar fills
 * and a sum to collect. Each test moves LastEarningCycleTime into the past, then steps a frame so
 * that the widget takes up the change before its label, bars or pixels are read.
 */
#include "profile/components/EarningHandler.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "core/MathUtils.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widgets.h"
#include "profile/UserData.h"
#include "support/engine/Finger.h"
#include "support/profile/ProfileTest.h"

namespace drevomil {
namespace {

class EarningHandlerTest : public ProfileCanvasTest {
 protected:
  void OnLaunch() override {
    ProfileCanvasTest::OnLaunch();
    Build(
        R"({"components": {"Canvas": {}}, "children": [{"name": "Earnings", "template": "UIPrefab/EarningWidget"}]})");
    Widgets::LayOut();
  }

  static float FillOf(std::string_view path) { return FindWidget(path)->GetComponent<Image>()->fillAmount; }

  Finger finger{[this] { Step(); }};
};

TEST_F(EarningHandlerTest, TheWidgetShowsTheAccrualAndCollectsIt) {
  // 510 seconds ago is 25 full cycles of 20 seconds and half of another. At 5 coins a cycle that
  // gives 125 coins, with the cycle bar at 10 / 20 = 0.5.
  UserData->LastEarningCycleTime = MathUtils::GetCurrentTimeSecond() - 25 * 20 - 10;
  Step();
  EXPECT_EQ(FindWidget("Earnings/Coins/Label")->GetComponent<Text>()->GetText(), "125");
  EXPECT_NEAR(FillOf("Earnings/Cycle/Fill"), 0.5f, 0.01f);
  EXPECT_NEAR(FillOf("Earnings/Total/Fill"), 125.f / 5400, 1e-4f);

  finger.Tap("Earnings/Collect");
  EXPECT_EQ(UserData->Coin, 125);
  EXPECT_EQ(UserData->GrandTotalEarning, 0);
  Step();
  EXPECT_EQ(FindWidget("Earnings/Coins/Label")->GetComponent<Text>()->GetText(), "0");
}

TEST_F(EarningHandlerTest, TheWidgetIsDrawnWithItsCoinsAndBars) {
  Graphics::StartOffscreen(DrawMode::OnRequest);
  UserData->LastEarningCycleTime = MathUtils::GetCurrentTimeSecond() - 25 * 20 - 10;
  Step();
  const Picture picture = Graphics::Capture();
  if (const char* folder = std::getenv("DREVOMIL_SHOTS"))
    picture.SavePng(std::string(folder) + "/earnings.png");
  const Rect shown = FindWidget("Earnings")->GetComponent<Widget>()->ScreenRect();
  const Vector2 center = (shown.min + shown.max) * 0.5f;
  // Only the opacity at the widget's middle is checked, so a change of colour or layout passes as
  // long as something covers that pixel.
  EXPECT_GT(picture.At(static_cast<int>(center.x), static_cast<int>(center.y)).a, 0.9f);
}

}  // namespace
}  // namespace drevomil
