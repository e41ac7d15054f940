#include "engine/widgets/Text.h"

#include "engine/assets/Schema.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/text/GlyphAtlas.h"

namespace drevomil {
namespace {

/// The outline is rasterised in quarters of a pixel.
constexpr float kOutlineSteps = 4;

}  // namespace

void Text::Describe(Schema& schema) {
  Graphic::Describe(schema);
  schema.Field("text", &Text::text_)
      .Field("fontSize", &Text::fontSize)
      .Field("minFontSize", &Text::minFontSize)
      .Field("align", &Text::align)
      .Field("bold", &Text::bold)
      .Field("wrap", &Text::wrap)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("fit", &Text::fit)
      .Field("outline", &Text::outline)
      .Field("outlineColor", &Text::outlineColor)
      .Field("shadow", &Text::shadow)
      .Field("shadowColor", &Text::shadowColor);
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  parsed_ = false;
}

TextFormat Text::Format() {
  return {.room = GetWidget().Size(),
          .fontSize = fontSize,
          .minFontSize = minFontSize,
          .lineSpacing = lineSpacing,
          .alignX = AnchorPoint(align).x,
          .bold = bold,
          .wrap = wrap};
}

const TextLayout& Text::Layout() {
  if (!parsed_) {
    characters_ = ParseRichText(DisplayText(text_));
    parsed_ = true;
    laidOut_ = false;
  }
  const TextFormat format = Format();
  if (!laidOut_ || format != format_) {
    layout_ = LayOutText(characters_, format);
    format_ = format;
    laidOut_ = true;
  }
  return layout_;
}

Vector2 Text::Origin() {
  const Rect rect = GetWidget().LocalRect();
  const Vector2 size = Layout().size;
  const Vector2 point = AnchorPoint(align);
  return {rect.min.x + (rect.Size().x - size.x) * point.x,
          rect.max.y - (rect.Size().y - size.y) * (1 - point.y)};
}

std::vector<Rect> Text::CharacterRects() {
  const Vector2 origin = Origin();
  std::vector<Rect> rects;
  for (const PlacedGlyph& glyph : Layout().glyphs)
    rects.push_back({glyph.box.min + origin, glyph.box.max + origin});
  return rects;
}

bool Text::Overflows() { return !Layout().FitsIn(GetWidget().Size()); }

void Text::FitWidget() {
  if (fit == ContentFit::None) return;
  Widget& widget = GetWidget();
  Layout();
  Vector2 size = widget.Size();
  if (fit == ContentFit::Width || fit == ContentFit::Both) {
    TextFormat unbroken = Format();
    unbroken.wrap = false;
    unbroken.minFontSize = 0;
    size.x = LayOutText(characters_, unbroken).size.x;
  }
  if (fit == ContentFit::Height || fit == ContentFit::Both) {
    TextFormat format = Format();
    format.room.x = size.x;
    format.minFontSize = 0;
    size.y = LayOutText(characters_, format).size.y;
  }
  if (size != widget.Size()) widget.SetSize(size);
}

void Text::Paint(Painter& painter) {
  const TextLayout& layout = Layout();
  if (layout.glyphs.empty()) return;
  const Vector2 origin = Origin();
  const float pixels = painter.PixelScale();
  const int outlineQuarters = RoundToInt(outline * pixels * kOutlineSteps);

  auto pass = [&](Vector2 offset, int quarters, const std::optional<Color>& only) {
    for (const PlacedGlyph& glyph : layout.glyphs) {
      const StyledCharacter& character = glyph.character;
      const int pixelSize = RoundToInt(character.size * pixels);
      if (pixelSize < 1) continue;
      const AtlasGlyph& shape = GlyphAtlas::Get({character.code, pixelSize, quarters, character.bold});
      if (!shape.texture) continue;
      // On whole pixels, so that the strokes stay sharp.
      const Vector2 pen = glm::round(painter.ToScreen(origin + glyph.pen + offset));
      const Vector2 topLeft = pen + Vector2(shape.bearing);
      const Rect screen{{topLeft.x, topLeft.y - static_cast<float>(shape.size.y)},
                        {topLeft.x + static_cast<float>(shape.size.x), topLeft.y}};
      const Rect uv{{shape.uv.min.x, shape.uv.max.y}, {shape.uv.max.x, shape.uv.min.y}};
      Color tint = only ? *only : character.color.value_or(color);
      tint.a *= only ? color.a : character.color ? color.a : 1;
      painter.ScreenQuad(shape.texture, screen, uv, tint);
    }
  };
  if (shadow != Vector2(0) && shadowColor.a > 0) pass(shadow, outlineQuarters, shadowColor);
  if (outlineQuarters > 0) pass(Vector2(0), outlineQuarters, outlineColor);
  pass(Vector2(0), 0, std::nullopt);
}

}  // namespace drevomil
