// The movement stick, the tap surface and the look-around stick.
#include "combat/TouchJoystickParent.h"

#include "battle/GameWorld.h"
#include "core/EventDispatcher.h"
#include "core/GameEventManager.h"
#include "data/Texts.h"
#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

namespace drevomil {

namespace {

// Share of the knob's width that it may travel from the centre.
constexpr float kRadiusOfKnob = 0.6f;
constexpr float kLookPressedAlpha = 0.5f;
constexpr float kLookRestAlpha = 0.3f;

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
  if (group) group->alpha = alpha;
}

/// The knob's deflection toward a screen point, within the radius, as the knob's anchored position.
Vector2 Deflect(SceneObject& base, SceneObject& knob, Vector2 screenPoint, float radius) {
  // The point is measured in the base's own space, so the knob's offset stays right wherever the
  // base has been moved. Beyond the radius only the direction of the finger counts.
  const Vector2 local = ClampLength(Widget::Of(base).ScreenToLocal(screenPoint), radius);
  Widget::Of(knob).SetAnchoredPosition(local);
  return local;
}

}  // namespace

void TouchJoystickParent::Describe(Schema& schema) {
  schema.Required("CanvasGroup", &TouchJoystickParent::CanvasGroup)
      .Required("TouchJoystick", &TouchJoystickParent::TouchJoystick)
      .Required("thumb", &TouchJoystickParent::thumb)
      .Operation("Recenter", &TouchJoystickParent::Recenter);
}

// The resting place has to be read before Recenter, which moves the stick back to it.
void TouchJoystickParent::Awake() {
  _mRadius = kRadiusOfKnob * Widget::Of(*thumb).Size().x;
  rectTransform = &Object();
  defaultPos = TouchJoystick->LocalPosition();
  Recenter();
  EventDispatcher::AddEventListener(Texts::EventTouchJoystickRecenter, this, &TouchJoystickParent::Recenter);
}

void TouchJoystickParent::OnPointerDown(const PointerEvent& event) {
  SetAlpha(CanvasGroup, kPressedAlpha);
  // The stick is placed in this object's space, at the point where the press began.
  const Vector2 local = Widget::Of(*rectTransform).ScreenToLocal(event.pressPosition);
  TouchJoystick->SetLocalPosition({local.x, local.y, 0});
  isPressed = true;
}

void TouchJoystickParent::OnDrag(const PointerEvent& event) {
  // A Recenter raised through the event bus ends the press, so the rest of that drag is ignored
  // until the finger goes down again.
  if (!isPressed) return;
  const Vector2 knob = Deflect(*TouchJoystick, *thumb, event.position, _mRadius);
  // Screen up becomes world z, and the length is dropped: a knob at (3, 4) gives (0.6, 0, 0.8), so
  // a small deflection steers as fully as a large one.
  actorDir = Normalized(Vector3(knob.x, 0, knob.y));
  isDragging = true;
}

void TouchJoystickParent::OnPointerUp(const PointerEvent&) {
  Recenter();
  EventDispatcher::TriggerEvent(Texts::EventCheckOpenBuildingUI);
}

void TouchJoystickParent::Recenter() {
  isPressed = isDragging = false;
  TouchJoystick->SetLocalPosition(defaultPos);
  Widget::Of(*thumb).SetAnchoredPosition(Vector2(0));
  SetAlpha(CanvasGroup, kRestAlpha);
  // The driver's input is zeroed here as well, so it does not keep the last direction until the
  // next Update.
  Ref<GameWorld> world = GameWorld::Instance();
  if (world && world->CurrentPlayer) {
    world->IsHoldFiring = false;
    world->TouchJoystickDir = kZero;
  }
}

void TouchJoystickParent::Update() {
  Ref<GameWorld> world = GameWorld::Instance();
  if (!world || !world->CurrentPlayer) return;
  // Holding follows the press and not the drag: a finger that rests without moving sets
  // IsHoldFiring with a zero direction.
  world->IsHoldFiring = isPressed;
  world->TouchJoystickDir = isDragging ? actorDir : kZero;
}

void TouchAim::Describe(Schema& schema) {
  schema.Field("zoomFactor", &TouchAim::zoomFactor)
      .Field("minScale", &TouchAim::minScale)
      .Field("maxScale", &TouchAim::maxScale);
}

// Drags are not tracked before this has run; without a world or camera the origin stays at zero.
void TouchAim::Init() {
  Ref<GameWorld> world = GameWorld::Instance();
  if (world && world->CameraBase) originPos = world->CameraBase->Position();
  initOver = true;
}

void TouchAim::OnPointerDown(const PointerEvent&) {}

void TouchAim::OnPointerUp(const PointerEvent& event) {
  // A release that ends a drag is no tap.
  if (event.dragging) return;
  GameEventManager::TriggerEvent(GameEvents::PressRelease, event.position);
}

void TouchAim::OnBeginDrag(const PointerEvent& event) {
  if (!initOver) return;
  isDrag = true;
  lastPoint = Vector3(event.position, 0);
}

void TouchAim::OnEndDrag(const PointerEvent&) { isDrag = false; }

void TouchJoyLookAround::Describe(Schema& schema) {
  schema.Required("CanvasGroup", &TouchJoyLookAround::CanvasGroup)
      .Required("TouchJoystick", &TouchJoyLookAround::TouchJoystick)
      .Required("thumb", &TouchJoyLookAround::thumb)
      .Field("clickTime", &TouchJoyLookAround::clickTime)
      .Field("quickDragDistance", &TouchJoyLookAround::quickDragDistance)
      .Operation("Init", &TouchJoyLookAround::Init)
      .Operation("Recenter", &TouchJoyLookAround::Recenter);
}

// Has to run before the stick is used: until then the radius is 0, and OnPointerUp compares the
// raw screen point with the base.
void TouchJoyLookAround::Init() {
  _mRadius = kRadiusOfKnob * Widget::Of(*thumb).Size().x;
  rectTransform = &Object();
}

void TouchJoyLookAround::OnPointerDown(const PointerEvent&) {
  SetAlpha(CanvasGroup, kLookPressedAlpha);
  isPressed = true;
  downTime = Time::Now();
}

void TouchJoyLookAround::OnDrag(const PointerEvent& event) {
  if (!isPressed) return;
  const Vector2 knob = Deflect(*TouchJoystick, *thumb, event.position, _mRadius);
  actorDir = Normalized(Vector3(knob.x, 0, knob.y));
  Ref<GameWorld> world = GameWorld::Instance();
  // Turned by the map's default angle, so that the direction fits a map seen from a rotated view.
  if (world && world->BigMapInfo) actorDir = Yaw(world->BigMapInfo->SceneDefaultAngle) * actorDir;
  isDragging = true;
  mouseDelta = event.delta;
}

// Sorts a release by time and distance. With the default limits, 0.1 s and 30 units is a flick,
// 0.1 s and 5 units a click, and 0.3 s neither. Two flicks in a row make a pair, however long the
// pause between them; a click or a long press in between starts the count again.
void TouchJoyLookAround::OnPointerUp(const PointerEvent& event) {
  lastReleaseWasClick = lastReleaseWasSecondFlick = false;
  if (Time::Now() - downTime <= clickTime) {
    const Vector2 release =
        rectTransform ? Widget::Of(*rectTransform).ScreenToLocal(event.position) : event.position;
    const Vector3 base = TouchJoystick->LocalPosition();
    if (Distance(release, Vector2(base.x, base.y)) > quickDragDistance) {
      if (isQuickDragOnce) {
        lastReleaseWasSecondFlick = true;
      } else {
        isQuickDragOnce = true;
      }
    } else {
      isQuickDragOnce = false;
      lastReleaseWasClick = true;
    }
  } else {
    isQuickDragOnce = false;
  }
  // Recenter leaves the click and flick results alone, so they can be read until the next release.
  Recenter();
  // A second flick completes the pair, which starts the count again.
  if (lastReleaseWasSecondFlick) isQuickDragOnce = false;
}

void TouchJoyLookAround::Recenter() {
  isPressed = isDragging = false;
  mouseDelta = Vector2(0);
  Widget::Of(*thumb).SetAnchoredPosition(Vector2(0));
  SetAlpha(CanvasGroup, kLookRestAlpha);
}

}  // namespace drevomil
