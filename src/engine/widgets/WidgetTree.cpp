/*
 * Keeps the run's canvases and turns them into one back-to-front list of nodes for painting and
 * hit testing. The first canvas added brings the per-run state into being, whose constructor hooks
 * pointer routing and layout into the frame and painting into the overlay. Flattening starts at
 * the enabled outermost canvases and passes opacity, clip, sort order and press state down from
 * parent to child, then sorts the result.
 */
#include "engine/widgets/WidgetTree.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/PerRun.h"
#include "engine/render/Overlay.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/Widgets.h"

namespace drevomil {
namespace {

/// Farther than any screen reaches.
constexpr float kEverywhere = 1e9f;

/// Starts with the first canvas of the run.
struct Interface {
  Interface() {
    Engine& engine = Engine::Current();
    engine.AddHook(FramePhase::Pointers, [this] { router.Route(); });
    engine.AddHook(FramePhase::Layout, [] { Widgets::LayOut(); });
    Overlay::AddPainter([] { Widgets::Submit(Widgets::Paint()); });
  }

  std::vector<Ref<Canvas>> canvases;
  PointerRouter router;
};
constexpr PerRun<Interface> interface;

// Takes the inherited state by value, so what one child changes does not reach its siblings. An
// object goes into the list before its children and so lies behind them.
void Gather(SceneObject& object, WidgetNode inherited, std::vector<WidgetNode>& nodes) {
  WidgetNode node = inherited;
  node.object = &object;
  if (const Ref<Canvas> canvas = object.GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) {
    // A nested canvas replaces the order from above rather than adding to it.
    node.sortOrder = canvas->sortOrder;
  }
  if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
      group && group->IsActiveAndEnabled()) {
    // Nested groups multiply: 0.5 within 0.5 gives 0.25. Once a group refuses pointers, none below
    // can take them back.
    node.alpha *= Clamp01(group->alpha);
    node.takesPointers = node.takesPointers && group->blocksPointer;
  }
  if (const Ref<Control> control = object.GetComponent<Control>(); control && control->feedback) {
    const float depth = control->PressDepth();
    // At equal depth the outer control keeps its centre.
    if (depth > node.pressDepth) {
      node.pressDepth = depth;
      node.pressCenter = Widget::Of(object).ScreenRect().Center();
    }
  }
  nodes.push_back(node);
  // A mask cuts what lies under it, but not its own picture.
  if (const Ref<Mask> mask = object.GetComponent<Mask>(); mask && mask->IsActiveAndEnabled()) {
    const Rect own = Widget::Of(object).ScreenRect();
    node.clip = {glm::max(node.clip.min, own.min), glm::min(node.clip.max, own.max)};
    // Rectangles that do not meet would come out inverted: a clip of 0..100 and a mask of 150..200
    // give 150..100. Raising the maximum makes that the empty 150..150.
    node.clip.max = glm::max(node.clip.max, node.clip.min);
  }
  for (const Ref<SceneObject>& child : object.Children()) {
    if (child->IsActiveSelf()) Gather(*child, node, nodes);
  }
}

}  // namespace

namespace WidgetTree {

void Add(Ref<Canvas> canvas) {
  auto& canvases = interface->canvases;
  if (std::ranges::find(canvases, canvas) != canvases.end()) return;
  canvases.push_back(canvas);
  // What the world's camera would draw under a canvas is drawn with its widgets instead.
  Overlay::AddRoot(&canvas->Object());
}

void Remove(Ref<Canvas> canvas) {
  if (!interface.Exists()) return;
  // References to canvases that are gone are dropped along the way.
  std::erase_if(interface->canvases, [&](const Ref<Canvas>& old) { return !old || old == canvas; });
}

std::vector<Ref<Canvas>> Roots() {
  std::vector<Ref<Canvas>> roots;
  if (!interface.Exists()) return roots;
  for (const Ref<Canvas>& canvas : interface->canvases) {
    if (!canvas || !canvas->IsActiveAndEnabled()) continue;
    bool outermost = true;
    for (Ref<SceneObject> above = canvas->Object().Parent(); above && outermost; above = above->Parent()) {
      // A disabled canvas above counts too, so hiding an outer canvas does not turn those nested
      // in it into roots.
      outermost = !above->GetComponent<Canvas>();
    }
    if (outermost) roots.push_back(canvas);
  }
  return roots;
}

std::vector<WidgetNode> Flatten() {
  std::vector<WidgetNode> nodes;
  for (const Ref<Canvas>& canvas : Roots()) {
    WidgetNode top;
    top.clip = {Vector2(-kEverywhere), Vector2(kEverywhere)};
    Gather(canvas->Object(), top, nodes);
  }
  // Must be stable: nodes of equal order keep their tree order, with children in front of their
  // parents.
  std::ranges::stable_sort(nodes, {}, &WidgetNode::sortOrder);
  return nodes;
}

}  // namespace WidgetTree
}  // namespace drevomil
