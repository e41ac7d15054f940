/// A point of view on the world, looking along its object's forward. It fills the screen.
#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerTable.h"

namespace drevomil {

/// Viewport points run 0..1 and screen points in pixels, both from the bottom left. The z of either is the
/// distance in front of the camera, negative behind it.
class Camera : public Component {
 public:
  static void Describe(Schema& schema);
  /// The one that the world is drawn with: of the enabled cameras with `main` set, the last to be enabled.
  static Ref<Camera> Main();

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  static Vector3 ViewportToScreenPoint(const Vector3& viewport);
  static Vector3 ScreenToViewportPoint(const Vector3& screen);
  /// Both start on the near plane.
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;
  /// In the camera's own frame: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> FrustumCorners(float distance) const;
  /// Half the width and height of what is seen at that distance.
  Vector2 HalfExtentsAt(float distance) const;

  bool main = true;
  bool orthographic = false;
  /// Vertical, in degrees.
  float fieldOfView = 60;
  /// Half the height of an orthographic view.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
  Color background = kBlack;
  LayerMask cullingMask = kAllLayers;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Validate() const override;
};

}  // namespace drevomil
