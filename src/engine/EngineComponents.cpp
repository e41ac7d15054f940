#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace drevomil {

void RegisterEngineComponents(ComponentRegistry& registry) { RegisterPhysicsComponents(registry); }

}  // namespace drevomil
