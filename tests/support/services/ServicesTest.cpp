/*
 * Installs the local services for tests, and logs advert callbacks that may come from another
 * thread. Install must run before the accessors or StartAdverts are used, since it fills in the
 * service pointers and the advert ids. The log guards its lines and its thread flag with one
 * mutex.
 */
#include "support/services/ServicesTest.h"

namespace drevomil {

// The thread that builds the log counts as the main one.
AdvertCallbackLog::AdvertCallbackLog() : mainThread_(std::this_thread::get_id()) {}

void AdvertCallbackLog::Add(std::string line) {
  const std::scoped_lock lock(mutex_);
  lines_.push_back(std::move(line));
  // Once true it stays true; Take empties the lines but leaves it.
  onMainThread_ = onMainThread_ || std::this_thread::get_id() == mainThread_;
}

void AdvertCallbackLog::AddHostMessage(std::string line) {
  const std::scoped_lock lock(mutex_);
  lines_.push_back("host " + std::move(line));
}

std::vector<std::string> AdvertCallbackLog::Take() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(lines_, {});
}

bool AdvertCallbackLog::CalledOnMainThread() const {
  const std::scoped_lock lock(mutex_);
  return onMainThread_;
}

StandInSettings StandIns::TestSettings() {
  StandInSettings settings = StandInSettings::Load();
  settings.adverts.loadSeconds = kLoadSeconds;
  settings.adverts.videoSeconds = kVideoSeconds;
  settings.adverts.lockstep = true;
  settings.linkProgram = "true";
  return settings;
}

void StandIns::Install() {
  StandInSettings settings = TestSettings();
  // The fixture's own switch overrides the lockstep that TestSettings turns on.
  settings.adverts.lockstep = lockstep;
  InstallLocalServices(settings);
  ids = settings.advertIds;
  // Fetched again at each install. A cast to a reference throws if the service is of another type,
  // where a pointer cast would give null.
  adverts_ = &dynamic_cast<LocalAdverts&>(*Adverts);
  host_ = &dynamic_cast<LocalHostApplication&>(*HostApplication);
  notifications_ = &dynamic_cast<LocalNotifications&>(*Notifications);
  antiAddiction_ = &dynamic_cast<LocalAntiAddiction&>(*AntiAddiction);
  EventAnalytics.Connect(analytics);
  AccountAnalytics.Connect(analytics);
  Haptics.Connect(haptics);
}

void ServicesTest::StartAdverts() {
  struct Started : AdvertsStartListener {
    std::atomic<bool> done = false;
    void initSuccess() override { done = true; }
    void initFail(const std::string& message) override {
      // Leaves `done` false, so the wait below fails as well.
      ADD_FAILURE() << "The adverts did not start: " << message;
    }
  };
  const auto listener = std::make_shared<Started>();
  adverts().Start(ids.appId, ids.appKey, listener);
  // In lockstep the flag is written before the frame that wrote it ends.
  ASSERT_TRUE(AdvanceUntil([&] { return listener->done.load(); }, 5));
}

}  // namespace drevomil
