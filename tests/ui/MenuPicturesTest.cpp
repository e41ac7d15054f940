// Draws every menu screen in both orientations. With DREVOMIL_SHOTS naming a folder, the pictures are
// saved there to be looked at.
#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "support/ui/MenuPictures.h"
#include "ui/feedback/HyperlinkText.h"
#include "ui/hub/ComplianceFlow.h"

namespace drevomil {
namespace {

using MenuPicturesTest = MenuPictures;

// One walk through the screens, in which each panel is closed before the next button is tapped,
// since an open panel would cover it.
TEST_P(MenuPicturesTest, DrawsEveryScreen) {
  OpenMenu();
  Shoot("main");
  finger.Tap("MainScreen/Start");
  Shoot("souls");
  finger.Tap("RolePanel/Activated/Use");
  Shoot("maps");
  finger.Tap("MapPanel/Close");
  finger.Tap("RolePanel/Close");
  finger.Tap("MainScreen/Talent");
  Shoot("talents");
  finger.Tap("TalentPanel/Close");

  // The colour tag puts rich text into the picture as well as plain text.
  EventDispatcher::TriggerEvent(Texts::EventOnShowTipMessage,
                                std::string("炼器成功 <color=#6ae8cf>• 炼体等级+1</color>"));
  Shoot("tip");
  finger.Tap("MainScreen/Age");
  Shoot("age");
  finger.Tap("VerifyMessageBox/Confirm");
  // Both answers do nothing, as only the look of the box matters here.
  ComplianceFlow::StartPrivateAgree([] {}, [] {});
  Shoot("agreement");
  finger.Tap("VerifyMessageBox/No");
  Shoot("decline");
  // Yes on the decline box returns to the agreement, whose text holds the link tapped below.
  finger.Tap("MessageBox/Yes");
  const Ref<HyperlinkText> text =
      FindWidget("VerifyMessageBox/Box/Long/Linked")->GetComponent<HyperlinkText>();
  // A link is a run of characters without a widget of its own. The tap therefore goes to the
  // middle of its first character, taken from the text's local space to the screen.
  const Vector3 link = text->Object().TransformPoint(
      Vector3(text->CharacterRects().at(text->Links().at(0).startIndex).Center(), 0));
  finger.TapAt(Vector2(link.x, link.y));
  Shoot("policy");
}

// The whole walk runs once upright and once on its side.
INSTANTIATE_TEST_SUITE_P(Orientations, MenuPicturesTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(960, 540)));

}  // namespace
}  // namespace drevomil
