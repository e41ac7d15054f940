/*
 * Turns what renderers draw into vertices, indices and draw calls of the frame. `Begin` sets the
 * paint, tint and effects, and `UseTexture` the texture; `Vertex` then stamps tint and effects on
 * each corner, and `Triangle` or `Quad` joins corners by index. A call is opened only when
 * something is indexed, and goes on with the last one if the paint is equal, so renderers drawn in
 * a row can share it.
 */
#include "engine/render/Brush.h"

#include "engine/render/Atlas.h"
#include "engine/scene/SceneObject.h"

namespace drevomil {

const SpriteRegion& Brush::Region(const Sprite& sprite, SpriteUse use, const Vector3& at,
                                  float height) const {
  const float screenPixels = view_.PixelsPerUnit(at) * height;
  // At 100 pixels a unit, a sprite 50 high drawn 2 units tall gets a scale of 200 / 50 = 4. The
  // floor of 1 guards against a height of 0.
  return sprite.Region(use, screenPixels / std::max(1.f, sprite.Size().y));
}

const SpriteRegion& Brush::White() { return Atlas::White(); }

std::pair<Vector3, Vector3> Brush::Basis(Facing facing, const SceneObject& object) const {
  const Quaternion rotation = object.Rotation();
  switch (facing) {
    case Facing::Object:
      return {rotation * kRight, rotation * kUp};
    case Facing::Ground:
      return {rotation * kRight, rotation * kForward};
    case Facing::Camera: {
      // Only the object's roll counts. At 90 degrees, right becomes the view's up, and up the
      // view's left.
      const float roll = EulerAngles(rotation).z * kDegToRad;
      const float c = std::cos(roll), s = std::sin(roll);
      return {view_.right * c + view_.up * s, view_.up * c - view_.right * s};
    }
    case Facing::Travel: {
      const Vector3 heading = rotation * kForward;
      // The heading flattened into the view plane. One that points straight along the view leaves
      // nothing, and the view's right stands in.
      Vector3 right = Normalized(heading - view_.forward * dot(heading, view_.forward));
      if (right == kZero) right = view_.right;
      return {right, cross(view_.forward, right)};
    }
  }
  return {kRight, kUp};
}

bool Brush::FacesViewer(const Vector3& a, const Vector3& b, const Vector3& c) const {
  // An orthographic view looks the same way everywhere, so the corner doesn't matter. Edge-on and
  // empty triangles give 0 and don't count as facing.
  const Vector3 toward = view_.orthographic ? -view_.forward : view_.position - a;
  // Clockwise as seen: the normal of the turn from b to c points at the eye.
  return dot(cross(b - a, c - a), toward) > 0;
}

void Brush::UseTexture(const Texture* texture) {
  if (paint_.texture == texture) return;
  paint_.texture = texture;
  // Adds no call by itself: switching away and back with nothing drawn between still continues the
  // last call.
  open_ = false;
}

void Brush::Open() {
  std::vector<DrawCall>& calls = frame_.calls;
  const auto first = static_cast<std::uint32_t>(frame_.indices.size());
  if (calls.empty() || !(calls.back().paint == paint_)) calls.push_back({paint_, first, 0});
  open_ = true;
}

std::uint32_t Brush::Vertex(const Vector3& position, Vector2 uv, const Color& color) {
  frame_.vertices.push_back({position, uv, color * tint_, effects_});
  // Indices count from the start of the frame, not of the call.
  return static_cast<std::uint32_t>(frame_.vertices.size() - 1);
}

void Brush::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  if (!open_) Open();
  frame_.indices.insert(frame_.indices.end(), {a, b, c});
  // `Count` works on the last call, so it has to come after `Open`.
  Count(3, {a, b, c});
}

void Brush::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  if (!open_) Open();
  frame_.indices.insert(frame_.indices.end(), {a, b, c, a, c, d});
  Count(6, {a, b, c, d});
}

void Brush::Count(std::uint32_t indices, std::initializer_list<std::uint32_t> corners) {
  DrawCall& call = frame_.calls.back();
  call.indexCount += indices;
  call.effects |= effectsUsed_;
  if (call.blendsColours) return;
  const Color& first = frame_.vertices[*corners.begin()].color;
  // Corners are compared within one shape only; two plain shapes of different colours leave this
  // false. Once set, it stays.
  for (const std::uint32_t corner : corners) call.blendsColours |= frame_.vertices[corner].color != first;
}

void Brush::Card(const Vector3& origin, const Vector3& right, const Vector3& up, const Rect& extent,
                 const SpriteRegion& region, const Color& color, bool flipX) {
  UseTexture(region.texture);
  // The transparent margin round a picture would cost as much to fill as what is painted.
  const Rect reached = region.Reached();
  if (reached.Size().x <= 0 || reached.Size().y <= 0) return;
  const auto corner = [&](float x, float y) {
    // Flipping mirrors the position and leaves the texture point. Over an extent of -1 to 1, a
    // painted part from 0 to 0.25 lands between 1 and 0.5, and the corners then run the other way
    // round.
    const float across = flipX ? 1 - x : x;
    const Vector3 position = origin + right * LerpUnclamped(extent.min.x, extent.max.x, across) +
                             up * LerpUnclamped(extent.min.y, extent.max.y, y);
    return Vertex(position, region.Uv({x, y}), color);
  };
  const std::uint32_t a = corner(reached.min.x, reached.min.y), b = corner(reached.min.x, reached.max.y);
  const std::uint32_t c = corner(reached.max.x, reached.max.y), d = corner(reached.max.x, reached.min.y);
  Quad(a, b, c, d);
}

void Brush::Begin(const Renderer& renderer, float alpha, const std::optional<Rect>& clip,
                  const PropertyBlock* under) {
  Paint paint{nullptr, renderer.material.get(), renderer.paintValues_, clip, overlay_};
  if (under) {
    for (const PropertyBlock::Entry& entry : under->Entries()) {
      // `Find` comes first so that a value from `under` only fills a name the renderer lacks.
      if (!paint.values.Find(entry.name)) paint.values.SetVector(entry.name, entry.value);
    }
  }
  // The texture carries over until `UseTexture` changes it, and must be taken before `paint_` is
  // replaced.
  paint.texture = paint_.texture;
  paint_ = std::move(paint);
  tint_ = renderer.color;
  tint_.a *= alpha;
  effects_ = {Clamp01(renderer.additive), Clamp01(renderer.flash_), Clamp01(renderer.dissolve_)};
  effectsUsed_ =
      static_cast<std::uint8_t>((effects_.x > 0 ? kAdditiveEffect : 0) | (effects_.y > 0 ? kFlashEffect : 0) |
                                (effects_.z > 0 ? kDissolveEffect : 0));
  open_ = false;
}

void Brush::Begin(const Paint& paint) {
  paint_ = paint;
  // The brush decides this, whatever the given paint says.
  paint_.overlay = overlay_;
  tint_ = kWhite;
  effects_ = kZero;
  effectsUsed_ = 0;
  open_ = false;
}

}  // namespace drevomil
