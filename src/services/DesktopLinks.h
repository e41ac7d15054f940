/// Opening web and store links on the desktop.
#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

namespace drevomil {

/// Only http, https and market links, at most 2,048 bytes, with no spaces or control characters.
bool IsOpenableLink(std::string_view link);

/// Hands links to a program of the desktop (by default `xdg-open`), run directly with the link as its one
/// argument: no shell ever reads the link.
class DesktopLinks {
 public:
  explicit DesktopLinks(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~DesktopLinks();
  DesktopLinks(const DesktopLinks&) = delete;
  DesktopLinks& operator=(const DesktopLinks&) = delete;

  /// False, and logged, when the link is refused or the program cannot be run.
  bool Open(std::string_view link);
  /// Waits until every program that was started has ended.
  void Wait();

 private:
  void Reap(int options);

  std::string program_;
  std::vector<pid_t> children_;
};

}  // namespace drevomil
