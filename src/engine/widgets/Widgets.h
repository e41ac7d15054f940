/// The interface as a whole: all canvases, laid out, drawn and touched in every frame.
///
///   Widget, Canvas, LayoutGroups, Scalers   where things are
///   Image, Text                             what is drawn
///   Button, Toggle, Slider, ScrollView      what is touched; Pointer for handlers of one's own
#pragma once

#include "engine/scene/SceneObject.h"

namespace drevomil {

class ComponentRegistry;

namespace Widgets {

/// Does now what the end of the frame would: for code that reads places right after changing them.
void LayOut();
/// Whether a pointer that reaches the object stops there: it has an enabled handler, or a graphic that
/// says so.
bool TakesPointers(SceneObject& object);
/// The topmost object that takes a pointer at that screen point; null when there is none.
Ref<SceneObject> HitTest(Vector2 screenPoint);

}  // namespace Widgets

void RegisterWidgetComponents(ComponentRegistry& registry);

}  // namespace drevomil
