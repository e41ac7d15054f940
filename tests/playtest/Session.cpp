#include "playtest/Session.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "app/Game.h"
#include "app/Wiring.h"
#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/window/Input.h"
#include "services/Adverts.h"
#include "services/LocalAdverts.h"
#include "services/LocalServices.h"

namespace drevomil::playtest {
namespace {

/// What the game logs as errors when a player asks for an advert that has not loaded: the game's own
/// answer to a busy or empty advert service, not a fault.
constexpr std::string_view kMeantErrors[] = {"广告加载中", "全屏广告加载中", "请先加载广告"};

/// Every run begins at the same moment, so that the daily and idle clocks read the same for a seed.
LocalTime FirstMoment() {
  using namespace std::chrono_literals;
  return std::chrono::local_days(2025y / 3 / 10) + 12h;
}

StandInSettings LockstepSettings() {
  StandInSettings settings = StandInSettings::Load();
  settings.adverts.lockstep = true;
  // No link leaves the run.
  settings.linkProgram = "true";
  return settings;
}

}  // namespace

ErrorLog::ErrorLog() {
  Log::Redirect([this](Log::Level level, std::string_view text) {
    if (level != Log::Level::Error || IsMeant(text)) return;
    Add(std::string(text));
  });
}

ErrorLog::~ErrorLog() { Log::Redirect(nullptr); }

bool ErrorLog::IsMeant(std::string_view text) {
  return std::ranges::find(kMeantErrors, text) != std::end(kMeantErrors);
}

void ErrorLog::Add(std::string text) {
  fmt::print(stderr, "playtest: error: {}\n", text);
  const std::scoped_lock lock(mutex_);
  errors_.push_back(std::move(text));
}

std::vector<std::string> ErrorLog::Errors() const {
  const std::scoped_lock lock(mutex_);
  return errors_;
}

Session::Session(std::string dataDir, std::uint64_t seed, Vector2Int size, bool pictures)
    : dataDir_(std::move(dataDir)), seed_(seed), size_(size), pictures_(pictures) {
  Launch();
}

Session::~Session() { Quit(); }

void Session::Launch() {
  EngineOptions setup;
  setup.dataDir = dataDir_;
  setup.seed = seed_;
  setup.screenSize = size_;
  RegisterGameComponents(setup.components);
  engine_ = std::make_unique<Engine>(std::move(setup));
  Calendar::Set(FirstMoment() + std::chrono::milliseconds(static_cast<long long>(Seconds() * 1000)));
  OpenPreferences();
  WireServices(LockstepSettings());
  if (pictures_) Graphics::StartOffscreen(DrawMode::OnRequest);
  StartShell();
  Scenes::LoadNow(FirstScene());
}

void Session::Quit() {
  if (!engine_) return;
  if (Graphics::IsRunning()) Graphics::Stop();
  engine_.reset();
}

void Session::Relaunch() {
  Quit();
  Launch();
}

void Session::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine_->Step(kFrameSeconds);
    ++frames_;
    // A player starts a game that has quit again.
    if (engine_->QuitRequested()) Relaunch();
  }
}

LocalAdverts& Session::Adverts() { return dynamic_cast<LocalAdverts&>(*drevomil::Adverts); }

Picture Session::Capture() { return Graphics::Capture(); }

void Session::SetFocus(bool focused) {
  if (!focused) Input::InjectReleaseAll();
  engine_->SetFocus(focused);
}

}  // namespace drevomil::playtest
