/*
 * Tests how a camera maps points between world, viewport and screen, the rays it casts back, the
 * shape of its view and the settings it refuses. Cameras are built from JSON on a screen of fixed
 * size, and many expected values follow from simple angles such as 90 degrees. Others come from
 * going there and back, which needs no outside numbers.
 */
#include "engine/render/Camera.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/ContentError.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

class CameraTest : public EngineTest {
 protected:
  // The width is half the height, and the expected widths below depend on that.
  void Configure(EngineOptions& options) override { options.screenSize = {400, 800}; }

  // The fields go between the Camera's braces; doubled braces are how fmt writes a single one. The
  // camera is moved and turned about two axes, so that swapped axes or a forgotten offset would
  // show.
  Ref<Camera> Looking(std::string_view fields) {
    return Build(fmt::format(R"({{"position": [1, 8, -6], "rotation": [50, 20, 0],
                                 "components": {{"Camera": {{{}}}}}}})",
                             fields))
        ->GetComponent<Camera>();
  }
};

MATCHER_P(NearVector, expected, "") { return Distance(arg, expected) < 1e-3f; }

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripInBothProjections) {
  for (std::string_view fields : {R"("fieldOfView": 40)", R"("orthographic": true, "orthographicSize": 6)"}) {
    const Ref<Camera> camera = Looking(fields);
    for (const Vector3& world : {Vector3(0, 0, 0), Vector3(3, 1, 4), Vector3(-2, 0.5f, 9)}) {
      // The depth travels in z; without it the way back could not tell how far along the ray the
      // point lies.
      const Vector3 screen = camera->WorldToScreenPoint(world);
      EXPECT_THAT(camera->ScreenToWorldPoint(screen), NearVector(world)) << fields;
      // A ray through that screen point passes through the world point.
      const Ray ray = camera->ScreenPointToRay(Vector2(screen));
      // The projection onto the ray gives the distance to its nearest point, which holds only
      // because the direction has length 1.
      const float along = dot(world - ray.origin, ray.direction);
      EXPECT_THAT(ray.PointAt(along), NearVector(world)) << fields;
      EXPECT_NEAR(Length(ray.direction), 1, 1e-5f);
    }
    Destroy(&camera->Object());
    Step();
  }
}

TEST_F(CameraTest, ViewportPointsRunFromTheBottomLeftWithDepthInFront) {
  const Ref<Camera> camera =
      Build(R"({"position": [0, 0, -10], "components": {"Camera": {"fieldOfView": 90}}})")
          ->GetComponent<Camera>();
  EXPECT_THAT(camera->WorldToViewportPoint({0, 0, 0}), NearVector(Vector3(0.5f, 0.5f, 10)));
  // At 10 units a 90 degree view is 20 high and, on a screen half as wide as high, 10 wide.
  EXPECT_THAT(camera->WorldToViewportPoint({5, 10, 0}), NearVector(Vector3(1, 1, 10)));
  // The viewport is scaled by the screen, 1 * 400 and 0.5 * 800, while depth passes through
  // unchanged.
  EXPECT_THAT(Camera::ViewportToScreenPoint({1, 0.5f, 3}), NearVector(Vector3(400, 400, 3)));
  // A point behind the camera, here 10 units back, is told apart by its negative depth.
  EXPECT_LT(camera->WorldToViewportPoint({0, 0, -20}).z, 0);
  const Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
  // Rays start on the near plane, not at the camera itself.
  EXPECT_THAT(ray.origin, NearVector(Vector3(0, 0, -10 + camera->nearClip)));
  EXPECT_THAT(ray.direction, NearVector(kForward));
}

TEST_F(CameraTest, FrustumCornersGoRoundFromTheBottomLeft) {
  const Ref<Camera> camera = Looking(R"("fieldOfView": 90)");
  const auto corners = camera->FrustumCorners(10);
  // The corners are in the camera's own space: this camera is moved and turned, yet they lie
  // evenly around its z axis. At 10 units a 90 degree view reaches 10 up and, at half the width, 5
  // sideways.
  EXPECT_THAT(corners[0], NearVector(Vector3(-5, -10, 10)));
  EXPECT_THAT(corners[1], NearVector(Vector3(-5, 10, 10)));
  EXPECT_THAT(corners[2], NearVector(Vector3(5, 10, 10)));
  EXPECT_THAT(corners[3], NearVector(Vector3(5, -10, 10)));
  EXPECT_THAT(Vector3(camera->HalfExtentsAt(10), 0), NearVector(Vector3(5, 10, 0)));
}

TEST_F(CameraTest, RefusesImpossibleProjections) {
  for (std::string_view fields : {R"("fieldOfView": 0)", R"("fieldOfView": 180)", R"("nearClip": 0)",
                                  R"("nearClip": 5, "farClip": 5)", R"("orthographicSize": -1)"}) {
    EXPECT_THROW(Looking(fields), ContentError) << fields;
  }
}

}  // namespace
}  // namespace drevomil
