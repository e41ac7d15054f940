/*
 * Works out how canvas units map to screen pixels, and whether the groups above an object let it
 * be used. Canvases join the widget tree while enabled and leave it when disabled.
 */
#include "engine/widgets/Canvas.h"

#include "engine/Engine.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/WidgetTree.h"

namespace drevomil {

void Canvas::Describe(Schema& schema) {
  schema.Field("sortOrder", &Canvas::sortOrder)
      .Field("referenceSize", &Canvas::referenceSize)
      .Field("match", &Canvas::match);
}

void CanvasGroup::Describe(Schema& schema) {
  schema.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksPointer", &CanvasGroup::blocksPointer);
}

bool GroupsAllowInteraction(const SceneObject& object) {
  // The walk starts at the object itself, so its own group counts. One group that forbids is
  // enough, and no group further down can allow it again.
  for (Ref<SceneObject> at = const_cast<SceneObject*>(&object); at; at = at->Parent()) {
    const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
    if (group && group->IsActiveAndEnabled() && !group->interactable) return false;
  }
  return true;
}

float Canvas::ScaleFactor() const {
  const Vector2 screen = CoverScreen().Size();
  if (referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
  const Vector2 ratio = screen / referenceSize;
  if (!match) return std::min(ratio.x, ratio.y);
  // Between the two in proportion, as a screen twice as wide needs twice the scale.
  return std::exp(Lerp(std::log(ratio.x), std::log(ratio.y), *match));
}

Rect Canvas::CoverScreen() const { return {Vector2(0), Vector2(Engine::Current().Options().screenSize)}; }

void Canvas::Awake() { Widget::Of(Object()); }

void Canvas::OnEnable() { WidgetTree::Add(this); }

void Canvas::OnDisable() { WidgetTree::Remove(this); }

}  // namespace drevomil
