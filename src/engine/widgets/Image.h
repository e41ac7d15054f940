/// A sprite, or a plain colour, on a canvas.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace drevomil {

/// How a sprite meets a rectangle of another shape. A sprite with borders is always sliced.
enum class ImageFit { Stretch, Contain, Cover };
/// Where the shown part of a filled image begins; `Radial` goes clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

class Image : public Graphic {
 public:
  static void Describe(Schema& schema);

  const Asset<Sprite>& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
  void Paint(Painter& painter) override;

  Asset<Sprite> sprite;
  /// Shown in place of `sprite` while set.
  Asset<Sprite> overrideSprite;
  ImageFit fit = ImageFit::Stretch;
  FillFrom fillFrom = FillFrom::Left;
  /// The part that is shown, 0..1.
  float fillAmount = 1;
  /// Canvas units to a pixel of a sliced sprite's borders.
  float borderScale = 1;
};

}  // namespace drevomil
