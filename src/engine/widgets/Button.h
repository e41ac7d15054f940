/// A control that announces clicks.
#pragma once

#include "engine/scene/Event.h"
#include "engine/widgets/Control.h"

namespace drevomil {

/// Its picture is the `Image` of the same object.
class Button : public Control, public ClickHandler {
 public:
  static void Describe(Schema& schema);

  void OnPointerClick(const PointerEvent& event) override;

  Event<> onClick;
};

}  // namespace drevomil
