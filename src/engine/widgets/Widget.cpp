#include "engine/widgets/Widget.h"

#include "engine/Engine.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/LayoutPass.h"

namespace drevomil {
namespace {

/// The fractions of the parent that an anchor spans.
Rect AnchorSpan(Anchor anchor) {
  switch (anchor) {
    case Anchor::Fill:
      return {{0, 0}, {1, 1}};
    case Anchor::TopEdge:
      return {{0, 1}, {1, 1}};
    case Anchor::BottomEdge:
      return {{0, 0}, {1, 0}};
    case Anchor::LeftEdge:
      return {{0, 0}, {0, 1}};
    case Anchor::RightEdge:
      return {{1, 0}, {1, 1}};
    case Anchor::Row:
      return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::Column:
      return {{0.5f, 0}, {0.5f, 1}};
    default: {
      const Vector2 point = AnchorPoint(anchor);
      return {point, point};
    }
  }
}

/// An outermost canvas, or null.
Canvas* RootCanvasOf(SceneObject& object) {
  Canvas* canvas = object.GetComponent<Canvas>().Get();
  if (!canvas) return nullptr;
  for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
    if (above->GetComponent<Canvas>()) return nullptr;
  }
  return canvas;
}

}  // namespace

Vector2 AnchorPoint(Anchor anchor) {
  switch (anchor) {
    case Anchor::Top:
    case Anchor::TopEdge:
      return {0.5f, 1};
    case Anchor::Bottom:
    case Anchor::BottomEdge:
      return {0.5f, 0};
    case Anchor::Left:
    case Anchor::LeftEdge:
      return {0, 0.5f};
    case Anchor::Right:
    case Anchor::RightEdge:
      return {1, 0.5f};
    case Anchor::TopLeft:
      return {0, 1};
    case Anchor::TopRight:
      return {1, 1};
    case Anchor::BottomLeft:
      return {0, 0};
    case Anchor::BottomRight:
      return {1, 0};
    default:
      return {0.5f, 0.5f};
  }
}

void ReadPlain(const JsonNode& node, Insets& insets) {
  if (node.IsNumber()) {
    const float all = node.Float();
    insets = {all, all, all, all};
    return;
  }
  const std::vector<JsonNode> parts = node.Items();
  if (parts.size() == 2) {
    insets = {parts[0].Float(), parts[1].Float(), parts[0].Float(), parts[1].Float()};
  } else if (parts.size() == 4) {
    insets = {parts[0].Float(), parts[1].Float(), parts[2].Float(), parts[3].Float()};
  } else {
    node.Fail("expected one number, [x, y] or [left, top, right, bottom]");
  }
}

void Widget::Variant::Describe(Schema& schema) {
  schema.Field("anchor", &Variant::anchor)
      .Field("pivot", &Variant::pivot)
      .Field("pos", &Variant::pos)
      .Field("size", &Variant::size)
      .Field("margin", &Variant::margin)
      .Field("scale", &Variant::scale);
}

void Widget::Describe(Schema& schema) {
  schema.Field("anchor", &Widget::anchor_)
      .Field("anchorMin", &Widget::anchorMin_)
      .Field("anchorMax", &Widget::anchorMax_)
      .Field("pivot", &Widget::authoredPivot_)
      .Field("pos", &Widget::authoredPosition_)
      .Field("size", &Widget::authoredSize_)
      .Field("margin", &Widget::margin_)
      .Field("landscape", &Widget::landscape_);
}

Widget& Widget::Of(SceneObject& object) {
  if (Widget* widget = object.GetComponent<Widget>().Get()) return *widget;
  return *object.AddComponent<Widget>();
}

void Widget::TakeAuthoredValues(bool landscape) {
  const Variant* variant = landscape && landscape_ ? &*landscape_ : nullptr;
  const std::optional<Vector2> size = variant && variant->size ? variant->size : authoredSize_;
  const Vector2 position = variant && variant->pos ? *variant->pos : authoredPosition_;
  std::optional<Anchor> anchor = variant && variant->anchor ? variant->anchor : anchor_;
  const bool placedByFractions = !anchor && (anchorMin_ || anchorMax_);
  if (!anchor) anchor = size || position != Vector2(0) ? Anchor::Center : Anchor::Fill;

  if (placedByFractions) {
    anchors_ = {anchorMin_.value_or(Vector2(0.5f)), anchorMax_.value_or(anchorMin_.value_or(Vector2(0.5f)))};
  } else {
    anchors_ = AnchorSpan(*anchor);
  }
  const std::optional<Vector2> pivot = variant && variant->pivot ? variant->pivot : authoredPivot_;
  pivot_ = pivot ? *pivot : placedByFractions ? anchors_.Center() : AnchorPoint(*anchor);
  position_ = position;
  sizeDelta_ = size.value_or(Vector2(0));
  marginInForce_ = variant && variant->margin ? *variant->margin : margin_;

  if (variant && variant->scale) {
    if (!portraitScale_) portraitScale_ = Object().LocalScale();
    Object().SetLocalScale(Vector3(*variant->scale, *variant->scale, portraitScale_->z));
  } else if (portraitScale_) {
    Object().SetLocalScale(*std::exchange(portraitScale_, std::nullopt));
  }
}

Rect Widget::ParentRect() {
  const Ref<SceneObject> parent = Object().Parent();
  if (!parent) {
    const Vector2Int screen = Engine::Current().Options().screenSize;
    return {Vector2(0), Vector2(screen)};
  }
  Widget& above = Widget::Of(*parent);
  if (LayoutPass::Running() && above.placedInPass_ == LayoutPass::Number()) return above.rect_;
  return above.LocalRect();
}

void Widget::Place() {
  if (Canvas* canvas = RootCanvasOf(Object())) {
    PlaceCanvas(*canvas);
    return;
  }
  PlaceIn(ParentRect());
}

void Widget::PlaceCanvas(const Canvas& canvas) {
  const Rect cover = canvas.CoverScreen();
  const float scale = canvas.ScaleFactor();
  anchors_ = {Vector2(0.5f), Vector2(0.5f)};
  pivot_ = Vector2(0.5f);
  position_ = Vector2(0);
  sizeDelta_ = cover.Size() / scale;
  rect_ = {-sizeDelta_ * 0.5f, sizeDelta_ * 0.5f};
  Object().SetPosition(Vector3(cover.Center(), 0));
  Object().SetLocalScale(Vector3(scale, scale, 1));
  placedAt_ = Vector2(Object().LocalPosition());
  inLandscape_ = IsLandscape();
}

void Widget::PlaceIn(const Rect& parent) {
  const bool landscape = IsLandscape();
  if (inLandscape_ != landscape) {
    TakeAuthoredValues(landscape);
    inLandscape_ = landscape;
  } else {
    // Whoever moved the object meant the anchored position to follow.
    position_ += Vector2(Object().LocalPosition()) - placedAt_;
  }
  const Rect room = marginInForce_.Shrink(parent);
  const Vector2 spanMin = room.min + room.Size() * anchors_.min;
  const Vector2 spanMax = room.min + room.Size() * anchors_.max;
  const Vector2 size = glm::max(spanMax - spanMin + sizeDelta_, Vector2(0));
  const Vector2 pivotPoint = spanMin + (spanMax - spanMin) * pivot_ + position_;
  rect_ = {-pivot_ * size, (Vector2(1) - pivot_) * size};
  MoveObjectTo(pivotPoint);
}

void Widget::MoveObjectTo(Vector2 position) {
  const Vector3& local = Object().LocalPosition();
  if (Vector2(local) != position) Object().SetLocalPosition(Vector3(position, local.z));
  placedAt_ = position;
}

Vector2 Widget::AnchoredPosition() {
  Place();
  return position_;
}

void Widget::SetAnchoredPosition(Vector2 position) {
  Place();
  position_ = position;
  Place();
}

Vector2 Widget::SizeDelta() {
  Place();
  return sizeDelta_;
}

void Widget::SetSizeDelta(Vector2 sizeDelta) {
  Place();
  sizeDelta_ = sizeDelta;
  Place();
}

void Widget::SetSize(Vector2 size) {
  Place();
  sizeDelta_ += size - rect_.Size();
  Place();
}

Vector2 Widget::Pivot() {
  Place();
  return pivot_;
}

void Widget::SetPivot(Vector2 pivot) {
  Place();
  // The rectangle stays where it is, so the anchored position makes up for the move of the pivot.
  position_ += (pivot - pivot_) * rect_.Size();
  pivot_ = pivot;
  Place();
}

void Widget::SetAnchors(Vector2 min, Vector2 max) {
  Place();
  anchors_ = {min, max};
  Place();
}

Rect Widget::LocalRect() {
  Place();
  return rect_;
}

std::array<Vector3, 4> Widget::WorldCorners() {
  const Rect rect = LocalRect();
  const SceneObject& object = Object();
  return {
      object.TransformPoint(Vector3(rect.min, 0)), object.TransformPoint(Vector3(rect.min.x, rect.max.y, 0)),
      object.TransformPoint(Vector3(rect.max, 0)), object.TransformPoint(Vector3(rect.max.x, rect.min.y, 0))};
}

Rect Widget::ScreenRect() {
  const std::array<Vector3, 4> corners = WorldCorners();
  Rect box{Vector2(corners[0]), Vector2(corners[0])};
  for (const Vector3& corner : corners) {
    box.min = glm::min(box.min, Vector2(corner));
    box.max = glm::max(box.max, Vector2(corner));
  }
  return box;
}

Vector2 Widget::ScreenToLocal(Vector2 screenPoint) {
  Place();
  const Vector3 scale = Object().WorldScale();
  constexpr float kNoScale = 1e-6f;
  if (std::abs(scale.x) < kNoScale || std::abs(scale.y) < kNoScale) return Vector2(0);
  return Vector2(Object().InverseTransformPoint(Vector3(screenPoint, 0)));
}

bool Widget::ContainsScreenPoint(Vector2 screenPoint) {
  const Vector3 scale = Object().WorldScale();
  if (scale.x == 0 || scale.y == 0) return false;
  return LocalRect().Contains(ScreenToLocal(screenPoint));
}

bool IsLandscape() {
  const Vector2Int screen = Engine::Current().Options().screenSize;
  return screen.x > screen.y;
}

}  // namespace drevomil
