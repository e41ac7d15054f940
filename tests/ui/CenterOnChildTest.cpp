/*
 * Checks that a scrolling strip brings a chosen card to its middle, whether the card is chosen by
 * index, by stepping or by a drag. Each test builds a strip, moves it, lets half a second pass for
 * the motion to settle, and then compares the reported index with where the card is on screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/ui/MenuTest.h"
#include "ui/common/CenterOnChild.h"

namespace drevomil {
namespace {

class CenterOnChildTest : public MenuTest {
 protected:
  /// A strip 600 wide with `count` cards of 200, 20 apart.
  Ref<CenterOnChild> Strip(int count) {
    std::string cards;
    for (int i = 0; i < count; ++i) {
      // The comma goes before each card but the first, which keeps the list valid JSON for any
      // count.
      cards += std::string(i ? "," : "") + R"({"name": "Card)" + std::to_string(i) +
               R"(", "components": {"Widget": {"size": [200, 200]}, "Image": {"blocksPointer": true}}})";
    }
    const Ref<SceneObject> strip = Build(R"({"components": {"Canvas": {}}, "children": [{"name": "Strip",
        "template": "UI/Common/ScrollHorizontal", "components": {"Widget": {"size": [600, 240]}, "CenterOnChild": {"MaxScale": 1}},
        "overrides": {"Viewport/Content": {"components": {"RowLayout": {"spacing": 20, "padding": 0}},
                                           "children": [)" +
                                         cards + "]}}}]}");
    Step(2);
    return strip->Find("Strip")->GetComponent<CenterOnChild>();
  }
  /// Where a card's centre is from the strip's centre, along x.
  float OffCentre(int index) {
    // Positive when the card is to the right of the middle. Neighbouring centres are 220 apart in
    // the strip's units, the width of 200 plus the spacing of 20.
    return ScreenCenter(FindWidget("Strip/Card" + std::to_string(index))).x -
           ScreenCenter(FindWidget("Strip")).x;
  }
};

TEST_F(CenterOnChildTest, BringsAChildToTheMiddleAndStopsAtTheEnds) {
  const Ref<CenterOnChild> centre = Strip(4);
  centre->SetCenterChild(2);
  Advance(0.5f);
  EXPECT_NEAR(OffCentre(2), 0, 1);
  // Two steps from card 2 would reach 4, but the last of four cards is 3, so the second step must
  // change nothing.
  centre->Next();
  centre->Next();
  Advance(0.5f);
  EXPECT_EQ(centre->CurrentIndex(), 3);
  EXPECT_NEAR(OffCentre(3), 0, 1);
  // Five steps back from card 3 are two more than needed, and the index must stop at 0.
  for (int i = 0; i < 5; ++i) centre->Last();
  Advance(0.5f);
  EXPECT_EQ(centre->CurrentIndex(), 0);
  EXPECT_NEAR(OffCentre(0), 0, 1);
}

TEST_F(CenterOnChildTest, ADragSnapsToANeighbourOrTheNearestChild) {
  const Ref<CenterOnChild> centre = Strip(5);
  centre->SetCenterChild(0);
  Advance(0.5f);
  // A short drag towards the end moves on by one; a long one snaps to the nearest.
  finger.Drag("Strip/Card1", Vector2(-80, 0));
  // A drag of 80 is less than half of the 220 between centres, so the nearest card alone would not
  // explain a move to card 1.
  Advance(0.5f);
  EXPECT_EQ(centre->CurrentIndex(), 1);
  finger.Drag("Strip/Card2", Vector2(-500, 0));
  Advance(0.5f);
  EXPECT_NEAR(OffCentre(centre->CurrentIndex()), 0, 1);
  // From card 1, 500 is about 2.3 card steps of 220, which ends near card 3.
  EXPECT_GE(centre->CurrentIndex(), 3);
}

TEST_F(CenterOnChildTest, ALoneChildGoesBackToTheMiddle) {
  const Ref<CenterOnChild> centre = Strip(1);
  finger.Drag("Strip/Card0", Vector2(-150, 0));
  Advance(0.5f);
  EXPECT_EQ(centre->CurrentIndex(), 0);
  EXPECT_NEAR(OffCentre(0), 0, 1);
}

}  // namespace
}  // namespace drevomil
