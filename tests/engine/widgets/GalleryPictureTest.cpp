#include <fmt/format.h>

#include <cstdlib>

#include "engine/assets/Prefab.h"
#include "support/engine/GraphicsTest.h"

namespace drevomil {
namespace {

/// The shared look drawn whole. Given a folder in DREVOMIL_SHOTS, it also leaves the pictures there to be
/// looked at.
class GalleryPictureTest : public GraphicsTest {
 protected:
  struct Shot {
    Picture picture;
    FrameStats stats;
  };

  Shot Take(Vector2Int screen, const char* name) {
    engine->SetScreenSize(screen);
    Step();
    Shot shot{Capture(), Graphics::LastStats()};
    if (const char* folder = std::getenv("DREVOMIL_SHOTS")) {
      shot.picture.SavePng(fmt::format("{}/{}-{}x{}.png", folder, name, screen.x, screen.y));
    }
    return shot;
  }
};

TEST_F(GalleryPictureTest, TheGalleryAndAModalOverItTakeFewDrawCallsOnEveryScreen) {
  Instantiate(Prefab::Load("UI/Gallery"));
  const Vector2Int screens[] = {{540, 960}, {540, 1170}, {960, 540}};
  std::vector<Shot> bare;
  for (const Vector2Int& screen : screens) {
    bare.push_back(Take(screen, "gallery"));
    // Frames and icons from the atlas, glyphs, the grey of the locked medallion and the clipped cards.
    EXPECT_LE(bare.back().stats.overlayDrawCalls, 8) << screen.x << "x" << screen.y;
  }
  Build(R"({"components": {"Canvas": {"sortOrder": 1}}, "children": [
    {"name": "Shop", "template": "UI/Common/Modal", "overrides": {
      "Frame/Plaque/Title": {"components": {"Text": {"text": "坊市"}}},
      "Frame/Body": {"children": [
        {"name": "Note", "template": "UI/Common/Label",
         "components": {"Widget": {"anchor": "TopEdge", "size": [0, 300]},
                        "Text": {"text": "灵石三百，换<color=#c8402e>玄铁剑</color>一柄。剑成之日，<size=56>万里</size>风雷。"}}},
        {"name": "Buy", "template": "UI/Common/Button", "components": {"Widget": {"anchor": "Bottom"}},
         "overrides": {"Label": {"components": {"Text": {"text": "购买"}}}}}]}}}]})");
  // Seen once it has opened.
  Advance(0.25f);
  for (std::size_t i = 0; i < std::size(screens); ++i) {
    const Shot modal = Take(screens[i], "modal");
    EXPECT_LE(modal.stats.overlayDrawCalls, bare[i].stats.overlayDrawCalls + 4);
    // The dimmer darkens the side that the frame leaves free.
    const Color before = bare[i].picture.At(10, screens[i].y / 2);
    const Color after = modal.picture.At(10, screens[i].y / 2);
    EXPECT_LT(after.r + after.g + after.b, 0.6f * (before.r + before.g + before.b));
  }
}

TEST_F(GalleryPictureTest, PicturesShownLargerOnceStaySharpWhenShownSmallAgain) {
  Instantiate(Prefab::Load("UI/Gallery"));
  const Picture fresh = Take({540, 960}, "fresh").picture;
  Take({1620, 2880}, "large");
  const Picture again = Take({540, 960}, "again").picture;
  ASSERT_EQ(fresh.bytes.size(), again.bytes.size());
  int differing = 0;
  for (std::size_t i = 0; i < fresh.bytes.size(); ++i)
    differing += std::abs(fresh.bytes[i] - again.bytes[i]) > 8;
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace drevomil
