// The level-up reward panel on a running battle: free, video, taken and unavailable cards, refreshes,
// gift bags and videos that pay too late.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/audio/AudioController.h"
#include "data/StaticDatas.h"
#include "data/Texts.h"
#include "engine/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/ui/MenuBattle.h"
#include "support/ui/MenuTest.h"
#include "ui/battle/BattleRewardPanel.h"

namespace drevomil {
namespace {

// Puts the level-up reward panel on a running battle and checks the look of its cards, what the
// hero gains, the analytics lines and how often the game is resumed. Tests build offers with the
// two small helpers and pass them to Open, which pauses the battle and counts calls of the closing
// callback. Cards are then pressed, and a press that costs a video leaves a request that the test
// settles with Watch or Fail before it checks the outcome. Slot limits and held items must be set
// up before Open, since the cards are judged against them.
RewardInfo Offer(RewardType type, int id, int count = 1) {
  RewardInfo reward;
  reward.Type = type;
  reward.Id = id;
  reward.Count = count;
  return reward;
}

// Equipment ids such as 201 and 202 go through here too, because equipment is offered under the
// Weapon reward type.
RewardInfo Weapon(int id) { return Offer(RewardType::Weapon, id); }

// Taken and Unavailable cards are grey and cannot be pressed; Free and Video cards can.
enum class Look { Free, Video, Taken, Unavailable };
using enum Look;

class BattleRewardPanelTest : public MenuBattle<MenuTest> {
 protected:
  void SetUp() override {
    MenuBattle::SetUp();
    StartBattle();
    // Needs the battle to have started, since the hero must already have a weapon for front() to
    // be valid. Offering this id again is an upgrade and not a new item.
    held = hero->slotWeapons.front()->ID;
  }

  /// As the battle display does: shows the panel, pauses the game, and resumes it from the callback.
  Ref<BattleRewardPanel> Open(std::vector<RewardInfo> rewards, bool noWeapons = false) {
    panel = Scenes::FindComponent<BattleRewardPanel>(Search::All);
    panel->Object().Parent()->SetActive(true);
    panel->Object().SetActive(true);
    // The pause comes before Init and is undone only by the callback, so the time scale and the
    // resumed count together show whether the panel closed properly.
    BattlePort->GamePause();
    panel->Init(std::move(rewards), noWeapons, [this] {
      ++resumed;
      BattlePort->GameResume();
    });
    Step();
    return panel;
  }

  Ref<BattleRewardItem> Card(int i) const { return panel->Items().at(i); }
  bool IsOpen() const { return panel->Object().IsActiveSelf(); }
  bool Holds(int id) const { return hero->GetSlotInfo(id) != nullptr; }
  // Compares whole lines, so the counters inside a line must match as well.
  bool Logged(const std::string& line) const { return std::ranges::count(analytics, line) > 0; }

  // Works out the look from the visible group and the grey material, and fails the test if the
  // parts of a card contradict each other, such as a grey card that still accepts presses.
  static Look LookOf(const BattleRewardItem& card) {
    const bool grey = card.btn->GetComponent<Image>()->material != nullptr;
    EXPECT_EQ(grey, !card.btn->interactable);
    if (card.groupRewarded->IsActiveSelf()) {
      EXPECT_FALSE(card.groupUnReward->IsActiveSelf() || card.groupVideo->IsActiveSelf() || !grey);
      return Look::Taken;
    }
    if (card.groupVideo->IsActiveSelf()) {
      EXPECT_FALSE(card.groupUnReward->IsActiveSelf() || grey);
      return Look::Video;
    }
    EXPECT_TRUE(card.groupUnReward->IsActiveSelf());
    EXPECT_EQ(card.selectTip->material != nullptr, grey);
    // Both looks show the same group, so only the grey material tells them apart.
    return grey ? Look::Unavailable : Look::Free;
  }
  std::vector<Look> Looks() const {
    std::vector<Look> looks;
    for (const Ref<BattleRewardItem>& card : panel->Items()) looks.push_back(LookOf(*card));
    return looks;
  }

  /// Leaves one free weapon slot, or none.
  void LeaveWeaponSlots(int free) {
    // The limit is relative to what the hero holds now: with one weapon held and one slot to leave
    // free it becomes 2. Equipping another weapon afterwards uses up that slot.
    StaticDatas->MaxSlotWeaponCount = static_cast<int>(hero->slotWeapons.size()) + free;
  }

  Ref<BattleRewardPanel> panel;
  // Counts runs of the closing callback, so that a second resume is noticed as well as a missing
  // one.
  int resumed = 0;
  int held = 0;
};

// With the noWeapons flag one pick ends the offer, although the other card could still be taken.
TEST_F(BattleRewardPanelTest, TheFallbackPickUpsAllowOnePickAndThePanelClosesRightAfterIt) {
  Open({Offer(RewardType::Prop, 1010), Offer(RewardType::Prop, 808)}, true);
  EXPECT_EQ(Looks(), (std::vector{Free, Free}));
  EXPECT_EQ(Card(0)->TextName->GetText(), "仙丹");
  EXPECT_EQ(Card(1)->TextTips->GetText(), GameDataManager->GetPropInfo(808)->Desc);
  EXPECT_EQ(Card(1)->ImgIcon->sprite->Path(), "UISprites/PropIcons/808");
  EXPECT_FALSE(Card(0)->TextLevel->Object().IsActiveSelf());
  const int coins = world->LevelRewardCoinCount;
  Card(1)->OnClickItem();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(resumed, 1);
  EXPECT_GT(world->LevelRewardCoinCount, coins);
  EXPECT_TRUE(videos.requests.empty());
}

// The free pick counts towards the limit: 101 is free, 103 is paid for, and the panel closes with
// 102 still on offer.
TEST_F(BattleRewardPanelTest, AfterTheFreePickTheOthersCostAVideoAndTheSecondPaidPickCloses) {
  Open({Weapon(101), Weapon(102), Weapon(103)});
  EXPECT_EQ(panel->MaxPicks(), StaticDatas->PlayerBattleRewardMaxCount);
  EXPECT_TRUE(Card(0)->newTip->IsActiveSelf());
  EXPECT_EQ(Card(0)->TextTips->GetText(), GameDataManager->WeaponInfoDict[101]->description);
  Card(0)->OnClickItem();
  EXPECT_TRUE(Holds(101));
  EXPECT_EQ(Looks(), (std::vector{Taken, Video, Video}));
  // Two cards can still be taken here. In the slot test below one of the two remaining cards is
  // out of reach, and the value is 1.
  EXPECT_EQ(panel->RewardMaxCount(), 2);
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(panel->btnContinue->interactable);
  EXPECT_EQ(panel->btnContinue->GetComponent<Image>()->material, nullptr);

  // A failed video leaves the card as it was; a taken card ignores presses.
  Card(2)->OnClickItem();
  ASSERT_EQ(videos.requests.size(), 1u);
  EXPECT_EQ(videos.requests[0].tag, "VideoBattleReward");
  videos.Fail();
  EXPECT_EQ(LookOf(*Card(2)), Video);
  EXPECT_TRUE(Logged("VideoBattleRewardFailed type=Weapon id=103"));
  EXPECT_FALSE(Menu()->LoadingMask->IsActiveSelf());
  Card(0)->OnClickItem();
  EXPECT_TRUE(videos.requests.empty());

  // The failed video did not use up the card, so the same card can ask for another.
  Card(2)->OnClickItem();
  videos.Watch();
  EXPECT_TRUE(Holds(103));
  EXPECT_FALSE(Holds(102));
  EXPECT_TRUE(Logged("VideoBattleRewardSucceed type=Weapon id=103"));
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(resumed, 1);
}

// Weapon 101 takes the last slot, so 102 has nowhere to go, while the held weapon needs no new
// slot and stays on offer for a video.
TEST_F(BattleRewardPanelTest, APickThatFillsTheLastWeaponSlotPutsTheOtherNewWeaponsOutOfReach) {
  LeaveWeaponSlots(1);
  Open({Weapon(101), Weapon(102), Weapon(held)});
  EXPECT_EQ(Looks(), (std::vector{Free, Free, Free}));
  // The card shows the level the pick would lead to, not the present one.
  EXPECT_EQ(Card(2)->TextLevel->GetText(), "等级：2");
  Card(0)->OnClickItem();
  EXPECT_EQ(Looks(), (std::vector{Taken, Unavailable, Video}));
  EXPECT_EQ(Card(1)->TextSelectTip->GetText(), "武器槽已满");
  EXPECT_EQ(panel->RewardMaxCount(), 1);
  EXPECT_TRUE(IsOpen());
  Card(1)->OnClickItem();
  EXPECT_TRUE(videos.requests.empty());
}

// After 102 fills the slot, 101 is out of reach. The panel must close by itself, or the player
// would face a choice with nothing to choose.
TEST_F(BattleRewardPanelTest, WithNothingLeftToTakeAfterTheFirstPickThePanelClosesAtOnce) {
  LeaveWeaponSlots(1);
  Open({Weapon(101), Weapon(102)});
  Card(1)->OnClickItem();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(resumed, 1);
  EXPECT_FALSE(Holds(101));
}

TEST_F(BattleRewardPanelTest, ANewItemWithoutAFreeSlotIsUnavailableFromTheStartButAnUpgradeNeverIs) {
  LeaveWeaponSlots(0);
  // Weapons and equipment have separate limits, so both are filled to make 101 and 202
  // unavailable, each with its own message.
  StaticDatas->MaxSlotEquipCount = static_cast<int>(hero->slotEquips.size());
  Open({Weapon(101), Weapon(202), Weapon(held)});
  EXPECT_EQ(Looks(), (std::vector{Unavailable, Unavailable, Free}));
  EXPECT_EQ(Card(0)->TextSelectTip->GetText(), "武器槽已满");
  EXPECT_EQ(Card(1)->TextSelectTip->GetText(), "装备槽已满");
  EXPECT_EQ(panel->RewardMaxCount(), 1);
  Card(0)->OnClickItem();
  EXPECT_FALSE(Holds(101));
  Card(2)->OnClickItem();
  EXPECT_EQ(hero->GetSlotInfo(held)->level, 2);
  // The upgrade was the only card within reach, so taking it closes the panel.
  EXPECT_FALSE(IsOpen());
}

TEST_F(BattleRewardPanelTest, ContinueWorksOnlyAfterTheFirstPickAndResumesTheGameOnce) {
  Open({Weapon(101), Weapon(102), Weapon(103)});
  EXPECT_FALSE(panel->btnContinue->interactable);
  EXPECT_NE(panel->btnContinue->GetComponent<Image>()->material, nullptr);
  // Goes through the finger and not the handler, so that the disabled button itself has to stop
  // the press.
  finger.Tap("BattleRewardPanel/Continue");
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(resumed, 0);
  Card(1)->OnClickItem();
  finger.Tap("BattleRewardPanel/Continue");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(Time::Scale(), 1);
  // Closing an already closed panel must not run the callback again, which would resume a game
  // that may have been paused for another reason.
  panel->OnClickClose();
  EXPECT_EQ(resumed, 1);
}

TEST_F(BattleRewardPanelTest, ARefreshBeforeAnyPickDrawsFreeCardsAndOneAfterAPickDrawsVideoCards) {
  Open({Weapon(101), Weapon(102), Weapon(103)});
  panel->OnClickRefresh();
  ASSERT_EQ(videos.requests.size(), 1u);
  EXPECT_EQ(videos.requests[0].tag, "VideoBattleRewardRefresh");
  // Kept to show that the refresh destroys the old cards; the reference turns false once its card
  // is gone.
  const Ref<BattleRewardItem> old = Card(0);
  videos.Watch();
  Step();
  EXPECT_FALSE(old);
  ASSERT_EQ(panel->Items().size(), static_cast<std::size_t>(StaticDatas->BattleRewardCount));
  EXPECT_EQ(Looks(), (std::vector{Free, Free, Free}));
  // The refresh number counts attempts, failed ones included: 1 is watched, 2 fails and 3 is
  // watched. The reward number is the picks made so far.
  EXPECT_TRUE(Logged("VideoBattleRewardRefreshSucceed reward=0 refresh=1"));

  Card(0)->OnClickItem();
  panel->OnClickRefresh();
  videos.Fail();
  EXPECT_TRUE(Logged("VideoBattleRewardRefreshFailed reward=1 refresh=2"));
  panel->OnClickRefresh();
  videos.Watch();
  // The drawn cards are not fixed, so some may lack a slot, but none may be free because the free
  // pick is spent.
  for (Look look : Looks()) EXPECT_TRUE(look == Video || look == Unavailable);
  EXPECT_EQ(panel->RewardCount(), 1);
  EXPECT_TRUE(Logged("VideoBattleRewardRefreshSucceed reward=1 refresh=3"));
  EXPECT_TRUE(IsOpen());
}

// The bag's count multiplies its contents: 2 bags of 3 coins give 6, and 2 bags of one prop give
// 2. The bag without contents adds no card, whatever its count.
TEST_F(BattleRewardPanelTest, AGiftBagGivesACardForEachThingItHoldsTimesItsCount) {
  RewardInfo bag = Offer(RewardType::GiftBag, 0, 2);
  bag.GiftBagRewards = std::vector{Offer(RewardType::Coin, 0, 3), Offer(RewardType::Prop, 813)};
  RewardInfo empty = Offer(RewardType::GiftBag, 0, 5);
  Open({bag, empty});
  ASSERT_EQ(panel->Items().size(), 2u);
  EXPECT_EQ(Card(0)->TextName->GetText(), "元宝");
  EXPECT_EQ(Card(0)->TextTips->GetText(), "元宝6");
  EXPECT_EQ(Card(0)->ImgIcon->sprite->Path(), Texts::CoinSpritePath);
  EXPECT_EQ(Card(1)->Reward().Count, 2);
  EXPECT_EQ(Card(1)->TextName->GetText(), "仙桃");
}

TEST_F(BattleRewardPanelTest, AVideoThatPaysAfterItsCardOrThePanelIsGoneGrantsNothing) {
  Open({Weapon(101), Weapon(102), Weapon(103)});
  Card(0)->OnClickItem();
  // Leaves this card's video pending, so that the refresh below becomes the second request.
  Card(1)->OnClickItem();
  panel->OnClickRefresh();
  ASSERT_EQ(videos.requests.size(), 2u);
  // The refresh pays first and replaces the card whose video is still running.
  HeldVideos::Request refresh = videos.requests[1];
  // The refresh is taken off the list and settled by hand, which leaves the card's older request
  // for Watch.
  videos.requests.pop_back();
  refresh.end();
  refresh.reward();
  Step();
  videos.Watch();
  EXPECT_FALSE(Holds(102));
  EXPECT_EQ(panel->RewardCount(), 1);
  EXPECT_FALSE(Logged("VideoBattleRewardSucceed type=Weapon id=102"));

  Card(0)->OnClickItem();
  // Closes the panel while a video may be pending; its late reward must neither count as a pick
  // nor resume the game again.
  panel->OnClickClose();
  EXPECT_EQ(resumed, 1);
  videos.Watch();
  EXPECT_EQ(panel->RewardCount(), 1);
  EXPECT_EQ(resumed, 1);
}

TEST_F(BattleRewardPanelTest, ANewItemThatEvolvesWithAHeldOneShowsThatOnesPicture) {
  const WeaponInfo& weapon = *hero->GetSlotInfo(held);
  ASSERT_NE(weapon.MergeEquipId, 0);
  // A weapon whose equipment is held, and one whose recipe lists the held weapon.
  const int equipment = 201;
  const int withEquipment = 101;
  ASSERT_EQ(GameDataManager->WeaponInfoDict[withEquipment]->MergeEquipId, equipment);
  hero->EquipWeapon(equipment);
  // The held weapon stands behind an id the hero lacks, so the search has to go past the first
  // entry of the recipe.
  GameDataManager->WeaponInfoDict[103]->WeaponIds = std::vector{999, held};
  Open({Weapon(weapon.MergeEquipId), Weapon(withEquipment), Weapon(103), Weapon(202)});
  const auto mark = [this](int card) {
    return Card(card)->groupEvo->IsActiveSelf() ? Card(card)->evoMergeIcon->sprite->Path() : "none";
  };
  // The marks cover three directions: equipment that a held weapon needs, a weapon that needs held
  // equipment, and a recipe that lists a held weapon. Card 3 matches none of them.
  EXPECT_EQ(mark(0), "UISprites/WeaponIcons/" + std::to_string(held));
  EXPECT_EQ(mark(1), "UISprites/WeaponIcons/" + std::to_string(equipment));
  EXPECT_EQ(mark(2), "UISprites/WeaponIcons/" + std::to_string(held));
  EXPECT_EQ(mark(3), "none");
}

TEST_F(BattleRewardPanelTest, NoEvolutionMarkOnceTheHeroHoldsTheEvolvedWeapon) {
  const WeaponInfo& weapon = *hero->GetSlotInfo(held);
  // The evolved weapon's id is read from the entry for the highest level.
  const int evolved = GameDataManager->GetWeaponInfo(held, weapon.GetMaxLevel())->addEvolvedWeapon;
  ASSERT_GT(evolved, 0);
  hero->EquipWeapon(evolved);
  // The same offer carries a mark in the test above; here the evolved weapon is already held, so
  // the mark would promise nothing new.
  Open({Weapon(weapon.MergeEquipId)});
  EXPECT_FALSE(Card(0)->groupEvo->IsActiveSelf());
}

TEST_F(BattleRewardPanelTest, ATakenEvolutionStaysTakenWhenItLeavesNoWeaponSlotFree) {
  const int equipment = hero->GetSlotInfo(held)->MergeEquipId;
  hero->EquipWeapon(equipment);
  while (hero->GetSlotInfo(held)->IsWeaponUpgradeable()) hero->EquipWeapon(held);
  // Set after all the equipping, so the limit equals the weapons held. The evolution swaps one
  // weapon for another and leaves the slots full, yet its card must read Taken and not
  // Unavailable.
  LeaveWeaponSlots(0);
  Open({Offer(RewardType::EvolveWeapon, held), Offer(RewardType::Prop, 1010)});
  Card(0)->OnClickItem();
  EXPECT_FALSE(Holds(held));
  Card(1)->OnClickItem();
  videos.Watch();
  EXPECT_EQ(Looks(), (std::vector{Taken, Taken}));
}

TEST_F(BattleRewardPanelTest, TheRewardSoundPlaysHalfASecondOfRealTimeAfterOpeningWhileTheGameIsPaused) {
  Open({Weapon(101)});
  // At scale 0 a delay measured in game time would never run out, so this makes sure the wait
  // below is in real time.
  ASSERT_EQ(Time::Scale(), 0);
  const auto played = [] {
    return AudioController::Instance()->AudioDictionary.contains(Texts::SoundPath_Reward);
  };
  EXPECT_FALSE(played());
  Advance(BattleRewardPanel::kSoundDelay);
  EXPECT_TRUE(played());
}

TEST_F(BattleRewardPanelTest, TheRecipeButtonOpensTheRecipesOverThePanelAndTheGameStaysPaused) {
  Open({Weapon(101)});
  finger.Tap("BattleRewardPanel/Recipes");
  EXPECT_TRUE(Menu()->SuperWeaponPanel->IsActiveSelf());
  finger.Tap("SuperWeaponPanel/Close");
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(resumed, 0);
}

}  // namespace
}  // namespace drevomil
