/*
 * Starts a desktop program for a web or store link and keeps the process ids of what it started.
 * Open first collects the children that have ended, then checks the link, spawns the program and
 * adds its id to `children_`. Wait and the destructor share Reap, which blocks or merely polls
 * depending on the waitpid options it is given.
 */
#include "services/DesktopLinks.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/Log.h"

extern char** environ;

namespace drevomil {
namespace {

constexpr std::size_t kLongestLink = 2048;
constexpr std::string_view kSchemes[] = {"http://", "https://", "market://"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::ranges::equal(text.substr(0, prefix.size()), prefix,
                            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

bool IsOpenableLink(std::string_view link) {
  if (link.size() > kLongestLink) return false;
  const bool printable = std::ranges::all_of(link, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > ' ' && byte != 0x7f;
  });
  if (!printable) return false;
  return std::ranges::any_of(kSchemes, [&](std::string_view scheme) {
    return StartsWithIgnoringCase(link, scheme) && link.size() > scheme.size();
  });
}

DesktopLinks::~DesktopLinks() { Reap(WNOHANG); }

bool DesktopLinks::Open(std::string_view link) {
  Reap(WNOHANG);
  if (!IsOpenableLink(link)) {
    Log::Warning("links: refused to open a link of {} bytes that is not a plain web or store link",
                 link.size());
    return false;
  }
  std::string argument(link);
  char* arguments[] = {program_.data(), argument.data(), nullptr};
  // The browser that this may start keeps nothing of the game's open: its files, its locks.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = posix_spawnp(&child, program_.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) {
    Log::Warning("links: cannot run {}: {}", program_, std::strerror(error));
    return false;
  }
  children_.push_back(child);
  return true;
}

void DesktopLinks::Wait() { Reap(0); }

void DesktopLinks::Reap(int options) {
  std::erase_if(children_, [options](pid_t child) {
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child runs, and its entry stays. A collected id
    // must go, as the system may give that number to a new process.
    return waitpid(child, &status, options) != 0;
  });
}

}  // namespace drevomil
