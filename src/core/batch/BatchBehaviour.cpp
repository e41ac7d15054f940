/*
 * Hands registration and withdrawal to the shared manager, which sets the object's fields.
 */
#include "core/batch/BatchBehaviour.h"

#include "core/batch/BatchBehaviourManager.h"

namespace drevomil {

void BatchBehaviour::RegisterAs(const std::type_info& kind) {
  if (Ref<BatchBehaviourManager> manager = BatchBehaviourManager::Instance()) manager->Add(*this, kind);
}

void BatchBehaviour::UnRegister() {
  // Also keeps a withdrawal without a registration from creating the manager.
  if (!registered_) return;
  if (Ref<BatchBehaviourManager> manager = BatchBehaviourManager::Instance()) manager->Del(*this);
}

}  // namespace drevomil
