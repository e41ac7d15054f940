/// Puts the tiers together: the components that content may name, and the services behind the ports.
#pragma once

#include "engine/Engine.h"
#include "services/LocalServices.h"

namespace drevomil {

/// Before a launch.
void RegisterGameComponents(ComponentRegistry& registry);
/// After each launch, before the first scene loads. The stand-ins behave as `settings` say.
void WireServices(const StandInSettings& settings = StandInSettings::Load());
/// After the wiring, before the first scene loads: the main-thread queue and the shell's loader, which
/// last the whole run.
void StartShell();

}  // namespace drevomil
