/*
 * Breaks scenery on its last hit, sinks the remains and can make it whole again. `Awake` gathers
 * the pieces and remembers their poses, `OnHurt` sets them loose, the routine `DoDeadDelayDestroy`
 * lowers and hides them, and `Reset` puts them back. The pieces stay kinematic except between the
 * break and the sinking. The world is told when a unit stands and again when it has gone.
 * `Shrink`, apart from this, kills living agents that touch it.
 */
#include "battle/Unit.h"

#include "battle/Agent.h"
#include "battle/AgentUtils.h"
#include "battle/BodyPart.h"
#include "battle/GameWorld.h"
#include "core/GameHelper.h"
#include "core/Layers.h"
#include "core/SceneExtensions.h"
#include "core/batch/BatchPool.h"
#include "core/scene/SceneObjectUtils.h"
#include "engine/assets/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "profile/QuestsManager.h"

namespace drevomil {
namespace {

inline constexpr char kBarrelTag[] = "Barrel";
inline constexpr char kTreeTag[] = "Tree";

}  // namespace

void Unit::Describe(Schema&) {}
void Shrink::Describe(Schema&) {}

bool Unit::IsTree() const { return Object().Tag() == kTreeTag; }
bool Unit::IsBarrel() const { return Object().Tag() == kBarrelTag; }

void Unit::Awake() {
  uniqueId_ = AgentUtils::NextUniqueId();
  GameHelper::SetLayer(&Object(), Layers->ObjectsLayer, true);
  IsPropDropped = false;
  Health = kHealth;
  const auto addPiece = [this](SceneObject& piece) {
    Ref<Rigidbody> body = SceneObjectUtils::GetOrAddComponent<Rigidbody>(&piece);
    body->SetKinematic(true);
    childRigs_.push_back(body);
    childPos_.push_back(piece.LocalPosition());
    childRots_.push_back(piece.LocalRotation());
  };
  // A barrel's pieces are the objects in its hierarchy that carry a renderer, at whatever depth;
  // other units take only direct children with a collider. Only a barrel fills `childColliders_`,
  // so the trigger switching in `OnHurt` and `Reset` concerns barrels alone.
  if (IsBarrel()) {
    for (const Ref<MeshRenderer>& renderer : Object().GetComponentsInChildren<MeshRenderer>(Search::All)) {
      addPiece(renderer->Object());
      if (Ref<Collider> collider = renderer->Object().GetComponent<Collider>())
        childColliders_.push_back(collider);
    }
  } else {
    for (const Ref<SceneObject>& child : Object().Children()) {
      if (Ref<Collider> collider = child->GetComponent<Collider>()) addPiece(collider->Object());
    }
  }
  // With no pieces the unit moves as one body, and its own pose is the one to restore.
  if (childRigs_.empty()) {
    rig_ = SceneObjectUtils::GetOrAddComponent<Rigidbody>(&Object());
    rig_->SetKinematic(true);
    initPos_ = Object().LocalPosition();
    initRot_ = Object().LocalRotation();
  }
  if (Ref<GameWorld> world = GameWorld::Instance()) world->OnUnitSpawned(this);
}

void Unit::OnEnable() {
  Register<Unit>();
  BatchPool<Unit>::Register(this);
}

void Unit::OnDisable() {
  UnRegister();
  BatchPool<Unit>::Unregister(this);
}

// Destroys the object for good, whereas sinking merely deactivates it so that `Reset` can bring it
// back.
void Unit::ForceDespawn() { drevomil::Destroy(Ref<SceneObject>(&Object())); }

std::vector<Ref<Rigidbody>> Unit::MovingBodies() const {
  if (!childRigs_.empty()) return childRigs_;
  // A tree without pieces has no moving body: it is neither pushed nor lowered, just hidden when
  // the time is up.
  if (rig_ && !IsTree()) return {rig_};
  return {};
}

void Unit::OnHurt(Ref<Agent>, const WeaponInfo&, const Vector3&, const Vector3& hitForce, float,
                  bool isDrop) {
  if (isDead_) return;
  // Health starts at 2: the first hit leaves 1 and returns here, the second reaches 0 and breaks
  // the unit.
  if (--Health > 0) return;
  IsDroppingOff = !isDrop;
  isDead_ = true;
  const Vector3 d = Normalized(hitForce);
  const Vector3 push = d * (IsBarrel() ? 5.f : 1.f);
  const Vector3 spin = d * (IsBarrel() ? 5.f : 3.f);
  // Triggers do not collide, so the pieces have to become solid before they can land on anything.
  for (const Ref<Collider>& collider : childColliders_) {
    if (collider) collider->SetTrigger(false);
  }
  for (const Ref<Rigidbody>& body : MovingBodies()) {
    if (!body) continue;
    // A kinematic body ignores forces, so this must come before the push.
    body->SetKinematic(false);
    Extensions::AddClampForce(*body, push, ForceMode::Force);
    body->AddRelativeTorque(spin, ForceMode::Impulse);
  }
  if (!IsDroppingOff) {
    if (Ref<GameWorld> world = GameWorld::Instance()) world->DropUnitProp(this);
  }
  QuestsManager->OnQuestEvent(CompleteType::Destroy, -1, 1, true);
  StartRoutine(DoDeadDelayDestroy(kSinkDelay));
}

// Sinks the unit without breaking it first: no push, no pick-up and no quest event.
void Unit::ForceDestroy(float delay) { StartRoutine(DoDeadDelayDestroy(delay)); }

Routine Unit::DoDeadDelayDestroy(float delay) {
  co_await WaitSeconds(delay);
  float gravityTime = kSinkSeconds;
  while (gravityTime > 0) {
    const float dt = GameHelper::deltaTime();
    for (const Ref<Rigidbody>& body : MovingBodies()) {
      if (!body) continue;
      // Back to kinematic, or the simulation would go on moving the piece while it is lowered by
      // hand. Over 3 seconds at speed 3 it goes down about 9 units.
      body->SetKinematic(true);
      body->Object().Translate(Vector3(0, -kSinkSpeed * dt, 0));
    }
    co_await EndOfFrame();
    gravityTime -= dt;
  }
  // A tree in pieces loses only those; its root object stays active with whatever else it holds.
  if (IsTree() && !childRigs_.empty()) {
    for (const Ref<Rigidbody>& piece : childRigs_) {
      if (piece) piece->Object().SetActive(false);
    }
  } else {
    Object().SetActive(false);
  }
  if (Ref<GameWorld> world = GameWorld::Instance()) world->OnUnitDespawned(this);
}

void Unit::Reset() {
  Health = kHealth;
  IsDroppingOff = false;
  isDead_ = false;
  // A sinking routine still under way would pull the restored pieces down again and then hide
  // them.
  StopAllRoutines();
  Object().SetActive(true);
  if (!childRigs_.empty()) {
    // `Awake` fills the three piece lists together, so one index fits them all; a lost piece is
    // skipped without shifting the others.
    for (std::size_t i = 0; i < childRigs_.size(); ++i) {
      const Ref<Rigidbody>& piece = childRigs_[i];
      if (!piece) continue;
      piece->SetKinematic(true);
      piece->Object().SetLocalPosition(childPos_[i]);
      piece->Object().SetLocalRotation(childRots_[i]);
      piece->Object().SetActive(true);
    }
  } else if (rig_) {
    rig_->SetKinematic(true);
    Object().SetLocalPosition(initPos_);
    Object().SetLocalRotation(initRot_);
  }
  for (const Ref<Collider>& collider : childColliders_) {
    if (collider) collider->SetTrigger(true);
  }
  if (Ref<GameWorld> world = GameWorld::Instance()) world->OnUnitSpawned(this);
}

void Shrink::OnCollisionEnter(const Collision& collision) {
  if (collision.collider) DoShrink(*collision.collider);
}

void Shrink::DoShrink(Collider& other) {
  if (other.IsTrigger() || other.Object().Layer() != Layers->BodyPartLayer) return;
  const Ref<BodyPart> part = other.Object().GetComponent<BodyPart>();
  // The collider may belong to a body part that knows its owner; failing that, the agent is looked
  // for on the collider's own object.
  const Ref<Agent> actor = part && part->Owner ? part->Owner : other.Object().GetComponent<Agent>();
  if (actor && actor->IsAliving()) actor->Die();
}

}  // namespace drevomil
