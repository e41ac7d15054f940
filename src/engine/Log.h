/// The log. Any thread may write to it.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace drevomil::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Calls `action`. An exception out of it is logged as an error in `where`, and gives false.
template <class Action>
bool Guard(std::string_view where, Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Error("{}: {}", where, error.what());
    return false;
  } catch (...) {
    Error("{}: an exception of an unknown kind", where);
    return false;
  }
}

/// Sends the lines to `sink`, one call at a time, in place of the terminal. An empty one undoes that.
using Sink = std::function<void(Level, std::string_view)>;
void Redirect(Sink sink);

}  // namespace drevomil::Log
