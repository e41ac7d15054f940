/// The run's canvases, and the one order in which their widgets are drawn and touched.
#pragma once

#include <vector>

#include "engine/widgets/Canvas.h"

namespace drevomil {

/// An active object under a canvas, with what it takes over from those above it.
struct WidgetNode {
  SceneObject* object = nullptr;
  int sortOrder = 0;
  float alpha = 1;
  bool takesPointers = true;
  /// In screen points.
  Rect clip{};
  /// The deepest-pressed control at or above the object: how far, and about which screen point.
  float pressDepth = 0;
  Vector2 pressCenter{0};
};

namespace WidgetTree {

/// The first canvas sets the widgets going in every frame.
void Add(Ref<Canvas> canvas);
void Remove(Ref<Canvas> canvas);
/// The enabled outermost canvases, in order of creation.
std::vector<Ref<Canvas>> Roots();
/// From back to front. Good until the scene changes.
std::vector<WidgetNode> Flatten();

}  // namespace WidgetTree
}  // namespace drevomil
