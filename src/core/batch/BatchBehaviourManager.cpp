/*
 * Steps registered objects in two passes a frame. `Add` and `Del` only set marks on the object and
 * its kind and queue newcomers; `UpdateTask`, run around the passes, turns these into table
 * changes. So, apart from `Reset`, tables keep their indexes while `StepKind` walks them, and the
 * `registered_` flag decides whether a listed object is stepped.
 */
#include "core/batch/BatchBehaviourManager.h"

#include <algorithm>

#include "core/CorePort.h"
#include "engine/Application.h"
#include "engine/PerRun.h"

namespace drevomil {
namespace {

constexpr PerRun<Ref<BatchBehaviourManager>> instance;

}  // namespace

Ref<BatchBehaviourManager> BatchBehaviourManager::Instance() {
  if (instance.Exists()) return *instance;
  // Keeps a late first call from making an object while the application closes.
  if (Application::IsShuttingDown()) return nullptr;
  const Ref<SceneObject> object = SceneObject::Create("BatchBehaviourManager");
  object->SurviveSceneLoads();
  return *instance = object->AddComponent<BatchBehaviourManager>();
}

void BatchBehaviourManager::Add(BatchBehaviour& behaviour, const std::type_info& kind) {
  const auto known = std::ranges::find_if(kinds_, [&](const Kind& other) { return *other.type == kind; });
  const int index = static_cast<int>(known - kinds_.begin());
  if (known == kinds_.end()) kinds_.push_back({&kind});
  // Moving to another kind marks the old table for cleaning. This must come before `registered_`
  // is set below, because `Del` clears it.
  if (behaviour.listedIn_ != index) Del(behaviour);

  behaviour.batchIndex_ = index;
  behaviour.batchUID_ = ++uniqueId_;
  behaviour.registered_ = true;
  addList_.push_back(&behaviour);
}

void BatchBehaviourManager::Del(BatchBehaviour& behaviour) {
  behaviour.registered_ = false;
  if (behaviour.listedIn_ != BatchBehaviour::kNoKind) kinds_[behaviour.listedIn_].hasLeavers = true;
}

void BatchBehaviourManager::Reset() {
  for (const Kind& kind : kinds_) {
    for (const Ref<BatchBehaviour>& member : kind.table) {
      // The index points into the kinds cleared below; if kept, a later registration could mark a
      // wrong or absent table.
      if (member) member->listedIn_ = BatchBehaviour::kNoKind;
    }
  }
  kinds_.clear();
  lateOrder_.clear();
  addList_.clear();
}

void BatchBehaviourManager::Update() {
  // Runs before the test below, so joins and withdrawals take effect even while the world is
  // suspended.
  UpdateTask();
  if (CorePort->IsWorldSuspended()) return;
  for (std::size_t kind = 0; kind < kinds_.size(); ++kind) StepKind<&BatchBehaviour::OnUpdate>(kind);
  UpdateTask();
}

void BatchBehaviourManager::LateUpdate() {
  UpdateTask();
  for (std::size_t i = 0; i < lateOrder_.size(); ++i) StepKind<&BatchBehaviour::OnLateUpdate>(lateOrder_[i]);
  UpdateTask();
}

template <void (BatchBehaviour::*kStep)()>
void BatchBehaviourManager::StepKind(std::size_t kind) {
  // Looked up afresh at each turn: a step may register a new kind, or leave the battle and reset everything.
  for (std::size_t i = 0; kind < kinds_.size() && i < kinds_[kind].table.size(); ++i) {
    BatchBehaviour* member = kinds_[kind].table[i].Get();
    if (member && member->registered_) (member->*kStep)();
  }
}

void BatchBehaviourManager::UpdateTask() {
  for (int kind = 0; kind < std::ssize(kinds_); ++kind) {
    if (std::exchange(kinds_[kind].hasLeavers, false)) DropLeavers(kind);
  }
  for (const Ref<BatchBehaviour>& added : addList_) {
    // Leavers are dropped first, so an object that goes from kind 0 to kind 1 is in no table by
    // now and can be listed. The same test lists an object queued twice only once.
    if (added && added->registered_ && added->listedIn_ == BatchBehaviour::kNoKind) List(*added);
  }
  addList_.clear();
}

void BatchBehaviourManager::DropLeavers(int kind) {
  std::erase_if(kinds_[kind].table, [kind](const Ref<BatchBehaviour>& listed) {
    BatchBehaviour* member = listed.Get();
    if (member && member->registered_ && member->batchIndex_ == kind) return false;
    if (member) member->listedIn_ = BatchBehaviour::kNoKind;
    return true;
  });
}

void BatchBehaviourManager::List(BatchBehaviour& behaviour) {
  Kind& kind = kinds_[behaviour.batchIndex_];
  // The mark outlasts an empty table, so a kind that empties and fills again is not stepped twice
  // in the late pass.
  if (!std::exchange(kind.hasBeenFilled, true)) lateOrder_.push_back(behaviour.batchIndex_);
  kind.table.push_back(&behaviour);
  behaviour.listedIn_ = behaviour.batchIndex_;
}

}  // namespace drevomil
