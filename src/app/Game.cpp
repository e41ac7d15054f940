/*
 * Turns the command line into a running game and an exit code. Main parses the arguments and
 * either ends early or hands the options to RunGame, which builds the engine, checks the scene
 * name and opens the preferences before it wires services, opens the window and loads the scene.
 * Failures caught on the way become a line on stderr and a code.
 */
#include "app/Game.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "app/Wiring.h"
#include "engine/Engine.h"
#include "engine/assets/ContentError.h"
#include "engine/audio/Audio.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/window/Window.h"

namespace drevomil {
namespace {

constexpr const char* kTitle = "Drevomil";
constexpr int kBadStart = 1;
constexpr int kBadScene = 2;

int Refuse(int code, const std::string& why) {
  std::fprintf(stderr, "drevomil: %s\n", why.c_str());
  return code;
}

/// Stops drawing before the window's context goes.
struct DrawingScope {
  DrawingScope() { Graphics::Start(DrawMode::EveryFrame); }
  ~DrawingScope() { Graphics::Stop(); }
};

}  // namespace

std::string FirstScene() { return "Main"; }

int RunGame(const Options& options) {
  EngineOptions setup;
  setup.dataDir = options.dataDir;
  // Tests for presence, not value, so a given seed of 0 is still used.
  setup.seed = options.seed ? *options.seed : std::random_device()();
  if (options.size.x > 0) setup.screenSize = options.size;
  // Must come before the engine is made, because setup is moved into it.
  RegisterGameComponents(setup.components);
  Engine engine(std::move(setup));

  const std::string scene = options.scene.empty() ? FirstScene() : options.scene;
  if (!Scenes::Exists(scene)) return Refuse(kBadScene, "there is no scene " + scene);
  try {
    // Before the window, so that a second copy on the same data folder is turned away at once.
    OpenPreferences();
  } catch (const std::runtime_error& error) {
    return Refuse(kBadStart, error.what());
  }
  try {
    WireServices();
    Window window(options.size, kTitle);
    engine.SetScreenSize(window.DrawableSize());
    // Declared after the window, so it is destroyed first, also when an exception unwinds to the
    // handlers below.
    const DrawingScope drawing;
    // Without a sound device the game goes on silently.
    Audio::OpenDevice();
    StartShell();
    Scenes::LoadNow(scene);
    return window.Run(engine);
  } catch (const WindowError& error) {
    return Refuse(kBadStart, error.what());
  } catch (const ContentError& error) {
    return Refuse(kBadScene, error.what());
  }
}

int Main(int argc, const char* const* argv) {
  const auto parsed = ParseOptions(argc, argv, std::getenv("HOME"), std::getenv("XDG_DATA_HOME"));
  if (const auto* exit = std::get_if<EarlyExit>(&parsed)) {
    // Text with code 0 is an answer and goes to stdout; other codes go to stderr.
    if (exit->code == 0) {
      std::fputs(exit->text.c_str(), stdout);
      return EXIT_SUCCESS;
    }
    return Refuse(exit->code, exit->text);
  }
  return RunGame(std::get<Options>(parsed));
}

}  // namespace drevomil
