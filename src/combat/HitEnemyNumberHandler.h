/// A damage number written as text: thrown up and sideways by its body, popped, shrunk away and returned to
/// the pool. Head kills are larger, coloured and thrown harder.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace drevomil {

class Rigidbody;
class Schema;
class Text;

class HitEnemyNumberHandler : public Component {
 public:
  static void Describe(Schema& schema);
  static constexpr int kFontSize = 60;
  static constexpr int kHeadKillFontSize = 65;

  Ref<Text> text;
  Ref<Rigidbody> body;
  Color headKillColor = Color::Parse("#e2b04a").value_or(kWhite);

  void Show(float damage, bool isHeadKill);
};

}  // namespace drevomil
