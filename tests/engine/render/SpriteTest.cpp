/*
 * Checks how an SVG becomes a sprite: the root gives size, pivot, border and scale, and Region
 * supplies a raster of the sharpness asked for, with the painted bounds and an outline around
 * them. Regions are measured as fractions of the picture from its bottom left, while SVG counts
 * from the top left, so heights turn over in the expected values. The last test covers starting
 * and stopping the graphics, which this engine fixture leaves stopped.
 */
#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/assets/ContentError.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

class SpriteTest : public EngineTest {};

// The braces take extra attributes for the root. The white rectangle fills the middle half across
// and the upper half of the picture.
constexpr std::string_view kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" {}><rect x="16" y="0" width="32" height="16" fill="#fff"/></svg>)";

TEST_F(SpriteTest, ReadsItsSizePivotAndBorderFromTheRoot) {
  WriteContent("Test/Plain.svg", fmt::format(kSquare, ""));
  WriteContent("Test/Units.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="64px" height='32'></svg>)");
  // A size with the px suffix and one in single quotes are both read as plain numbers.
  EXPECT_EQ(Resources::Load<Sprite>("Test/Units")->Size(), Vector2(64, 32));
  WriteContent("Test/Marked.svg",
               fmt::format(kSquare, R"(data-pivot="16 8" data-pixels-per-unit="32" data-border="1 2 3 4")"));
  const Asset<Sprite> plain = Resources::Load<Sprite>("Test/Plain");
  EXPECT_EQ(plain->Size(), Vector2(64, 32));
  EXPECT_EQ(plain->Pivot(), Vector2(0.5f, 0.5f));
  // 64 points make half a unit, so without a scale of its own a drawing has 128 points to a unit.
  EXPECT_EQ(plain->WorldSize(), Vector2(0.5f, 0.25f));
  const Asset<Sprite> marked = Resources::Load<Sprite>("Test/Marked");
  // The pivot 16 8 is given from the top left: 16 / 64 = 0.25 across and 1 - 8 / 32 = 0.75 up. At
  // 32 points a unit the size becomes 2 by 1.
  EXPECT_EQ(marked->Pivot(), Vector2(0.25f, 0.75f));
  EXPECT_EQ(marked->WorldSize(), Vector2(2, 1));
  EXPECT_EQ(marked->Border(), Vector4(1, 2, 3, 4));
  // Standing figures stand on their feet.
  EXPECT_EQ(Resources::Load<Sprite>("Art/Figures/Hero")->Pivot(), Vector2(0.5f, 12 / 256.f));
}

TEST_F(SpriteTest, RefusesARootItCannotRead) {
  // In turn: no height, a width of zero, a pivot with one number instead of two, a border with two
  // instead of four, a scale that is no number, and a root that is not svg.
  const std::string_view bad[] = {
      R"(<svg width="64"></svg>)",
      R"(<svg width="0" height="4"></svg>)",
      R"(<svg width="4" height="4" data-pivot="1"></svg>)",
      R"(<svg width="4" height="4" data-border="1 2"></svg>)",
      R"(<svg width="4" height="4" data-pixels-per-unit="many"></svg>)",
      "<html></html>",
  };
  for (std::string_view svg : bad) {
    // Files are read once, so each goes under a path of its own.
    const std::string path = fmt::format("Test/Bad{}", &svg - bad);
    WriteContent(path + ".svg", svg);
    EXPECT_THROW(Resources::Load<Sprite>(path), ContentError) << svg;
  }
}

TEST_F(SpriteTest, RasterisesSharperWhenDrawnLargerAndFindsWhatIsPainted) {
  WriteContent("Test/Plain.svg", fmt::format(kSquare, ""));
  const Asset<Sprite> sprite = Resources::Load<Sprite>("Test/Plain");
  const SpriteRegion small = sprite->Region(SpriteUse::World, 0.5f);
  EXPECT_NE(small.texture, nullptr);
  // The rectangle covers the middle half across and the top half.
  EXPECT_NEAR(small.painted.min.x, 0.25f, 0.02f);
  EXPECT_NEAR(small.painted.max.x, 0.75f, 0.02f);
  EXPECT_NEAR(small.painted.min.y, 0.5f, 0.04f);
  EXPECT_NEAR(small.painted.max.y, 1, 0.02f);
  // The rows of the outline run from the bottom of the painted part to its top, and for a
  // rectangle each row must reach both of its sides.
  EXPECT_NEAR(small.outline.front().y, small.painted.min.y, 1e-6f);
  EXPECT_NEAR(small.outline.back().y, small.painted.max.y, 1e-6f);
  for (const SpriteRegion::Row& row : small.outline) {
    EXPECT_LE(row.left, small.painted.min.x + 1e-6f);
    EXPECT_GE(row.right, small.painted.max.x - 1e-6f);
  }
  // The same raster serves up to its sharpness; beyond, a larger one is made, and what is drawn small
  // again is sampled from the small one.
  EXPECT_EQ(sprite->Region(SpriteUse::World, 0.45f).uvSpan, small.uvSpan);
  const SpriteRegion large = sprite->Region(SpriteUse::World, 2);
  // From a scale of 0.5 to one of 2 the raster grows fourfold in each direction, and so does its
  // share of the page.
  EXPECT_NEAR(large.uvSpan.x / small.uvSpan.x, 4, 1e-4f);
  EXPECT_EQ(sprite->Region(SpriteUse::World, 0.5f).uvOrigin, small.uvOrigin);
  // Repeating sprites have a texture of their own.
  const SpriteRegion tile = sprite->Region(SpriteUse::Repeating, 1);
  EXPECT_NE(tile.texture, large.texture);
  // At a scale of 1 the texture has exactly the size of the drawing, with no room around it that
  // would show between the repeats.
  EXPECT_EQ(tile.texture->Size(), Vector2Int(64, 32));
}

TEST_F(SpriteTest, ADrawingLargerThanAnAtlasPageIsRasterisedAsLargeAsFits) {
  WriteContent(
      "Test/Huge.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="4000" height="1000"><rect width="4000" height="1000" fill="#fff"/></svg>)");
  const Asset<Sprite> sprite = Resources::Load<Sprite>("Test/Huge");
  const SpriteRegion& region = sprite->Region(SpriteUse::World, 1);
  ASSERT_NE(region.texture, nullptr);
  // The span is a fraction of the page, so multiplying by the page size gives the raster in
  // texels. It must fit the page and still keep the drawing's ratio of 4 to 1.
  const Vector2 texels = region.uvSpan * Vector2(region.texture->Size());
  EXPECT_LE(texels.x, region.texture->Size().x);
  EXPECT_NEAR(texels.x / texels.y, 4, 0.01f);
  // The raster is already as large as fits, so asking for a scale of 8 gives back the very same
  // region instead of making another.
  EXPECT_EQ(&sprite->Region(SpriteUse::World, 8), &region);
}

TEST_F(SpriteTest, TheOutlineSlantsToHugASlantedShapeAndHoldsAllThatIsPainted) {
  WriteContent("Test/Diamond.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                                   R"(<polygon points="32,0 64,32 32,64 0,32" fill="#fff"/></svg>)");
  const SpriteRegion& region = Resources::Load<Sprite>("Test/Diamond")->Region(SpriteUse::World, 1);
  const auto& rows = region.outline;
  float area = 0;
  for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
    // Each band between two rows is a trapezoid: its height times the mean of its lower and upper
    // width. The diamond itself would come to 0.5, so the limit of 0.7 leaves some room for the
    // outline to stand off.
    area += (rows[r + 1].y - rows[r].y) *
            ((rows[r].right - rows[r].left) + (rows[r + 1].right - rows[r + 1].left)) / 2;
  }
  // The diamond fills half of its square; cuts square to each band would take nine tenths.
  EXPECT_LT(area, 0.7f);
  // The area alone would also pass for an outline that cuts into the shape, so the texels of the
  // diamond are tested one by one. Those within 2 points of its edge, by the sum of both
  // distances, are left out.
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Texels well inside the diamond, in points from the bottom left.
      if (std::abs(x + 0.5f - 32) + std::abs(y + 0.5f - 32) > 30) continue;
      const Vector2 point{(x + 0.5f) / 64, (y + 0.5f) / 64};
      std::size_t r = 0;
      while (r + 2 < rows.size() && point.y > rows[r + 1].y) ++r;
      // The search has stopped at the band that holds the point, or at the last one. The sides run
      // straight between two rows, so their place at this height is found by interpolation.
      const float t = (point.y - rows[r].y) / (rows[r + 1].y - rows[r].y);
      EXPECT_LE(Lerp(rows[r].left, rows[r + 1].left, t), point.x) << x << ", " << y;
      EXPECT_GE(Lerp(rows[r].right, rows[r + 1].right, t), point.x) << x << ", " << y;
    }
  }
}

class GraphicsLifecycleTest : public EngineTest {};

TEST_F(GraphicsLifecycleTest, BuildsWithoutStartingAndRefusesToDrawTwiceOrUnstarted) {
  EXPECT_FALSE(Graphics::IsRunning());
  // Counting and sorting a frame needs no running graphics, which lets other tests read its
  // statistics without a picture; Capture does need them.
  EXPECT_NO_THROW(Graphics::BuildFrame());
  EXPECT_THROW(Graphics::Capture(), std::logic_error);
  EXPECT_THROW(Graphics::Start(), std::runtime_error);
  // The Start that failed just before must leave nothing half begun, or this call would be refused
  // as a second start.
  Graphics::StartOffscreen();
  EXPECT_THROW(Graphics::StartOffscreen(), std::logic_error);
  EXPECT_EQ(Graphics::Capture().size, Screen::Size());
  Graphics::Stop();
  EXPECT_FALSE(Graphics::IsRunning());
  // A run may start again after it stopped.
  Graphics::StartOffscreen();
  EXPECT_TRUE(Graphics::IsRunning());
}

}  // namespace
}  // namespace drevomil
