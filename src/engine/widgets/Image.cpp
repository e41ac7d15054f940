/*
 * Paints a sprite, or a plain colour without one, into the rectangle of a widget. `Image::Paint`
 * first fits the sprite, then picks one of three ways to draw: a fan for a partial radial fill,
 * nine quads for a sprite with borders, or a single quad. A `Placement` carries the drawn
 * rectangle and the matching part of the sprite together through these steps, so that cutting one
 * cuts the other.
 */
#include "engine/widgets/Image.h"

#include <numbers>

#include "engine/assets/Schema.h"
#include "engine/widgets/Painter.h"

namespace drevomil {
namespace {

/// A part of the widget and the part of the sprite, as points 0..1 of it, that is drawn there.
struct Placement {
  Rect rect;
  Rect points{Vector2(0), Vector2(1)};
};

// Contain shrinks the rectangle and keeps the whole sprite, while Cover keeps the rectangle and
// shrinks the part of the sprite. For a square sprite of 100 in a rectangle of 200 by 100, Contain
// scales by 1 and draws a centred square of 100. Cover scales by 2 and shows the sprite's full
// width, but only 0.25 to 0.75 of its height.
Placement Fit(const Rect& rect, Vector2 spriteSize, ImageFit fit) {
  Placement placement{rect};
  // A sprite without an area would make the divisions below meaningless, so it is stretched.
  if (fit == ImageFit::Stretch || spriteSize.x <= 0 || spriteSize.y <= 0) return placement;
  const Vector2 size = rect.Size();
  const float byWidth = size.x / spriteSize.x;
  const float byHeight = size.y / spriteSize.y;
  if (fit == ImageFit::Contain) {
    const Vector2 shown = spriteSize * std::min(byWidth, byHeight);
    placement.rect = {rect.Center() - shown * 0.5f, rect.Center() + shown * 0.5f};
  } else {
    // Cover: the sprite overhangs on one axis, and the overhang is cut off.
    const Vector2 covered = size / (spriteSize * std::max(byWidth, byHeight));
    placement.points = {Vector2(0.5f) - covered * 0.5f, Vector2(0.5f) + covered * 0.5f};
  }
  return placement;
}

/// Cuts a straight fill: both the rectangle and the sprite's part shrink toward where the fill begins.
Placement Cut(Placement placement, FillFrom from, float amount) {
  // With an amount of 0.25, a span of 0 to 200 becomes 0 to 50 from the low side, or 150 to 200
  // from the high side.
  auto cut = [amount](Rect& r, int axis, bool fromHigh) {
    const float length = (r.max[axis] - r.min[axis]) * amount;
    if (fromHigh) {
      r.min[axis] = r.max[axis] - length;
    } else {
      r.max[axis] = r.min[axis] + length;
    }
  };
  const int axis = from == FillFrom::Left || from == FillFrom::Right ? 0 : 1;
  const bool fromHigh = from == FillFrom::Right || from == FillFrom::Top;
  cut(placement.rect, axis, fromHigh);
  cut(placement.points, axis, fromHigh);
  return placement;
}

Vector2 PointOf(const Placement& placement, Vector2 position) {
  // The lower bound keeps a rectangle without width or height from dividing by zero.
  const Vector2 t = (position - placement.rect.min) / glm::max(placement.rect.Size(), Vector2(1e-6f));
  return placement.points.min + t * placement.points.Size();
}

/// Clockwise from the top, as a fan about the centre.
void PaintRadial(Painter& painter, const Placement& placement, const SpriteRegion* region, float amount,
                 const Color& color) {
  const Vector2 center = placement.rect.Center();
  const Vector2 half = placement.rect.Size() * 0.5f;
  const float end = amount * 2 * std::numbers::pi_v<float>;
  // Follows a ray from the centre to the side it meets first. Sine goes to x and cosine to y, so
  // angle 0 points up and growing angles turn clockwise. A ray almost parallel to a pair of sides
  // gets an infinite reach for them, which leaves the other pair to decide.
  auto edgeAt = [&](float angle) {
    const Vector2 direction(std::sin(angle), std::cos(angle));
    const float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : INFINITY,
                                 std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : INFINITY);
    return center + direction * reach;
  };
  // The angle from straight up to the upper right corner, 45 degrees for a square. The other
  // corners follow by symmetry.
  const float corner = std::atan2(half.x, half.y);
  const float pi = std::numbers::pi_v<float>;
  std::vector<Vector2> points{center, edgeAt(0)};
  // The corners must be visited in rising order, since the fan joins neighbouring points. Half a
  // fill ends at pi and passes two corners, so the points are the centre, the top, both right
  // corners and the bottom, which make three triangles.
  for (const float angle : {corner, pi - corner, pi + corner, 2 * pi - corner}) {
    if (angle < end) points.push_back(edgeAt(angle));
  }
  points.push_back(edgeAt(end));
  std::vector<Vector2> uvs;
  for (const Vector2& point : points) {
    const Vector2 spritePoint = PointOf(placement, point);
    uvs.push_back(region ? region->Uv(spritePoint) : spritePoint);
  }
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 1; i + 1 < points.size(); ++i) indices.insert(indices.end(), {0, i, i + 1});
  painter.Triangles(region ? region->texture : nullptr, points, uvs, indices, color);
}

/// Nine quads: corners as drawn, edges stretched one way, the middle both ways.
void PaintSliced(Painter& painter, const Rect& rect, const Sprite& sprite, const SpriteRegion& region,
                 float borderScale, const Color& color) {
  const Vector4 border = sprite.Border();
  const Vector2 size = rect.Size();
  Vector4 drawn = border * borderScale;
  // A rectangle smaller than its borders shrinks them alike.
  const float fitX = drawn.x + drawn.z > size.x ? size.x / (drawn.x + drawn.z) : 1;
  const float fitY = drawn.y + drawn.w > size.y ? size.y / (drawn.y + drawn.w) : 1;
  // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, so that the inner edges
  // meet and do not cross. Each axis has its own factor, so a bar that is only too short keeps its
  // full border height.
  drawn *= Vector4(fitX, fitY, fitX, fitY);
  const Vector2 spriteSize = glm::max(sprite.Size(), Vector2(1));
  const float xs[] = {rect.min.x, rect.min.x + drawn.x, rect.max.x - drawn.z, rect.max.x};
  const float ys[] = {rect.min.y, rect.min.y + drawn.y, rect.max.y - drawn.w, rect.max.y};
  // The sprite is divided by its own unscaled borders, because `borderScale` and the shrinking
  // change only the size at which they are drawn.
  const float us[] = {0, border.x / spriteSize.x, 1 - border.z / spriteSize.x, 1};
  const float vs[] = {0, border.y / spriteSize.y, 1 - border.w / spriteSize.y, 1};
  std::vector<Vector2> points;
  std::vector<Vector2> uvs;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      points.emplace_back(xs[column], ys[row]);
      uvs.push_back(region.Uv({us[column], vs[row]}));
    }
  }
  std::vector<std::uint32_t> indices;
  for (std::uint32_t row = 0; row < 3; ++row) {
    for (std::uint32_t column = 0; column < 3; ++column) {
      // Points lie in rows of four, so adding 4 gives the same column in the next row. Row 1,
      // column 2 starts at point 6 and gives the triangles 6, 10, 11 and 6, 11, 7.
      const std::uint32_t corner = row * 4 + column;
      indices.insert(indices.end(), {corner, corner + 4, corner + 5, corner, corner + 5, corner + 1});
    }
  }
  painter.Triangles(region.texture, points, uvs, indices, color);
}

}  // namespace

void Graphic::Describe(Schema& schema) {
  schema.Field("color", &Graphic::color)
      .Field("material", &Graphic::material)
      .Field("blocksPointer", &Graphic::blocksPointer);
}

void Image::Describe(Schema& schema) {
  Graphic::Describe(schema);
  schema.Field("sprite", &Image::sprite)
      .Field("fit", &Image::fit)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillFrom", &Image::fillFrom)
      .Field("borderScale", &Image::borderScale);
}

void Image::Paint(Painter& painter) {
  const float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  const Rect rect = GetWidget().LocalRect();
  const Asset<Sprite>& shown = ShownSprite();
  // Without a sprite the rectangle's own size stands in, so the fit changes nothing.
  const Vector2 spriteSize = shown ? shown->Size() : rect.Size();
  const Placement placement = Fit(rect, spriteSize, fit);
  const Vector4 border = shown ? shown->Border() : Vector4(0);
  const bool sliced = border != Vector4(0);

  const SpriteRegion* region = nullptr;
  if (shown) {
    // How much larger than its own size the sprite is drawn, which goes into the choice of region.
    // A sprite of 100 by 100 covering 200 by 100 shows 100 by 50 of itself, so the stretch is 200
    // / 100 = 2. Sliced corners are drawn at `borderScale`, whatever the rectangle's size. The 1
    // keeps the divisor above zero.
    const float stretch = sliced ? borderScale
                                 : std::max(placement.rect.Size().x, placement.rect.Size().y) /
                                       std::max({placement.points.Size().x * spriteSize.x,
                                                 placement.points.Size().y * spriteSize.y, 1.f});
    region = &shown->Region(SpriteUse::Overlay, painter.PixelScale() * stretch);
  }
  // A full radial fill goes to the branches below, which then skip `Cut`. That matters because
  // `Cut` knows only straight directions and would treat Radial as a fill from the bottom.
  if (fillFrom == FillFrom::Radial && amount < 1) {
    PaintRadial(painter, placement, region, amount, color);
  } else if (sliced) {
    // A sliced bar fills by growing, so that its ends stay round.
    const Rect shownRect = amount < 1 ? Cut(placement, fillFrom, amount).rect : rect;
    // Both pointers are set here, since a border other than zero can only come from a shown
    // sprite.
    PaintSliced(painter, shownRect, *shown, *region, borderScale, color);
  } else {
    const Placement cut = amount < 1 ? Cut(placement, fillFrom, amount) : placement;
    const Rect uv = region ? Rect{region->Uv(cut.points.min), region->Uv(cut.points.max)} : cut.points;
    painter.Quad(region ? region->texture : nullptr, cut.rect, uv, color);
  }
}

}  // namespace drevomil
