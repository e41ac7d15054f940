/// A row of an icon and a label: the battle display's weapon and equipment slots, the chest's reward cells
/// and the report's quest rewards.
#pragma once

#include "engine/scene/Component.h"

namespace drevomil {

class Image;
class Text;

class RewardListItem : public Component {
 public:
  static void Describe(Schema& schema);

  Ref<Image> ImgIcon;
  Ref<Text> TextName;
};

}  // namespace drevomil
