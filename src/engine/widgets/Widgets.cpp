/*
 * Drives layout from the root canvases, finds the object under a pointer and turns the widgets
 * into batches for the overlay. Painting and hit testing walk the same flattened list, painting
 * from the back and hit testing from the front, so what is drawn last is touched first.
 */
#include "engine/widgets/Widgets.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroups.h"
#include "engine/widgets/LayoutPass.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/Scalers.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/text/GlyphAtlas.h"

namespace drevomil {

namespace Widgets {

void LayOut() {
  // Lives until the loop is done, so that all roots are laid out within one pass.
  const LayoutPass pass;
  for (const Ref<Canvas>& canvas : WidgetTree::Roots()) {
    if (canvas) LayoutPass::Lay(canvas->Object(), nullptr);
  }
}

bool TakesPointers(SceneObject& object) {
  // A value set on the graphic decides either way: false lets pointers through even where the
  // object also has a handler. Only an unset one leaves the matter to the handlers.
  if (const Ref<Graphic> graphic = object.GetComponent<Graphic>();
      graphic && graphic->IsActiveAndEnabled() && graphic->blocksPointer) {
    return *graphic->blocksPointer;
  }
  for (const Ref<Component>& component : object.GetComponents<Component>()) {
    if (!component->IsActiveAndEnabled()) continue;
    Component* handler = component.Get();
    if (dynamic_cast<PressHandler*>(handler) || dynamic_cast<ClickHandler*>(handler) ||
        dynamic_cast<DragHandler*>(handler) || dynamic_cast<WheelHandler*>(handler)) {
      return true;
    }
  }
  return false;
}

Ref<SceneObject> HitTest(Vector2 screenPoint) {
  const std::vector<WidgetNode> nodes = WidgetTree::Flatten();
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
    // Whatever a mask has cut away cannot be touched there, though the object's own rectangle may
    // reach that far.
    if (!node->takesPointers || !node->clip.Contains(screenPoint)) continue;
    SceneObject& object = *node->object;
    if (TakesPointers(object) && Widget::Of(object).ContainsScreenPoint(screenPoint)) return &object;
  }
  return nullptr;
}

std::vector<PaintBatch> Paint() {
  // Has to come before anything is painted: it may destroy atlas pages, and glyphs painted earlier
  // would still point at their textures.
  GlyphAtlas::TrimIfFull();
  const std::vector<WidgetNode> nodes = WidgetTree::Flatten();
  Painter painter;
  for (const WidgetNode& node : nodes) {
    // Skips only the painting. A fully transparent object can still be hit, since the hit test
    // does not look at opacity.
    if (node.alpha <= 0) continue;
    if (const Ref<Graphic> graphic = node.object->GetComponent<Graphic>();
        graphic && graphic->IsActiveAndEnabled()) {
      painter.Begin(node, *graphic);
      Log::Guard("painting", [&] { graphic->Paint(painter); });
    }
    // Renderers on an object are added after its own graphic.
    for (const Ref<Renderer>& renderer : node.object->GetComponents<Renderer>()) {
      if (renderer->IsActiveAndEnabled()) painter.AddRenderer(node, *renderer);
    }
  }
  return painter.Take();
}

void Submit(const std::vector<PaintBatch>& batches) {
  for (const PaintBatch& batch : batches) {
    // A batch is either one renderer or a run of triangles; its vertices and indices are not
    // looked at when a renderer is set.
    if (batch.renderer) {
      Overlay::SubmitRenderer(*batch.renderer, batch.clip, batch.alpha,
                              batch.values.Entries().empty() ? nullptr : &batch.values);
      continue;
    }
    const OverlayPaint paint{.texture = batch.texture,
                             .material = batch.material.get(),
                             .values = batch.values.Entries().empty() ? nullptr : &batch.values,
                             .clip = batch.clip};
    Overlay::SubmitTriangles(paint, batch.vertices, batch.indices);
  }
}

}  // namespace Widgets

void RegisterWidgetComponents(ComponentRegistry& registry) {
  registry.Add<Widget, Canvas, CanvasGroup, Mask, Image, Text, Button, Toggle, Slider, ScrollView, RowLayout,
               ColumnLayout, GridLayout, IgnoreLayout, FitToParent, LandscapeZoom>();
}

}  // namespace drevomil
