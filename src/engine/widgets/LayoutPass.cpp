/*
 * Places a tree of widgets from the top down, each before its children, because they are placed
 * within its rectangle. Scalers and text act on a widget before its children are visited, and a
 * layout group has them visited both before and after it arranges them.
 */
#include "engine/widgets/LayoutPass.h"

#include "engine/PerRun.h"
#include "engine/widgets/LayoutGroups.h"
#include "engine/widgets/Scalers.h"
#include "engine/widgets/Text.h"

namespace drevomil {
namespace {

struct PassState {
  int number = 0;
  /// Code that runs in a pass may ask for another.
  int depth = 0;
};
constexpr PerRun<PassState> state;

}  // namespace

LayoutPass::LayoutPass() {
  ++state->number;
  ++state->depth;
}

// Only the depth goes back down, so an outer pass still counts as running when an inner one ends.
LayoutPass::~LayoutPass() { --state->depth; }

bool LayoutPass::Running() { return state->depth > 0; }

int LayoutPass::Number() { return state->number; }

void LayoutPass::Lay(SceneObject& object, Widget* parent) {
  Widget* widget = object.GetComponent<Widget>().Get();
  if (widget) {
    if (parent) {
      widget->PlaceIn(parent->rect_);
    } else {
      widget->Place();
    }
    widget->placedInPass_ = Number();
    for (const Ref<Scaler>& scaler : object.GetComponents<Scaler>()) {
      if (scaler->IsActiveAndEnabled()) scaler->Apply();
    }
    if (const Ref<Text> text = object.GetComponent<Text>(); text && text->IsActiveAndEnabled())
      text->FitWidget();
  }
  const Ref<LayoutGroup> group = object.GetComponent<LayoutGroup>();
  if (group && group->IsActiveAndEnabled()) {
    // Nested groups multiply the visits: a widget below two of them is laid four times.
    LayChildren(object, widget);
    group->Arrange();
  }
  LayChildren(object, widget);
  if (widget) widget->laidOutSize_ = widget->rect_.Size();
}

void LayoutPass::LayChildren(SceneObject& object, Widget* widget) {
  for (const Ref<SceneObject>& child : object.Children()) {
    if (child->IsActiveSelf()) Lay(*child, widget);
  }
}

}  // namespace drevomil
