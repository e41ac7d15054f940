/// A batched mover for plain bullets: every frame one ray per mover is cast in a batch on the job pool, and
/// late in the frame a mover whose ray met a surface steps along its direction, turning toward it. The
/// battle's spawner carries one; no bullet kind registers with it yet. Movers stay packed at the front of
/// the slots, so a step walks only the live ones.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace drevomil {

/// What the mover moves.
class IBullet {
 public:
  virtual ~IBullet() = default;
  int ArrayIndex = -1;
  virtual float Speed() const = 0;
  virtual Vector3 Dir() const = 0;
  virtual Ref<SceneObject> Transform() const = 0;
};

class BulletManager : public Component {
 public:
  static constexpr int maxBullet = 10000;
  static Ref<BulletManager>& Instance();

  /// Queued until late in the frame.
  void AddBullet(IBullet* bullet);
  void RemoveBullet(IBullet* bullet);
  int Count() const { return static_cast<int>(slots.size()); }
  bool IsAllocated() const { return !positions.empty(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Slot {
    IBullet* bullet = nullptr;
    Ref<SceneObject> transform;
  };

  std::vector<Vector3> positions;
  std::vector<Vector3> directions;
  std::vector<char> alives;
  std::vector<float> speeds;
  std::vector<RaycastCommand> commands;
  std::vector<RaycastHit> results;
  std::vector<Slot> slots;
  std::vector<IBullet*> addQueue;
  std::vector<IBullet*> removeQueue;
  bool destroyed = false;
  bool scheduled = false;
};

}  // namespace drevomil
