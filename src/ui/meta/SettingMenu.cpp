/*
 * Shows the profile's settings and writes the player's changes straight back to it. Start reads
 * the values into the marks, the slider and the labels; after that the switch handlers flip a
 * value in UserData first and redraw from it, so the widgets hold no setting of their own. Erasing
 * clears the store and the state in memory, then reloads the scene. A separate small component
 * sets the draw order of a group of renderers.
 */
#include "ui/meta/SettingMenu.h"

#include <fmt/format.h>

#include <cmath>

#include "core/EventDispatcher.h"
#include "core/audio/AudioController.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "profile/GuideManager.h"
#include "profile/ProfilePort.h"
#include "profile/QuestsManager.h"
#include "profile/UserData.h"
#include "profile/Wallet.h"
#include "ui/hub/GameMenu.h"

namespace drevomil {

namespace {

constexpr std::string_view kOn = "开";
constexpr std::string_view kOff = "关";

// The two marks are opposites, so one call always leaves at most one of them switched on.
void ShowMarks(const Ref<SceneObject>& open, const Ref<SceneObject>& close, bool on) {
  if (open) open->SetActive(on);
  if (close) close->SetActive(!on);
}

// Callers flip the setting first, so the value reported is the new state.
void ReportSwitch(std::string_view event, bool on) {
  if (!ProfilePort.IsWired()) return;
  ProfilePort->LogEvent(event, {{"enableState", std::string(on ? "True" : "False")}});
}

/// Empties the store and puts the profile in memory back as a first launch reads it, so that the hub's
/// save while the scene reloads writes nothing of the old progress back.
void EraseAllData() {
  Preferences->DeleteAll();
  Preferences->Flush();
  *UserData = PlayerProfile{};
  *QuestsManager = QuestsManagerState{};
  *GuideManager = GuideManagerState{};
  *Wallet = WalletState{};
  // These two run after the assignments above, so whatever they read from the profile is already
  // the fresh state.
  GameDataManager->LoadTalentInfos(true);
  GameDataManager->InitDatas();
}

}  // namespace

void SettingMenu::Describe(Schema& schema) {
  schema.Required("ImgSoundOpen", &SettingMenu::ImgSoundOpen)
      .Required("ImgSoundClose", &SettingMenu::ImgSoundClose)
      .Required("ImgVoiceOpen", &SettingMenu::ImgVoiceOpen)
      .Required("ImgVoiceClose", &SettingMenu::ImgVoiceClose)
      .Required("ImgShakeOpen", &SettingMenu::ImgShakeOpen)
      .Required("ImgShakeClose", &SettingMenu::ImgShakeClose)
      .Required("TextReticle", &SettingMenu::TextReticle)
      .Required("SliderTouchMoveFactor", &SettingMenu::SliderTouchMoveFactor)
      .Required("TextMoveFactor", &SettingMenu::TextMoveFactor)
      .Operation("OnClickBtnSound", &SettingMenu::OnClickBtnSound)
      .Operation("OnClickBtnVoice", &SettingMenu::OnClickBtnVoice)
      .Operation("OnClickBtnShake", &SettingMenu::OnClickBtnShake)
      .Operation("OnClickBtnReticle", &SettingMenu::OnClickBtnReticle)
      .Operation("OnChangeMoveFactor", &SettingMenu::OnChangeMoveFactor)
      .Operation("OnClickEmptyAllData", &SettingMenu::OnClickEmptyAllData)
      .Operation("OnClickClose", &SettingMenu::OnClickClose)
      .Operation("OnClickLinkPP", &SettingMenu::OnClickLinkPP)
      .Operation("OnClickLinkUA", &SettingMenu::OnClickLinkUA)
      .Operation("OnClickPersonalizedAd", &SettingMenu::OnClickPersonalizedAd);
}

// Works in whole numbers, so no rounding error can reach the label. 125 splits into 1 and 25 and
// gives "1.25".
std::string SettingMenu::FactorText(int hundredths) {
  const int whole = hundredths / 100;
  const int rest = std::abs(hundredths % 100);
  if (rest == 0) return fmt::format("{}", whole);
  // The padding keeps the place of the digit: 5 becomes "05" and so "0.05", where without it the
  // label would read "0.5".
  std::string fraction = fmt::format("{:02}", rest);
  // One removal is enough, as a rest of "00" has already returned: 150 gives "50", then "5", and
  // so "1.5".
  if (fraction.back() == '0') fraction.pop_back();
  return fmt::format("{}.{}", whole, fraction);
}

void SettingMenu::Start() {
  UpdateMarks();
  const int factor = StaticDatas->TouchMoveFactor();
  // Set silently so that showing the stored factor does not run OnChangeMoveFactor as if the
  // player had moved the slider.
  SliderTouchMoveFactor->SetValueSilently(static_cast<float>(factor));
  TextMoveFactor->SetText(FactorText(factor));
  TextReticle->SetText(std::string(UserData->IsCenterCrosshair ? kOn : kOff));
}

// Redraws all three pairs from the profile, so a handler need not say which switch it changed.
void SettingMenu::UpdateMarks() {
  ShowMarks(ImgSoundOpen, ImgSoundClose, UserData->EnableSound);
  ShowMarks(ImgVoiceOpen, ImgVoiceClose, UserData->EnableVoice);
  ShowMarks(ImgShakeOpen, ImgShakeClose, UserData->EnableShake);
}

// The tap is played before the flip, while the old setting still holds.
void SettingMenu::OnClickBtnSound() {
  GameMenu::PlayTapSound();
  UserData->EnableSound = !UserData->EnableSound;
  ReportSwitch("SoundState", UserData->EnableSound);
  UpdateMarks();
  // Off mutes a new track rather than stopping the music, so that turning it on again is instant.
  const float volume = UserData->EnableSound ? 1.f : 0.f;
  if (Ref<AudioController> audio = AudioController::Instance()) {
    const auto& tracks = Texts::SoundPathBGMs;
    // A track is drawn anew on each press, so the music may change when the sound is switched, and
    // the same track may also come up again.
    audio->BGMPlay(tracks[Random::Range(0, static_cast<int>(tracks.size()))], volume);
    audio->BGMSetVolume(volume);
  }
}

void SettingMenu::OnClickBtnVoice() {
  GameMenu::PlayTapSound();
  UserData->EnableVoice = !UserData->EnableVoice;
  ReportSwitch("VoiceState", UserData->EnableVoice);
  UpdateMarks();
}

void SettingMenu::OnClickBtnShake() {
  GameMenu::PlayTapSound();
  UserData->EnableShake = !UserData->EnableShake;
  ReportSwitch("ShakeState", UserData->EnableShake);
  UpdateMarks();
}

// Sets its label itself, because UpdateMarks covers only the sound, voice and shake marks.
void SettingMenu::OnClickBtnReticle() {
  GameMenu::PlayTapSound();
  UserData->IsCenterCrosshair = !UserData->IsCenterCrosshair;
  TextReticle->SetText(std::string(UserData->IsCenterCrosshair ? kOn : kOff));
}

void SettingMenu::OnChangeMoveFactor(float value) {
  // Drops the slider's fraction: 80.6 is stored as 80 and shown as "0.8".
  const int factor = static_cast<int>(std::trunc(value));
  // Compared before the new value is stored, so the test is against the factor in force until now.
  // With 80 in force, 80.6 leaves the flag alone and 81.2 sets it; moving back to 80 does not
  // clear it.
  if (factor != StaticDatas->TouchMoveFactor()) UserData->ChangedTouchFactor = true;
  UserData->TouchMoveFactor = factor;
  TextMoveFactor->SetText(FactorText(factor));
}

void SettingMenu::OnClickEmptyAllData() {
  EraseAllData();
  Scenes::Reload();
}

// Only hides the panel; the changes are already in the profile, so there is nothing to apply or
// undo here.
void SettingMenu::OnClickClose() {
  GameMenu::PlaySound(Texts::SoundPathBtnMenuClose);
  Object().SetActive(false);
}

void SetRenderSortingOrder::Describe(Schema& schema) {
  schema.Field("Layer", &SetRenderSortingOrder::Layer)
      .Field("SortingOrder", &SetRenderSortingOrder::SortingOrder);
}

// Layer is a plain number from the asset and must match a SortingLayer value. All the renderers
// found get the same order, so any order they had among themselves is replaced.
void SetRenderSortingOrder::Start() {
  for (const Ref<Renderer>& renderer : Object().GetComponentsInChildren<Renderer>()) {
    renderer->sortingLayer = static_cast<SortingLayer>(Layer);
    renderer->sortingOrder = SortingOrder;
  }
}

}  // namespace drevomil
