/// On a scroll view: after a drag, brings one child of the list to the middle, and draws each child larger
/// the nearer it is to the middle. A lone child always goes back to the middle.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Pointer.h"

namespace drevomil {

class ScrollView;
class Widget;

enum class ScrollDir { Horizontal = 0, Vertical = 1 };

class CenterOnChild : public Component, public DragHandler {
 public:
  static void Describe(Schema& schema);

  /// Works out where the content stands when each child is in the middle, from the present layout.
  void UpdateChildren();
  void SetCenterChild(int index);
  void Next();
  void Last();
  /// The index of the child whose place is nearest, the first of equals.
  float FindClosestChildPos(float currentPos, int& index) const;
  int CurrentIndex() const { return _curCenterChildIndex; }
  /// The child in the middle; none outside the list.
  Ref<SceneObject> CurCenterChildItem() const;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent& event) override;

  ScrollDir Dir = ScrollDir::Horizontal;
  /// Seconds of the move to the middle.
  float MoveTime = 0.2f;
  /// The scale of a child right in the middle.
  float MaxScale = 3;
  std::function<void()> ActionOnBeginDrag;
  std::function<void(int)> ActionOnEndDrag;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  int Axis() const { return Dir == ScrollDir::Horizontal ? 0 : 1; }
  float ContentPosition() const;
  void CentreOnCurrentMap();

  Ref<ScrollView> _scrollView;
  std::vector<float> _childrenPos;
  float _targetPos = 0;
  int _curCenterChildIndex = 0;
  float itemInterval = 0;
  Tween move;
};

}  // namespace drevomil
