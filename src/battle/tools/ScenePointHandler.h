/// Collects the enemy spawn points of a map scene from the children of its object: an editing tool, which
/// shows the points, gathers them into zone data and sets them down on the ground.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace drevomil {

struct ZoneTemplateInfo {
  static void Describe(Schema& schema);

  std::vector<Ref<SceneObject>> EnemyPoints;
};

struct AnchorPointData {
  static void Describe(Schema& schema);

  std::vector<ZoneTemplateInfo> Infos;
};

class ScenePointHandler : public Component {
 public:
  static void Describe(Schema& schema);

  /// Switches on every object of its hierarchy, itself included.
  void ShowPoints();
  /// One zone of all its direct children, in order, each with its collider made a trigger; the children
  /// are left switched off.
  void ResetPointData();
  /// Sets every point on the first scene surface found from 100 units above it down to 500 below.
  void AlignToGround();

  AnchorPointData Datas;
};

}  // namespace drevomil
