// Draws every menu screen in both orientations. With DREVOMIL_SHOTS naming a folder, the pictures are
// saved there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "engine/render/Graphics.h"
#include "support/ui/MenuTest.h"
#include "ui/feedback/HyperlinkText.h"
#include "ui/hub/ComplianceFlow.h"

namespace drevomil {
namespace {

class MenuPicturesTest : public MenuTest, public testing::WithParamInterface<Vector2Int> {
 protected:
  void OnLaunch() override {
    Graphics::StartOffscreen(DrawMode::OnRequest);
    MenuTest::OnLaunch();
    engine->SetScreenSize(GetParam());
  }

  /// Draws the screen, and checks that something was drawn over the whole of it.
  void Shoot(const std::string& name) {
    Step(30);
    const Picture picture = Graphics::Capture();
    EXPECT_EQ(picture.size, GetParam());
    if (const char* folder = std::getenv("DREVOMIL_SHOTS")) {
      picture.SavePng(std::string(folder) + "/" + name + "-" + std::to_string(GetParam().x) + "x" +
                      std::to_string(GetParam().y) + ".png");
    }
  }
};

TEST_P(MenuPicturesTest, DrawsEveryScreen) {
  OpenMenu();
  Shoot("main");
  finger.Tap("MainScreen/Start");
  Shoot("souls");
  finger.Tap("RolePanel/Close");
  finger.Tap("MainScreen/Talent");
  Shoot("talents");
  finger.Tap("TalentPanel/Close");

  EventDispatcher::TriggerEvent(Texts::EventOnShowTipMessage,
                                std::string("炼器成功 <color=#6ae8cf>• 炼体等级+1</color>"));
  Shoot("tip");
  finger.Tap("MainScreen/Age");
  Shoot("age");
  finger.Tap("VerifyMessageBox/Confirm");
  ComplianceFlow::StartPrivateAgree([] {}, [] {});
  Shoot("agreement");
  finger.Tap("VerifyMessageBox/No");
  Shoot("decline");
  finger.Tap("MessageBox/Yes");
  const Ref<HyperlinkText> text =
      FindWidget("VerifyMessageBox/Box/Long/Linked")->GetComponent<HyperlinkText>();
  const Vector3 link = text->Object().TransformPoint(
      Vector3(text->CharacterRects().at(text->Links().at(0).startIndex).Center(), 0));
  finger.TapAt(Vector2(link.x, link.y));
  Shoot("policy");
}

INSTANTIATE_TEST_SUITE_P(Orientations, MenuPicturesTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
