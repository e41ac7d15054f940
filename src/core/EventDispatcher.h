/// The event bus keyed by the event names in `Texts`.
///
///     EventDispatcher::AddEventListener(Texts::EventShowLoading, this, &GameMenu::ShowLoading);
///     EventDispatcher::AddEventListener(Texts::EventUpdateQuestsItem, this, [this](int id) { Show(id); });
///     EventDispatcher::TriggerEvent(Texts::EventOnPanelClose, Object(), true);
///
/// A component's listeners end with it, so it removes one only to stop listening earlier.
#pragma once

#include <string_view>

#include "core/events/EventBus.h"

namespace drevomil {

using EventDispatcher = EventBus<std::string_view, 3>;

}  // namespace drevomil
