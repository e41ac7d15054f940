/// The loop that steps every `BatchBehaviour`.
#pragma once

#include <typeinfo>
#include <vector>

#include "core/batch/BatchBehaviour.h"

namespace drevomil {

/// Steps kind by kind, in the order in which the kinds first registered, and within a kind in order of
/// registration. The tables change only between passes. An object that withdraws and registers again before
/// then keeps its one place.
class BatchBehaviourManager : public Component {
 public:
  /// Made on first use, on an object that survives scene loads. Once destroyed it stays null.
  static Ref<BatchBehaviourManager> Instance();

  void Add(BatchBehaviour& behaviour, const std::type_info& kind);
  void Del(BatchBehaviour& behaviour);
  /// Forgets all objects and kinds. An object that stays enabled is not stepped until it registers again.
  void Reset();

 private:
  struct Kind {
    const std::type_info* type;
    std::vector<Ref<BatchBehaviour>> table;
    bool hasLeavers = false;
    bool hasBeenFilled = false;
  };

  void Update() override;
  void LateUpdate() override;
  /// Applies the pending withdrawals and registrations.
  void UpdateTask();
  void DropLeavers(int kind);
  void List(BatchBehaviour& behaviour);
  template <void (BatchBehaviour::*kStep)()>
  void StepKind(std::size_t kind);

  std::vector<Kind> kinds_;
  /// The late pass takes the kinds in the order in which their tables got a first member.
  std::vector<int> lateOrder_;
  std::vector<Ref<BatchBehaviour>> addList_;
  int uniqueId_ = 0;
};

}  // namespace drevomil
