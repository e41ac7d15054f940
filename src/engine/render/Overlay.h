/// The flat pass that is drawn over the world, in screen pixels from the bottom left.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Ref.h"

namespace drevomil {

class PropertyBlock;
class Renderer;
class SceneObject;
class Texture;
struct Material;

struct OverlayVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

/// Submissions in a row with equal paint make one draw call.
struct OverlayPaint {
  /// None is plain white. It and the material must last until the frame is drawn.
  const Texture* texture = nullptr;
  /// None draws the texture times the colour.
  const Material* material = nullptr;
  /// Copied; laid over the material's values.
  const PropertyBlock* values = nullptr;
  std::optional<Rect> clip;
};

namespace Overlay {

/// For the rest of the run, calls `painter` whenever a frame is built: never, while nothing is drawn. Only
/// painters may submit, and what they submit later covers what came before.
void AddPainter(std::function<void()> painter);

/// Three indices a triangle.
void SubmitTriangles(const OverlayPaint& paint, std::span<const OverlayVertex> vertices,
                     std::span<const std::uint32_t> indices);
/// Four vertices a quad, in order round it.
void SubmitQuads(const OverlayPaint& paint, std::span<const OverlayVertex> vertices);
/// Draws a renderer whose world units are screen pixels, seen along z. A disabled one is passed over.
/// `values`, if given, lie under the renderer's own, as its canvas's place on the screen does.
void SubmitRenderer(const Renderer& renderer, const std::optional<Rect>& clip = std::nullopt, float alpha = 1,
                    const PropertyBlock* values = nullptr);

/// For as long as `root` exists, the camera leaves the renderers under it to `SubmitRenderer`.
void AddRoot(Ref<SceneObject> root);

}  // namespace Overlay
}  // namespace drevomil
