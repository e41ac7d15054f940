/// The host application of the desktop game. Remote configuration is what `remote-config.json` in the data
/// folder says, links go to the desktop, and the advertising identifier is the one that means none.
#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "services/BoundedJson.h"
#include "services/DesktopLinks.h"
#include "services/HostApplication.h"

namespace drevomil {

class LocalHostApplication : public IHostApplication {
 public:
  static constexpr std::string_view kConfigFileName = "remote-config.json";
  /// What a device without an advertising identifier answers.
  static constexpr std::string_view kNoAdvertisingId = "00000000-0000-0000-0000-000000000000";

  /// Reads the configuration file: a JSON object whose values are texts, numbers, booleans or JSON to be
  /// passed on as text. When there is one, and it is sound, the game hears "updateConfig" once its
  /// receiver is there. A file that is malformed, too large or too deeply nested is logged, and the
  /// configuration stays empty. `linkProgram` is what links are handed to.
  explicit LocalHostApplication(std::string linkProgram = "xdg-open", JsonLimits limits = {});

  void CallActivity(std::string_view method, std::span<const HostArgument> arguments) override;
  std::string CallStatic(std::string_view method, std::string_view argument) override;
  bool OpenLink(std::string_view link) override { return links_.Open(link); }
  void SetMessageReceiver(std::function<void(const std::string&)> receiver) override;
  bool IsInternetReachable() const override { return *online_; }
  std::string DeviceModel() const override;

  /// From any thread: a message from the host to the game.
  void Post(std::string message);
  /// From any thread.
  void SetInternetReachable(bool online) { *online_ = online; }
  /// For a service beside this one: `Post` and `IsInternetReachable`, safe to keep after this has gone.
  std::function<void(std::string)> Poster() const;
  std::function<bool()> Reachability() const;
  const std::map<std::string, std::string, std::less<>>& Config() const { return config_; }
  /// Waits for the programs that links were handed to.
  void WaitForLinks() { links_.Wait(); }

 private:
  struct Mailbox {
    std::mutex mutex;
    std::deque<std::string> messages;
    std::function<void(const std::string&)> receiver;

    void Post(std::string message);
    void Deliver();
  };

  void ReadConfig(JsonLimits limits);

  std::map<std::string, std::string, std::less<>> config_;
  DesktopLinks links_;
  std::shared_ptr<std::atomic<bool>> online_ = std::make_shared<std::atomic<bool>>(true);
  std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
};

}  // namespace drevomil
