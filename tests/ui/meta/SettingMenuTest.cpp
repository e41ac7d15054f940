/*
 * Checks the settings panel: its switches, the move factor slider, closing, and erasing the
 * profile. Most tests change a control, compare the widget with the value in UserData, and
 * relaunch to see whether the value was stored. Relaunch in this fixture also opens the settings
 * again; a test that wants the bare restart calls MenuTest::Relaunch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/audio/AudioController.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Slider.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"
#include "support/ui/MenuTest.h"
#include "ui/meta/SettingMenu.h"

namespace drevomil {
namespace {

class SettingMenuTest : public MenuTest {
 protected:
  void OpenSettings() {
    OpenMenu();
    Menu()->SettingPanel->SetActive(true);
    Step();
  }
  // Hides the base method of the same name, so that the widgets can be read right after a restart.
  void Relaunch() {
    MenuTest::Relaunch();
    OpenSettings();
  }
  bool Shown(std::string_view path) { return FindWidget(path) != nullptr; }
  Ref<Slider> FactorSlider() { return FindWidget("SettingPanel/MoveFactor/Slider")->GetComponent<Slider>(); }
};

// The member pointer lets one loop read a different PlayerProfile flag for each switch.
struct SwitchCase {
  const char* row;
  bool PlayerProfile::*value;
  const char* event;
};

TEST_F(SettingMenuTest, EachSwitchFlipsItsValueAndMarksReportsItAndIsKeptAcrossARelaunch) {
  for (const SwitchCase& c : {SwitchCase{"Music", &PlayerProfile::EnableSound, "SoundState"},
                              SwitchCase{"Voice", &PlayerProfile::EnableVoice, "VoiceState"},
                              SwitchCase{"Shake", &PlayerProfile::EnableShake, "ShakeState"}}) {
    SCOPED_TRACE(c.row);
    // Needed on each pass, because the pass before ended with a restart that leaves the panel
    // closed.
    OpenSettings();
    const std::string button = std::string("SettingPanel/") + c.row + "/Switch";
    EXPECT_TRUE(Shown(button + "/On"));
    EXPECT_FALSE(Shown(button + "/Off"));

    finger.Tap(button);
    EXPECT_FALSE((*UserData).*c.value);
    EXPECT_FALSE(Shown(button + "/On"));
    EXPECT_TRUE(Shown(button + "/Off"));
    // The report carries the new state, not the one before the tap.
    EXPECT_EQ(analytics.back(), std::string(c.event) + " enableState=False");

    Relaunch();
    EXPECT_FALSE((*UserData).*c.value);
    EXPECT_TRUE(Shown(button + "/Off"));
    // Turned on again to check the way back as well, this time from a value loaded from storage.
    finger.Tap(button);
    EXPECT_TRUE((*UserData).*c.value);
    EXPECT_EQ(analytics.back(), std::string(c.event) + " enableState=True");
    MenuTest::Relaunch();
  }
}

TEST_F(SettingMenuTest, MusicOffMutesAPlayingTrackAndOnPlaysOneAtFullVolume) {
  OpenSettings();
  finger.Tap("SettingPanel/Music/Switch");
  Ref<AudioSource> music = AudioController::Instance()->BGMAudioSource;
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->IsPlaying());
  // Off means silent, not stopped: the track goes on playing at volume 0.
  EXPECT_EQ(music->volume, 0);

  finger.Tap("SettingPanel/Music/Switch");
  // Fetched again, as the controller may hold another source after the switch.
  music = AudioController::Instance()->BGMAudioSource;
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->volume, 1);
}

TEST_F(SettingMenuTest, TheCrosshairSwitchLabelsItselfAndIsOnAgainAfterARelaunch) {
  OpenSettings();
  EXPECT_EQ(TextOf("SettingPanel/Reticle/Switch/Label"), "开");
  finger.Tap("SettingPanel/Reticle/Switch");
  EXPECT_FALSE(UserData->IsCenterCrosshair);
  EXPECT_EQ(TextOf("SettingPanel/Reticle/Switch/Label"), "关");
  Relaunch();
  // Unlike the switches above, this one does not keep its off state.
  EXPECT_TRUE(UserData->IsCenterCrosshair);
  EXPECT_EQ(TextOf("SettingPanel/Reticle/Switch/Label"), "开");
}

TEST_F(SettingMenuTest, FactorsReadAsDecimals) {
  // The factor counts hundredths, and trailing zeros are dropped: 80 gives 0.8 and 200 gives 2
  // without a point. Small values need the zero after the point, as 5 is 0.05 and not 0.5.
  const std::pair<int, const char*> cases[] = {{80, "0.8"}, {105, "1.05"}, {150, "1.5"}, {123, "1.23"},
                                               {200, "2"},  {5, "0.05"},   {0, "0"}};
  for (const auto& [factor, text] : cases) EXPECT_EQ(SettingMenu::FactorText(factor), text) << factor;
}

TEST_F(SettingMenuTest, TheSliderStoresTheFactorOnlyMarkingItChangedWhenItDiffers) {
  OpenSettings();
  EXPECT_EQ(FactorSlider()->Value(), 80);
  EXPECT_EQ(TextOf("SettingPanel/MoveFactor/Value"), "0.8");

  // Calls the handler by hand with the value already in force, which must not count as a change by
  // the player.
  FactorSlider()->onValueChanged(80.f);
  EXPECT_FALSE(UserData->ChangedTouchFactor);

  finger.Drag("SettingPanel/MoveFactor/Slider", {120, 0});
  // The exact value depends on the slider's width, so the test asks for more than 80 and then
  // holds the stored factor and the label to the same whole number.
  const int moved = static_cast<int>(FactorSlider()->Value());
  EXPECT_GT(moved, 80);
  EXPECT_TRUE(UserData->ChangedTouchFactor);
  EXPECT_EQ(StaticDatas->TouchMoveFactor(), moved);
  EXPECT_EQ(TextOf("SettingPanel/MoveFactor/Value"), SettingMenu::FactorText(moved));

  // Once changed, the player's value counts even where it equals the default.
  FactorSlider()->SetValue(80.f);
  EXPECT_EQ(StaticDatas->TouchMoveFactor(), 80);
  Relaunch();
  EXPECT_TRUE(UserData->ChangedTouchFactor);
  EXPECT_EQ(FactorSlider()->Value(), 80);
}

TEST_F(SettingMenuTest, CloseHidesThePanel) {
  OpenSettings();
  finger.Tap("SettingPanel/Close");
  EXPECT_FALSE(Menu()->SettingPanel->IsActiveSelf());
}

TEST_F(SettingMenuTest, ErasingLeavesTheGameAsOnAFirstLaunch) {
  OpenSettings();
  // Coins, a switch and the new-user flag are all moved away from their first values and saved, so
  // that erasing has both memory and storage to reset.
  Wallet->AddCoin(500);
  UserData->EnableShake = false;
  UserData->IsNewUser = false;
  UserData->SaveUserData();

  finger.Tap("SettingPanel/Erase");
  // Erasing starts the menu anew, which takes some steps; the lines below need the new menu.
  Step(3);
  ASSERT_TRUE(Menu());
  EXPECT_EQ(Wallet->Coin(), 0);
  EXPECT_TRUE(UserData->EnableShake);
  EXPECT_TRUE(UserData->IsNewUser);
  EXPECT_EQ(TextOf("MainScreen/Coins"), "0");
  // Counted over all roots, inactive objects included, since a menu or audio controller left from
  // before the erase would show up as a second one.
  int hubs = 0;
  int audios = 0;
  for (const Ref<SceneObject>& root : Scenes::Roots()) {
    hubs += static_cast<int>(root->GetComponentsInChildren<GameMenu>(Search::All).size());
    audios += static_cast<int>(root->GetComponentsInChildren<AudioController>(Search::All).size());
  }
  EXPECT_EQ(hubs, 1);
  EXPECT_EQ(audios, 1);

  // A further restart reads the storage again and would bring back old values that had been
  // cleared in memory alone.
  MenuTest::Relaunch();
  OpenMenu();
  EXPECT_EQ(Wallet->Coin(), 0);
  EXPECT_TRUE(UserData->EnableShake);
  EXPECT_TRUE(UserData->IsNewUser);
}

}  // namespace
}  // namespace drevomil
