#include "engine/physics/ContactListener.h"

#include "engine/physics/Simulation.h"

namespace drevomil {

// Contacts are only looked for while someone may hear of them.
ContactListener::ContactListener() { *simulation; }

}  // namespace drevomil
