/// The fixture under all tests: a real engine without a window, on a stepped clock and a fixed seed, with
/// the shipped content and a data folder of its own. Each launch begins at noon on 10 March 2025.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Component.h"

namespace drevomil {

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }
  /// Makes the folders on the way.
  void Write(std::string_view name, std::string_view text) const;
  void Remove(std::string_view name) const;

 private:
  std::string path_;
};

/// A logged error fails the test, unless the test takes it with `TakeErrors` or `ExpectError`.
/// A fixture that overrides `SetUp` or `TearDown` calls these.
class EngineTest : public testing::Test {
 public:
  static constexpr float kFrameSeconds = 1 / 60.f;

 protected:
  void SetUp() override;
  void TearDown() override;
  /// Before each launch: the place to register components. The engine's own are known already.
  virtual void Configure(EngineOptions& /*options*/) {}
  /// After each launch: the place to wire ports and services.
  virtual void OnLaunch() {}

  /// Quits the engine and starts a new one on the same data folder.
  void Relaunch();
  void Launch();
  void Quit() { engine.reset(); }

  void Step(int frames = 1);
  /// Steps through that much real time.
  void Advance(float seconds);
  /// Steps until the condition holds; false when it does not within `seconds` of real time.
  [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, float seconds = 10);

  /// Adds a file to the content, or hides a shipped one: `WriteContent("Things/Door.json", ...)`.
  void WriteContent(std::string_view name, std::string_view text) const { content_.Write(name, text); }
  /// Takes back a file that `WriteContent` added.
  void RemoveContent(std::string_view name) const { content_.Remove(name); }
  /// An instance of a template written on the spot.
  Ref<SceneObject> Build(std::string_view json, Ref<SceneObject> parent = nullptr);
  /// A component on a new object.
  template <class T>
  static Ref<T> Make() {
    return SceneObject::Create("Object")->AddComponent<T>();
  }

  std::vector<std::string> TakeErrors();
  /// Takes the logged errors that contain the text; fails when there are none.
  void ExpectError(std::string_view text);
  /// Whether a line of any level has contained the text.
  bool WasLogged(std::string_view text);

  TemporaryFolder dataFolder;
  std::unique_ptr<Engine> engine;

 private:
  TemporaryFolder content_;
  std::mutex logMutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
  int builtCount_ = 0;
};

}  // namespace drevomil
