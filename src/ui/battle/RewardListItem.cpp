/*
 * Registers the row's icon and label as required schema fields; code that uses a row fills them.
 */
#include "ui/battle/RewardListItem.h"

#include "engine/assets/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace drevomil {

void RewardListItem::Describe(Schema& schema) {
  schema.Required("ImgIcon", &RewardListItem::ImgIcon).Required("TextName", &RewardListItem::TextName);
}

}  // namespace drevomil
