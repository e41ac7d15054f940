/// The settings panel: music, interface sounds and vibration switched on and off, the centred crosshair,
/// the touch-move factor, and a button that erases everything the game has stored. The switches are
/// profile values, changed in memory and kept by the profile's next save.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace drevomil {

class Slider;
class Text;

class SettingMenu : public Component {
 public:
  static void Describe(Schema& schema);

  void OnClickBtnSound();
  void OnClickBtnVoice();
  void OnClickBtnShake();
  void OnClickBtnReticle();
  void OnChangeMoveFactor(float value);
  void OnClickEmptyAllData();
  void OnClickClose();
  void OnClickLinkPP() {}
  void OnClickLinkUA() {}
  void OnClickPersonalizedAd() {}

  /// A factor in hundredths as the player reads it: 80 is "0.8", 105 "1.05", 200 "2".
  static std::string FactorText(int hundredths);

  Ref<SceneObject> ImgSoundOpen;
  Ref<SceneObject> ImgSoundClose;
  Ref<SceneObject> ImgVoiceOpen;
  Ref<SceneObject> ImgVoiceClose;
  Ref<SceneObject> ImgShakeOpen;
  Ref<SceneObject> ImgShakeClose;
  Ref<Text> TextReticle;
  Ref<Slider> SliderTouchMoveFactor;
  Ref<Text> TextMoveFactor;

 private:
  void Start() override;
  void UpdateMarks();
};

/// Puts every renderer under its object into one sorting layer and order when it first runs, so that
/// world effects can be drawn in front of or behind the interface. Renderers added later keep theirs.
class SetRenderSortingOrder : public Component {
 public:
  static void Describe(Schema& schema);

  int Layer = 0;
  int SortingOrder = 0;

 private:
  void Start() override;
};

}  // namespace drevomil
