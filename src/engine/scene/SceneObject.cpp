/*
 * Keeps the tree of objects, their activity and their transforms. An object is owned by one list,
 * either its parent's children or its scene's roots, and changes lists through Detach and Relink.
 * World poses are cached: a change marks the subtree, and the next read recomputes what is marked
 * on the way up. Activity is worked out for a whole subtree before its components hear of it
 * through Synchronise. Destroy only queues an object with the scene graph.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/SceneGraph.h"

namespace drevomil {
namespace {

/// An axis that is scaled to nothing gives 0.
Vector3 Unscaled(const Vector3& v, const Vector3& scale) {
  const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
  return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject& object = sceneGraph->Create(std::move(name), parent.IfSet(), *sceneGraph->active);
  object.RefreshActive();
  return &object;
}

SceneObject::SceneObject(std::string name, int id) : name_(std::move(name)), id_(id) {}

// Defined here because the header merely declares Component, and freeing the component list needs
// the complete type.
SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + '/' + name_ : name_; }

void SceneObject::SetLayer(int layer) {
  if (std::exchange(layer_, layer) != layer) MarkMoved();
}

void SceneObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void SceneObject::RefreshActive() {
  // The whole subtree changes before any callback runs. A callback may still destroy what comes later.
  std::vector<Ref<Component>> affected;
  PropagateActive(affected);
  for (const Ref<Component>& component : affected) {
    if (component) component->Synchronise();
  }
}

void SceneObject::PropagateActive(std::vector<Ref<Component>>& affected) {
  // A child reads its parent's active_, so the parent must be settled first. Only a root may ask
  // scene_, which is null on every other object.
  const bool active = activeSelf_ && !dying_ && (parent_ ? parent_->active_ : scene_->isLive);
  // When this state is unchanged, nothing below needs a visit, since descendants depend on it and
  // on their own switches.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    affected.emplace_back(component.get());
  }
  for (const auto& child : children_) child->PropagateActive(affected);
}

SceneObject::List& SceneObject::Siblings() const { return parent_ ? parent_->children_ : scene_->roots; }

// Hands ownership to the caller: dropping the result frees the object and its subtree. parent_ and
// scene_ are left as they were, so Siblings() still names the old list afterwards.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  List& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void SceneObject::Relink(SceneObject* parent, Scene* scene) {
  // Must come before the new links are set, because Detach finds the old list through parent_ and
  // scene_.
  std::unique_ptr<SceneObject> self = Detach();
  parent_ = parent;
  scene_ = parent ? nullptr : scene;
  Siblings().push_back(std::move(self));
  MarkMoved();
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  if (parent.IfSet() == parent_) return;
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put under itself");
  // A copy, not a reference: World() returns the cache, which is recomputed once the object has
  // moved.
  const Pose world = World();
  Relink(parent.Get(), SceneOfRoot());
  if (keep == Keep::World) {
    SetPositionAndRotation(world.position, world.rotation);
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3. Under a parent
    // scaled by 0 it becomes 0.
    SetLocalScale(parent_ ? Unscaled(world.scale, parent_->WorldScale()) : world.scale);
  }
  // Comes last, so that components woken or put to sleep by the move see the final parent and
  // pose.
  RefreshActive();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  // From the back: pooled objects come and go there.
  const List& siblings = Siblings();
  // The object must be in the list, for the loop has no other end.
  int index = static_cast<int>(siblings.size()) - 1;
  while (siblings[index].get() != this) --index;
  return index;
}

void SceneObject::SetSiblingIndex(int index) {
  std::unique_ptr<SceneObject> self = Detach();
  List& siblings = Siblings();
  // The bounds are those of the list without this object. Of three siblings two remain, so index 5
  // becomes 2, the last place, and -1 becomes 0.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    // For "Arm/Hand" a child named "Arm" is asked for "Hand". If it has none, the search goes on
    // to the next child named "Arm", so duplicate names do not hide a match.
    if (Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::SurviveSceneLoads() {
  if (parent_) return parent_->SurviveSceneLoads();
  // The survivors are a scene outside `scenes`, which Replace and Close do not touch.
  Relink(nullptr, &sceneGraph->survivors);
}

void SceneObject::SetLocalPosition(const Vector3& position) {
  // Stored before MarkMoved, since that may call OnMoved, and a component reading the pose there
  // must get the new one.
  local_.position = position;
  MarkMoved();
}

void SceneObject::SetLocalRotation(const Quaternion& rotation) {
  local_.rotation = rotation;
  MarkMoved();
}

void SceneObject::SetLocalScale(const Vector3& scale) {
  local_.scale = scale;
  MarkMoved();
}

void SceneObject::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quaternion& rotation) {
  // World rotation is the parent's times the local one, so the parent's inverse has to be
  // multiplied from the left.
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void SceneObject::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion turn = AngleAxis(degrees, axis);
  // Half a turn about the origin's vertical axis takes (2, 0, 0) to (-2, 0, 0) and turns the
  // object with it. Normalizing keeps rounding errors from building up over repeated turns.
  SetPositionAndRotation(point + turn * (Position() - point), Normalized(turn * Rotation()));
}

Vector3 SceneObject::TransformPoint(const Vector3& local) const {
  const Pose& world = World();
  return world.position + world.rotation * (local * world.scale);
}

Vector3 SceneObject::InverseTransformPoint(const Vector3& world) const {
  const Pose& pose = World();
  // Undoes TransformPoint in reverse order: offset, rotation, then scale.
  return Unscaled(Inverse(pose.rotation) * (world - pose.position), pose.scale);
}

void SceneObject::ComputeWorld() const {
  moved_ = false;
  if (!parent_) {
    world_ = local_;
    return;
  }
  // This climbs only as far as the ancestors are marked. Under an unrotated parent at x = 10 with
  // scale 2, a local x of 3 gives 10 + 3 * 2 = 16.
  const Pose& above = parent_->World();
  world_ = {above.position + above.rotation * (local_.position * above.scale),
            above.rotation * local_.rotation, above.scale * local_.scale};
}

// ComputeWorld clears the marks of ancestors before it uses their poses, so an unmarked object has
// no marked ancestor. The early return also means that several moves without a read of the pose in
// between give watching components a single OnMoved.
void SceneObject::MarkMoved() {
  // Whatever lies under a marked object is marked already.
  if (std::exchange(moved_, true)) return;
  if (watched_) {
    for (const auto& component : components_) component->OnMoved();
  }
  for (const auto& child : children_) child->MarkMoved();
}

Component& SceneObject::AddComponent(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.Make());
  // Both links must be set before Synchronise, which wakes the component on an active object. The
  // reference stays valid if waking adds further components, because the list holds pointers.
  component.object_ = this;
  component.type_ = &type;
  component.Synchronise();
  return component;
}

void Destroy(Ref<SceneObject> object) {
  if (object) sceneGraph->Doom(*object);
}

void Destroy(Ref<SceneObject> object, float seconds) {
  // A delay of zero or less falls through to the plain form, which acts at the end of this frame.
  if (object && seconds > 0) return sceneGraph->Doom(*object, seconds);
  Destroy(object);
}

}  // namespace drevomil
