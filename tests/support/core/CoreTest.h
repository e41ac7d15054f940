/// The fixture for tests on the core services: their components are known, their port is wired to values that
/// the test sets, and the main-thread queue runs.
#pragma once

#include "core/CorePort.h"
#include "support/engine/EngineTest.h"

namespace drevomil {

class FakeCorePort : public ICorePort {
 public:
  bool IsWorldSuspended() const override { return worldSuspended; }
  bool IsVoiceEnabled() const override { return voiceEnabled; }
  bool AreNamedSoundsEnabled() const override { return namedSoundsEnabled; }
  Ref<Component> DelayHost() override;
  int TargetFrameRate() const override { return targetFrameRate; }
  std::optional<Vector3> HeroPosition() const override { return heroPosition; }

  bool worldSuspended = false;
  bool voiceEnabled = true;
  bool namedSoundsEnabled = true;
  int targetFrameRate = 60;
  std::optional<Vector3> heroPosition;
  /// Made on first use, unless the test sets one.
  Ref<Component> delayHost;
};

/// A fixture that overrides `Configure` or `OnLaunch` calls these first.
class CoreTest : public EngineTest {
 protected:
  void Configure(EngineOptions& options) override;
  void OnLaunch() override;

  FakeCorePort corePort;
};

}  // namespace drevomil
