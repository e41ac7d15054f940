/// One placing of every widget under its parent, from the canvases down.
#pragma once

#include "engine/widgets/Widget.h"

namespace drevomil {

/// Lasts for one pass. A layout group first lets its children find their own sizes, then arranges them, then
/// lets them place what they hold.
class LayoutPass {
 public:
  LayoutPass();
  ~LayoutPass();
  LayoutPass(const LayoutPass&) = delete;

  static bool Running();
  /// Counts the passes of the run; 0 before the first.
  static int Number();
  static void Lay(SceneObject& object, Widget* parent);

 private:
  static void LayChildren(SceneObject& object, Widget* widget);
};

}  // namespace drevomil
