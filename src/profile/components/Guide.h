/// The spotlight of a guide overlay: a cover over the whole canvas with a round hole over the control to
/// press. The hole starts as large as the screen and eases onto the control in real time, so it moves while
/// the game stands still.
#pragma once

#include <array>
#include <optional>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Canvas;
class Image;
class Widget;

class Guide : public Component {
 public:
  static void Describe(Schema& schema);

  void UpdateTarget();
  /// Puts the hole's centre and its radius on the target.
  void UpdateTargetCenter();
  /// A screen point, given as the x and y of a world position, in canvas units from the canvas's centre.
  static Vector2 WordToCanvasPos(Canvas& canvas, Vector3 world);
  /// The screen point in the middle of a control's rectangle. Its position is its pivot, which follows its
  /// anchor, so a button anchored to the bottom stands on its lower edge.
  static Vector3 ControlCentre(SceneObject& control);

  /// The frame whose rectangle defines the hole; moved onto the control to press.
  Ref<Image> target;
  /// Stretches the hole.
  Vector2 scale{1, 1};
  /// Follows `syncTarget` every frame.
  bool autoSync = false;
  /// The radius comes from the target's width instead of its diagonal.
  bool inlineRadius = false;
  Ref<SceneObject> syncTarget;
  /// The line of advice that goes with the target; slid sideways so that it stays on the screen.
  Ref<Widget> tip;
  Asset<Material> material;
  /// The radius that the hole eases to, in canvas units.
  float diameter = 0;
  /// The hole's radius now.
  float current = 0;
  /// The cover on the guide's own object.
  Ref<Image> cover;
  std::array<Vector3, 4> corners{};
  Ref<Canvas> canvas;
  /// Canvas units a second, kept by the easing.
  float yVelocity = 0;

 private:
  void Awake() override;
  void Start() override { UpdateTarget(); }
  void Update() override;
  void SetRadius(float radius);
  void KeepTipOnScreen();

  /// In canvas units.
  Vector2 holeCentre_{0, 0};
  /// Where the content put the tip.
  std::optional<Vector2> tipPosition_;
};

}  // namespace drevomil
