/*
 * Turns a reward into rows of icon and count, and tells the opener when the player closes the
 * popup. Init keeps the reward and the callback, clears the old rows and passes what is to be
 * shown to AddOneReward, which makes a new row for it. OnClickClose raises the close event and
 * uses the callback up.
 */
#include "ui/meta/RewardPanel.h"

#include <string>

#include "core/EventDispatcher.h"
#include "core/TimerDelay.h"
#include "data/Texts.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/hub/GameMenu.h"

namespace drevomil {

void GroupRewardItem::Describe(Schema& schema) {
  schema.Required("ImgIcon", &GroupRewardItem::ImgIcon).Required("TextCount", &GroupRewardItem::TextCount);
}

void GroupRewardItem::Init(const RewardInfo& reward) {
  if (reward.Type != RewardType::Coin) return;
  ImgIcon->sprite = Resources::Load<Sprite>(Texts::CoinSpritePath);
  TextCount->SetText(std::to_string(reward.Count));
}

void RewardPanel::Describe(Schema& schema) {
  schema.Required("GroupItems", &RewardPanel::GroupItems)
      .Required("itemPrefab", &RewardPanel::itemPrefab)
      .Operation("OnClickClose", &RewardPanel::OnClickClose);
}

void RewardPanel::Init(RewardInfo reward, bool spawnAnim, std::function<void()> callback) {
  playSpawnAnim = spawnAnim;
  rewardInfo = std::move(reward);
  onClose = std::move(callback);
  for (const Ref<SceneObject>& row : GroupItems->Children()) Destroy(row);
  // A bag found inside the bag is not opened up but gets a single row. A bag without a list gets
  // no rows, though the sound is still scheduled.
  if (rewardInfo.Type != RewardType::GiftBag) {
    AddOneReward(rewardInfo);
  } else if (rewardInfo.GiftBagRewards) {
    for (RewardInfo& inside : *rewardInfo.GiftBagRewards) {
      // A bag counted 3 that holds 50 coins shows 150. The product is written into the held
      // reward, so Reward() gives the multiplied count too.
      inside.Count *= rewardInfo.Count;
      AddOneReward(inside);
    }
  }
  // The sound belongs to the reward, not to the popup: closing early does not silence it.
  TimerDelay::Schedule(kSoundDelay, [] { GameMenu::PlaySound(Texts::SoundPath_Reward); });
}

void RewardPanel::AddOneReward(const RewardInfo& reward) {
  const Ref<SceneObject> row = Instantiate(itemPrefab, GroupItems);
  row->SetLocalPosition(Vector3(0));
  row->GetComponent<GroupRewardItem>()->Init(reward);
}

void RewardPanel::OnClickClose() {
  // The event carries the popup's object, since nothing in this method hides it.
  EventDispatcher::TriggerEvent(Texts::EventOnPanelClose, Ref<SceneObject>(&Object()), true);
  GameMenu::PlayTapSound();
  // Cleared before the call, so that a second press, even one made by the callback, calls nothing.
  if (std::function<void()> callback = std::exchange(onClose, nullptr)) callback();
}

}  // namespace drevomil
