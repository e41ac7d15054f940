/*
 * Drives a real Window with synthetic SDL events and checks what the engine sees of them. Push and
 * PushWindowEvent put events in SDL's queue, and Frame lets the window handle them in one engine
 * frame. The results then show in the static Input state, in the notes of a Listener component, or
 * in the engine's quit request. Events must be queued before the frame that is to handle them.
 */
#include "engine/window/Window.h"

#include <SDL2/SDL.h>

#include "engine/scene/Component.h"
#include "engine/window/Input.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

/// Notes what the window tells the components.
class Listener : public Component {
 public:
  std::vector<std::string> heard;

 protected:
  void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

// Width and height differ, so mixing up the axes would show in the expected positions.
constexpr Vector2Int kSize{200, 300};

class WindowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // SDL reads this hint when its video starts, so it has to be set before the window is made.
    // The offscreen driver needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    window = std::make_unique<Window>(kSize, "test");
    listener = Make<Listener>();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the window is gone before the base fixture is torn down.
    window.reset();
    EngineTest::TearDown();
  }

  void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    // SDL copies the event into its queue, so the address of a local is enough.
    SDL_PushEvent(&event);
  }
  void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    Push(event);
  }
  void Frame() { window->RunFrame(*engine, kFrameSeconds); }

  std::unique_ptr<Window> window;
  Ref<Listener> listener;
};

TEST_F(WindowTest, TheMouseIsOneFingerWithScreenPointsFromTheBottomLeft) {
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  // The last two values are x and y, counted from the top left. In a window 300 high, y = 50
  // becomes 250 from the bottom.
  press.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 20, 50};
  Push(press);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Touches()[0].finger, Input::kMouseFinger);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(Input::Touches()[0].position, Vector2(20, kSize.y - 50));

  SDL_Event release = press;
  // SDL_Event is a union whose members all begin with the type, so both names reach the same
  // field.
  release.type = release.button.type = SDL_MOUSEBUTTONUP;
  release.button.state = SDL_RELEASED;
  Push(release);
  Frame();
  // A finger that was lifted is still listed in the frame of its release, with the phase Ended.
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
}

TEST_F(WindowTest, ReadsTouchesAndKeys) {
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 3;
  // SDL gives finger positions as fractions of the window from the top left: 0.5 * 200 = 100
  // across and (1 - 0.25) * 300 = 225 up.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Push(finger);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_W;
  Push(key);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Touches()[0].finger, 3);
  EXPECT_EQ(Input::Touches()[0].position, Vector2(100, 225));
  EXPECT_TRUE(Input::IsHeld(Key::W));
}

TEST_F(WindowTest, FocusMinimisingAndClosingReachTheEngine) {
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Frame();
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frame();
  // Each window event is passed on once, in the order it was queued, and none of them asks the
  // engine to quit.
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_FALSE(engine->QuitRequested());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Queued before Run, so that the loop meets the request and returns.
  Push(quit);
  EXPECT_EQ(window->Run(*engine), 0);
  EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(WindowTest, LosingFocusLetsGoOfTheFingers) {
  SDL_Event finger{};
  finger.type = finger.tfinger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 1;
  Push(finger);
  Frame();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  // No finger-up event was sent. The touch is still reported in this frame, as Canceled, so that
  // its users can drop it.
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace drevomil
