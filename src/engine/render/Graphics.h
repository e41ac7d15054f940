/// Drawing the run's frames with OpenGL ES 3.0. Until it is started nothing is drawn, and all else works.
#pragma once

#include "engine/render/Picture.h"

namespace drevomil {

struct FrameStats {
  int worldDrawCalls = 0;
  int overlayDrawCalls = 0;
  int visibleRenderers = 0;
  int triangles = 0;
};

enum class DrawMode {
  EveryFrame,
  OnRequest,  ///< Only `Draw` and `Capture` draw.
};

namespace Graphics {

/// Draws into the current context's window, at `Screen::Size()`; it needs no depth or stencil buffer. Once
/// in a run. The context must last until `Stop` or the end of the run.
void Start(DrawMode mode = DrawMode::EveryFrame);
/// The same without a window, in a context that ends with the drawing. Throws when there is none to be had.
void StartOffscreen(DrawMode mode = DrawMode::OnRequest);
void Stop();
bool IsRunning();
void SetMode(DrawMode mode);

/// Culls, sorts and batches the scene as it stands, without any GL call; needs no start.
FrameStats BuildFrame();
/// Builds a frame and draws it.
FrameStats Draw();
/// Waits until the device has done all that it was given.
void Finish();
/// Draws a frame and reads it back.
Picture Capture();
/// Of the last frame built.
FrameStats LastStats();

}  // namespace Graphics
}  // namespace drevomil
