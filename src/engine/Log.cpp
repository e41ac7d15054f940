/*
 * Sends each line to the sink that Redirect has set or, without one, to a coloured logger on
 * stderr. One mutex covers both paths, so lines from several threads do not mix.
 */
#include "engine/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace drevomil::Log {
namespace {

std::mutex mutex;
Sink redirected;

// Built by the first line that needs it. Its sink is the single-threaded kind, so the caller must
// hold the mutex.
spdlog::logger& Terminal() {
  static spdlog::logger terminal = [] {
    spdlog::logger logger("drevomil", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger.set_pattern("%T %^%l%$: %v");
    return logger;
  }();
  return terminal;
}

}  // namespace

void Write(Level level, std::string_view text) {
  const std::scoped_lock lock(mutex);
  // The sink runs with the mutex held and must not log or redirect: std::mutex is not recursive.
  if (redirected) return redirected(level, text);
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  Terminal().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
}

void Redirect(Sink sink) {
  const std::scoped_lock lock(mutex);
  redirected = std::move(sink);
}

}  // namespace drevomil::Log
