/// The rating prompt: a first question, then the request to rate the game, which opens its store page.
/// Each showing is counted, and it is not offered again once rated or shown often enough.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace drevomil {

enum class CommentPanelState { One = 0, Two = 1 };

class CommentPanel : public Component {
 public:
  static void Describe(Schema& schema);

  /// The store page's address, from the application's identifier.
  static constexpr std::string_view kStoreLink = "market://details?id=com.drevomil.game";

  /// Starts a showing.
  void Init();
  void OnClickNo();
  void OnClickToTwo();
  void OnClickToComment();
  void OnClickClose();

  Ref<SceneObject> GroupOne;
  Ref<SceneObject> GroupTwo;
  CommentPanelState currentState = CommentPanelState::One;

 private:
  void Log(std::string_view name) const;
};

}  // namespace drevomil
