/*
 * Brings one child of a scroll view to the middle of the viewport and scales the children by their
 * distance from it. UpdateChildren turns the present layout into a list of content positions, and
 * SetCenterChild tweens the content to one of them. Dragging, stepping and the hub's map choice
 * all end in SetCenterChild, which measures again first, so a changed layout is picked up. The
 * scaling in Update keeps no state of its own and follows the content wherever a drag or a tween
 * puts it.
 */
#include "ui/common/CenterOnChild.h"

#include <cmath>

#include "data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/assets/Schema.h"
#include "engine/math/Curve.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "ui/hub/GameMenu.h"

namespace drevomil {

void CenterOnChild::Describe(Schema& schema) {
  schema.Field("Dir", &CenterOnChild::Dir)
      .Field("MoveTime", &CenterOnChild::MoveTime)
      .Field("MaxScale", &CenterOnChild::MaxScale)
      .Operation("Next", &CenterOnChild::Next)
      .Operation("Last", &CenterOnChild::Last);
}

void CenterOnChild::Awake() {
  _curCenterChildIndex = 0;
  _scrollView = GetComponent<ScrollView>();
  if (!_scrollView) {
    Log::Error("错误：ScrollRect为空");
    return;
  }
  // Lets the content rest beyond the view's edges, which centring the first or last child can
  // require.
  _scrollView->movement = ScrollMovement::Unrestricted;
}

// Needs a scroll view with content. The callers here reach it only once _childrenPos is known to
// hold an entry, which implies both.
float CenterOnChild::ContentPosition() const { return _scrollView->content->AnchoredPosition()[Axis()]; }

void CenterOnChild::UpdateChildren() {
  // Cleared before the check, so that without a view or content the list is empty and
  // SetCenterChild rejects every index before it touches _scrollView.
  _childrenPos.clear();
  if (!_scrollView || !_scrollView->content) return;
  // Laid out, the children stand where they will; the content is placed so that a child's centre meets the
  // viewport's.
  Widget& content = *_scrollView->content;
  Widget& viewport = _scrollView->Viewport();
  const int axis = Axis();
  const float middle = viewport.LocalRect().Center()[axis];
  const float origin = content.AnchoredPosition()[axis];
  for (const Ref<SceneObject>& child : content.Object().Children()) {
    if (!child->IsActiveSelf()) continue;
    // The centre goes from the child's space to the world and then to the viewport's, so it can be
    // compared with the viewport's middle.
    const Vector3 centre = viewport.Object().InverseTransformPoint(
        child->TransformPoint(Vector3(Widget::Of(*child).LocalRect().Center(), 0)));
    // With the content at -100, the middle at 0 and a child's centre at 250, the entry is -100 + 0
    // - 250 = -350: the content has to move by -250.
    _childrenPos.push_back(origin + middle - centre[axis]);
  }
  // Only the first two places are measured, so the list is taken to be evenly spaced.
  itemInterval = _childrenPos.size() >= 2 ? std::abs(_childrenPos[1] - _childrenPos[0]) : 0;
}

void CenterOnChild::SetCenterChild(int index) {
  UpdateChildren();
  if (index < 0 || index >= static_cast<int>(_childrenPos.size())) return;
  _curCenterChildIndex = index;
  _targetPos = _childrenPos[index];
  // The view's own motion and an earlier tween would both go on moving the content against the new
  // tween.
  _scrollView->StopMovement();
  move.Kill();
  const Ref<Widget> content = _scrollView->content;
  const int axis = Axis();
  // The callback holds the content and the axis by value and doesn't use this component. It writes
  // one coordinate and leaves the other as it finds it.
  move = Tween::Value(Ref<SceneObject>(&Object()), ContentPosition(), _targetPos, MoveTime,
                      [content, axis](float value) {
                        Vector2 at = content->AnchoredPosition();
                        at[axis] = value;
                        content->SetAnchoredPosition(at);
                      })
             .SetEase(Ease::InSine)
             .InRealTime();
  // Called as the move starts, not when the content arrives.
  if (ActionOnEndDrag) ActionOnEndDrag(index);
}

void CenterOnChild::Next() {
  UpdateChildren();
  // The count must be fresh before it limits the index. On the last child this centres it again;
  // an empty list gives -1, which SetCenterChild ignores.
  SetCenterChild(std::min(_curCenterChildIndex + 1, static_cast<int>(_childrenPos.size()) - 1));
}

void CenterOnChild::Last() { SetCenterChild(std::max(0, _curCenterChildIndex - 1)); }

// An empty list gives back currentPos with index 0. With places 0, -300 and -600 and a position of
// -450, the last two are equally near and index 1 stays.
float CenterOnChild::FindClosestChildPos(float currentPos, int& index) const {
  index = 0;
  for (int i = 1; i < static_cast<int>(_childrenPos.size()); ++i) {
    if (std::abs(_childrenPos[i] - currentPos) < std::abs(_childrenPos[index] - currentPos)) index = i;
  }
  return _childrenPos.empty() ? currentPos : _childrenPos[index];
}

Ref<SceneObject> CenterOnChild::CurCenterChildItem() const {
  if (!_scrollView || !_scrollView->content) return nullptr;
  const SceneObject& content = _scrollView->content->Object();
  if (_curCenterChildIndex < 0 || _curCenterChildIndex >= content.ChildCount()) return nullptr;
  return content.Child(_curCenterChildIndex);
}

// Shown or hidden, the list comes to rest on the map the hub has chosen.
void CenterOnChild::CentreOnCurrentMap() {
  Ref<GameMenu> menu = GameMenu::Instance();
  if (!menu || !menu->CurrentBigMapInfo || !GameDataManager->BigMapInfos) return;
  const auto& maps = *GameDataManager->BigMapInfos;
  for (int i = 0; i < static_cast<int>(maps.size()); ++i) {
    // The map's place in BigMapInfos serves as the child's index, so the children must stand in
    // the same order.
    if (maps[i].Id == menu->CurrentBigMapInfo->Id) SetCenterChild(i);
  }
}

void CenterOnChild::OnEnable() { CentreOnCurrentMap(); }

void CenterOnChild::OnDisable() { CentreOnCurrentMap(); }

void CenterOnChild::OnBeginDrag(const PointerEvent& /*event*/) {
  if (ActionOnBeginDrag) ActionOnBeginDrag();
}

void CenterOnChild::OnEndDrag(const PointerEvent& /*event*/) {
  UpdateChildren();
  const int count = static_cast<int>(_childrenPos.size());
  // With fewer than two children there is no interval to measure a drag by: a lone child goes back to
  // the middle.
  if (count < 2) {
    SetCenterChild(0);
    return;
  }
  // Children may have gone since the last centring, so the old index is brought back into range
  // before it is used.
  const int i = std::clamp(_curCenterChildIndex, 0, count - 1);
  _curCenterChildIndex = i;
  const float d = _childrenPos[i] - ContentPosition();
  const float interval = itemInterval;
  // The content moves against the list: a drag towards the start of the list lowers the position.
  const float threshold = (Dir == ScrollDir::Horizontal ? 0.2f : 0.1f) * interval;
  const float toward = Dir == ScrollDir::Horizontal ? -d : d;
  // Beyond one whole interval the nearest child wins, however many were passed; a shorter drag
  // moves by one child at most.
  if (std::abs(d) > interval) {
    int nearest = 0;
    _targetPos = FindClosestChildPos(ContentPosition(), nearest);
    SetCenterChild(nearest);
  } else if (toward > threshold) {
    // Horizontal example: interval 300, threshold 60, current place -300. Released at -220, d is
    // -80 and toward is 80, so the previous child is chosen; at -350, toward is -50 and the
    // current child returns.
    SetCenterChild(std::max(0, i - 1));
  } else if (toward < -threshold) {
    SetCenterChild(std::min(i + 1, count - 1));
  } else {
    SetCenterChild(i);
  }
  if (ActionOnEndDrag) ActionOnEndDrag(_curCenterChildIndex);
}

void CenterOnChild::Update() {
  if (!_scrollView || !_scrollView->content) return;
  Widget& viewport = _scrollView->Viewport();
  const int axis = Axis();
  const float middle = viewport.LocalRect().Center()[axis];
  for (const Ref<SceneObject>& child : _scrollView->content->Object().Children()) {
    Widget& widget = Widget::Of(*child);
    const float size = widget.Size()[axis];
    // A child without extent would make the division below meaningless.
    if (size <= 0) continue;
    const Vector3 centre = viewport.Object().InverseTransformPoint(
        child->TransformPoint(Vector3(widget.LocalRect().Center(), 0)));
    // With a size of 200 and MaxScale 3, a child 50 from the middle has away 0.25 and scale 1 +
    // 0.75 * 2 = 2.5. From 200 onwards the scale stays 1.
    const float away = std::clamp(std::abs(centre[axis] - middle) / size, 0.f, 1.f);
    child->SetLocalScale(Vector3(1 + (1 - away) * (MaxScale - 1)));
  }
}

}  // namespace drevomil
