/// The box of the compliance texts: the agreement at start-up and the age notice of the main screen. Its
/// long text carries links to the privacy policy and the service terms, which open over the box.
#pragma once

#include "ui/feedback/MessageBox.h"

namespace drevomil {

class HyperlinkText;
class ScrollView;

class VerifyMessageBox : public MessageBox {
 public:
  static void Describe(Schema& schema);

  void Show(bool show, MessageBoxModel model);
  void ShowPrivateAgree(const std::string& url);
  void ShowServiceAgree(const std::string& url);
  void OnCloseTextAgree();

  Ref<SceneObject> GroupInput;
  Ref<Text> TextConfirm;
  Ref<SceneObject> TextAgreePanel;
  Ref<HyperlinkText> TextAgree;
  Ref<ScrollView> TextAgreeRect;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void ShowAgreement(std::string_view path);

  /// Seconds after which the box closes itself; not above 0 for never.
  float duration = -1;
  float showElapse = 0;
  bool isConfirm = false;
};

}  // namespace drevomil
