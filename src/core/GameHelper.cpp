#include "core/GameHelper.h"

#include <filesystem>

#include "core/CorePort.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "engine/storage/DeviceId.h"

namespace drevomil::GameHelper {
namespace {

constexpr float kShortestDeltaFrames = 0.25f;
constexpr float kLongestDeltaFrames = 3;

}  // namespace

FrameTime::FrameTime() {
  const float frameSeconds = 1.f / static_cast<float>(CorePort->TargetFrameRate());
  minDeltaTime = frameSeconds * kShortestDeltaFrames;
  maxDeltaTime = frameSeconds * kLongestDeltaFrames;
}

int GameFrameCountPerCycle() { return Application::TargetFrameRate(); }

Vector3 NormalizeAngle(Vector3 euler) {
  for (float* angle : {&euler.x, &euler.y, &euler.z}) {
    if (std::abs(*angle) > 180) *angle -= std::copysign(360.f, *angle);
  }
  return euler;
}

Vector2 FixedTouchDelta(const Vector2& touchDelta, float touchSeconds) {
  const float factor = touchSeconds == 0 ? 0 : Time::Delta() / touchSeconds;
  return factor == 0 || IsInvaildValue(factor) ? touchDelta : touchDelta * factor;
}

std::optional<Vector3> NodeRayNormal(std::string_view jointPair) {
  static const std::pair<std::string_view, Vector3> nodeRayNormals[] = {
      {"Chest_Head", kUp},
      {"Chest_Left_Upper_Arm", -kRight},
      {"Chest_Right_Upper_Arm", kRight},
      {"Right_Upper_Leg_Hips", kUp},
      {"Left_Upper_Leg_Hips", kUp},
      {"Hips_Chest", -kUp},
      {"Right_Lower_Leg_Right_Foot", -kUp},
      {"Left_Lower_Leg_Left_Foot", -kUp},
  };
  for (const auto& [name, normal] : nodeRayNormals) {
    if (name == jointPair) return normal;
  }
  return std::nullopt;
}

std::string ReadDataFromDisk(std::string_view filePath) {
  const std::string extension = std::filesystem::path(filePath).extension().string();
  const std::string_view path = filePath.substr(0, filePath.size() - extension.size());
  const std::optional<ResourceFile> file = Resources::Locate(path, extension);
  Log::Info("ReadDataFromDisk: {}", file ? file->location : filePath);
  return (file ? *file : Resources::Require(path, extension)).Read();
}

std::string GetDeviceUID() { return DeviceId(); }

}  // namespace drevomil::GameHelper
