/// The scene-change overlay that covers the menu while a battle scene loads. A close request plays its
/// fade-out clip and hides it a moment later, counted in real time so that it also goes while time stands.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

class Animation;

class ChangeScenesLoading : public Component {
 public:
  static void Describe(Schema& schema);
  static constexpr std::string_view kCloseClip = "ChangeScenesLoadingOut";

  void OnCloseChangeScenesLoading();
  bool IsWaitingClose() const { return isWatingClose; }

  Ref<drevomil::Animation> Animation;
  /// Real seconds from the close request to hiding the overlay.
  float closeTimer = 0.3f;

 private:
  void Awake() override;
  void Update() override;
  void Validate() const override;

  bool isWatingClose = false;
  /// Real time of the last close request.
  float closeTime = 0;
};

}  // namespace drevomil
