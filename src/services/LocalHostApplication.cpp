/*
 * Stands between the game and its host: settings are answered from a map read once at
 * construction, while messages to the game pass through a queue. Post may fill that queue from
 * another thread, and a hook in the Input phase of the engine's frame empties it into the
 * receiver. The mailbox is shared, but the hook and the functions from Poster hold it weakly, so
 * they fall silent once this object is gone.
 */
#include "services/LocalHostApplication.h"

#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace drevomil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Message(std::string_view method, std::string_view params) {
  return json{{"method", method}, {"params", params}}.dump();
}

/// How the host passes a configured value on: texts as they are, booleans as "True" or "False".
std::string ValueText(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  // Numbers and nested values become compact JSON, so [1, 2] is passed on as "[1,2]". Invalid
  // UTF-8 is replaced, where the default handler would throw.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

LocalHostApplication::LocalHostApplication(std::string linkProgram, JsonLimits limits)
    : links_(std::move(linkProgram)) {
  ReadConfig(limits);
  Engine::Current().AddHook(FramePhase::Input, [mailbox = std::weak_ptr(mailbox_)] {
    if (const auto alive = mailbox.lock()) alive->Deliver();
  });
}

void LocalHostApplication::ReadConfig(JsonLimits limits) {
  const fs::path path = fs::path(Application::DataDir()) / kConfigFileName;
  std::error_code error;
  // Having no file is an ordinary case: nothing is logged and no update is announced.
  if (!fs::exists(path, error)) return;
  std::string refusal;
  std::optional<json> read;
  // The size is checked before reading, so a file over the limit is not loaded into memory.
  const auto size = fs::file_size(path, error);
  if (error) {
    refusal = error.message();
  } else if (size > limits.bytes) {
    refusal = fmt::format("{} bytes, more than {}", size, limits.bytes);
  } else {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    read = ParseBoundedJson(text.str(), refusal, limits);
    if (read && !read->is_object()) {
      refusal = "it is not an object of keys and values";
      // Emptied so that the check below refuses a valid array or number just as it does a failed
      // parse.
      read.reset();
    }
  }
  if (!read) {
    Log::Error("{}: ignored, since {}", path.string(), refusal);
    return;
  }
  for (const auto& [key, value] : read->items()) {
    // A null is left out, so CallStatic answers it with "", as it does an unknown key.
    if (!value.is_null()) config_.emplace(key, ValueText(value));
  }
  // This runs inside the constructor, before a receiver can be set, so the message waits in the
  // queue. An empty object is announced too.
  Post(Message(HostCalls::kUpdateConfig, ""));
}

void LocalHostApplication::CallActivity(std::string_view method, std::span<const HostArgument> arguments) {
  if (method == HostCalls::kRequestAdvertisingId) {
    // The answer travels as a queued message, so it reaches the receiver in a later Deliver and
    // not during this call.
    return Post(Message(HostCalls::kAdvertisingIdAnswer, kNoAdvertisingId));
  }
  if (method == HostCalls::kLogEvent || method == HostCalls::kSetCustomHeader) {
    std::string listed;
    for (const HostArgument& argument : arguments) {
      std::visit([&](const auto& value) { listed += fmt::format(" {}", value); }, argument);
    }
    return Log::Info("host: {}{}", method, listed);
  }
  Log::Warning("host: the activity has no method {}", method);
}

std::string LocalHostApplication::CallStatic(std::string_view method, std::string_view argument) {
  if (method != HostCalls::kGetConfigValue) {
    Log::Warning("host: the application has no method {}", method);
    return "";
  }
  const auto found = config_.find(argument);
  return found == config_.end() ? "" : found->second;
}

void LocalHostApplication::SetMessageReceiver(std::function<void(const std::string&)> receiver) {
  const std::scoped_lock lock(mailbox_->mutex);
  mailbox_->receiver = std::move(receiver);
}

std::string LocalHostApplication::DeviceModel() const {
  utsname system{};
  if (uname(&system) != 0) return "desktop";
  return fmt::format("{} {}", system.sysname, system.machine);
}

void LocalHostApplication::Post(std::string message) { mailbox_->Post(std::move(message)); }

std::function<void(std::string)> LocalHostApplication::Poster() const {
  return [mailbox = std::weak_ptr(mailbox_)](std::string message) {
    if (const auto alive = mailbox.lock()) alive->Post(std::move(message));
  };
}

std::function<bool()> LocalHostApplication::Reachability() const {
  // Shares ownership of the flag, so the function goes on answering with the last value set after
  // this object is gone.
  return [online = online_] { return online->load(); };
}

void LocalHostApplication::Mailbox::Post(std::string message) {
  const std::scoped_lock lock(mutex);
  messages.push_back(std::move(message));
}

void LocalHostApplication::Mailbox::Deliver() {
  std::deque<std::string> due;
  std::function<void(const std::string&)> deliver;
  {
    const std::scoped_lock lock(mutex);
    // Messages stay queued while no one listens, and go out in order once a receiver is set.
    if (!receiver) return;
    // Taking the queue and copying the receiver under the lock lets the calls below run without
    // it. A receiver may then post or replace itself without a deadlock; what it posts waits for
    // the next Deliver.
    due = std::exchange(messages, {});
    deliver = receiver;
  }
  for (const std::string& message : due) Log::Guard("host message", [&] { deliver(message); });
}

}  // namespace drevomil
