/// What tells this installation from all others.
#pragma once

#include <string>

namespace drevomil {

/// 32 hexadecimal digits, drawn on first use and kept in the data folder, apart from the preferences so
/// that erasing those leaves it. Where the folder cannot be written it lasts for the run.
const std::string& DeviceId();

}  // namespace drevomil
