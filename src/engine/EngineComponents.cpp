#include "engine/Engine.h"

namespace drevomil {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace drevomil
