/// A band along where its object has lately been. It starts at the object, and anew when it is enabled.
#pragma once

#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace drevomil {

class TrailRenderer : public EffectRenderer {
 public:
  static void Describe(Schema& schema);
  Bounds WorldBounds() const override;

  void Clear() { marks_.clear(); }
  int PointCount() const { return static_cast<int>(marks_.size()); }

  /// Seconds that it reaches back.
  float time = 0.25f;
  /// These three follow the object's scale.
  float startWidth = 0.3f;
  float endWidth = 0;
  float minVertexDistance = 0.25f;
  Asset<Sprite> sprite;
  /// From the object to the tail, times `color`.
  Gradient colors;

 protected:
  void OnEnable() override;
  void Advance(float seconds) override;
  void Draw(Brush& brush) const override;

 private:
  struct Mark {
    Vector3 position;
    float age;
  };

  /// Oldest first.
  std::vector<Mark> marks_;
};

}  // namespace drevomil
