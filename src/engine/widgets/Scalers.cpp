#include "engine/widgets/Scalers.h"

#include "engine/assets/Schema.h"

namespace drevomil {

void FitToParent::Describe(Schema& schema) {
  schema.Field("margin", &FitToParent::margin)
      .Field("maxScale", &FitToParent::maxScale)
      .Field("landscapeMaxScale", &FitToParent::landscapeMaxScale);
}

void LandscapeZoom::Describe(Schema& schema) { schema.Field("zoom", &LandscapeZoom::zoom); }

void Scaler::OnEnable() { applied_ = 0; }

void Scaler::Apply() {
  Widget& own = Widget::Of(Object());
  const Ref<SceneObject> parent = Object().Parent();
  if (!parent) return;
  const float wanted = Fit(own, Widget::Of(*parent).Size());
  if (wanted == applied_ || !(wanted > 0)) return;
  applied_ = wanted;
  const float z = Object().LocalScale().z;
  Object().SetLocalScale(Vector3(wanted, wanted, z));
}

float FitToParent::Fit(Widget& own, Vector2 room) {
  const Vector2 size = own.Size() + margin * 2.f;
  if (size.x <= 0 || size.y <= 0) return maxScale;
  const float most = IsLandscape() ? landscapeMaxScale : maxScale;
  return std::min({room.x / size.x, room.y / size.y, most});
}

float LandscapeZoom::Fit(Widget& own, Vector2 room) {
  const float scale = IsLandscape() && zoom > 0 ? zoom : 1;
  // Fills the parent once magnified.
  own.SetAnchors(Vector2(0.5f), Vector2(0.5f));
  const Vector2 size = room / scale;
  if (own.Size() != size) own.SetSize(size);
  return scale;
}

}  // namespace drevomil
