/// A component for tests of the scene: it writes each of its callbacks into the run's journal, as
/// "Label.Callback", and then runs what the test has asked for at that point with `Probe::When`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/PerRun.h"
#include "engine/assets/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "support/engine/EngineTest.h"

namespace drevomil {

/// An authorable record.
struct Span {
  static void Describe(Schema& schema) { schema.Field("low", &Span::low).Field("high", &Span::high); }

  float low = 0;
  float high = 0;
};

class Probe : public Component {
 public:
  using Action = std::function<void(Probe&)>;

  static void Describe(Schema& schema) {
    schema.Field("label", &Probe::label)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("tint", &Probe::tint)
        .Field("ease", &Probe::ease)
        .Field("curve", &Probe::curve)
        .Field("offset", &Probe::offset)
        .Field("steps", &Probe::steps)
        .Field("span", &Probe::span)
        .Field("other", &Probe::other)
        .Field("peer", &Probe::peer)
        .Field("spawn", &Probe::spawn)
        .Field("onSignal", &Probe::onSignal)
        .Field("onPoke", &Probe::onPoke)
        .Operation("Ping", &Probe::Ping)
        .Operation("Signal", &Probe::Signal);
  }

  /// `when` is "Label.Callback"; "*" for the label means every probe.
  static void When(const std::string& when, Action action) { state->actions[when] = std::move(action); }
  /// The journal's lines since the last call.
  static std::vector<std::string> Take() { return std::exchange(state->journal, {}); }
  /// Only the lines of that callback, such as "Awake"; the others stay.
  static std::vector<std::string> Take(const std::string& callback) {
    std::vector<std::string> taken;
    std::erase_if(state->journal, [&](const std::string& line) {
      const bool matches = line.ends_with("." + callback);
      if (matches) taken.push_back(line);
      return matches;
    });
    return taken;
  }
  static void Note(std::string line) { state->journal.push_back(std::move(line)); }

  std::string Label() const { return label.empty() ? Object().Name() : label; }

  void Ping() { Run("Ping"); }
  /// Asks to hear of movements, as "Label.OnMoved".
  void Watch() { WatchMovement(); }
  void Signal(int value) {
    signals.push_back(value);
    Run("Signal");
  }

  std::string label;
  int count = 0;
  float speed = 0;
  Color tint;
  Ease ease = Ease::Linear;
  Curve curve;
  Vector3 offset{0};
  std::vector<int> steps;
  Span span;
  Ref<SceneObject> other;
  Ref<Probe> peer;
  Prefab spawn;
  Event<int> onSignal;
  Event<> onPoke;
  std::vector<int> signals;

 protected:
  void Awake() override { Run("Awake"); }
  void OnEnable() override { Run("OnEnable"); }
  void Start() override { Run("Start"); }
  void Update() override { Run("Update"); }
  void LateUpdate() override { Run("LateUpdate"); }
  void FixedUpdate() override { Run("FixedUpdate"); }
  void OnDisable() override { Run("OnDisable"); }
  void OnDestroy() override { Run("OnDestroy"); }
  void OnApplicationFocus(bool focused) override { Run(focused ? "Focus" : "Blur"); }
  void OnApplicationPause(bool paused) override { Run(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Run("Quit"); }
  void OnMoved() override { Note(Label() + ".OnMoved"); }

 private:
  struct Shared {
    std::vector<std::string> journal;
    std::map<std::string, Action> actions;
  };
  static constexpr PerRun<Shared> state{};

  void Run(const std::string& callback) {
    Note(Label() + "." + callback);
    for (const std::string& key : {Label() + "." + callback, "*." + callback}) {
      const auto found = state->actions.find(key);
      if (found != state->actions.end() && found->second) found->second(*this);
    }
  }
};

/// An engine on which content may hold probes.
class ProbeTest : public EngineTest {
 protected:
  void Configure(EngineOptions& options) override { options.components.Add<Probe>(); }
};

}  // namespace drevomil
