/// The graphics device: turns built frames into GL calls. Main thread only, with a current context.
#pragma once

#include "engine/render/Frame.h"
#include "engine/render/Picture.h"

namespace drevomil {

class Texture;

class Device {
 public:
  /// Draws into the current framebuffer, which is `frame.size` large.
  static void Draw(const Frame& frame);
  /// Of the current framebuffer.
  static Picture Read(Vector2Int size);
  /// Gives up every GL object, as its context is about to end.
  static void Forget();
  static void Release(const Texture& texture);
};

}  // namespace drevomil
