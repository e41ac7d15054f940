/// A late battle as the player reaches it: the menus and the battle display over the first map, entered by
/// taps, with a crowd of the last wave's enemies pressing on the hero, six weapons at their last level
/// hitting them, and pick-ups of several kinds on the ground. The waves are stopped and the enemies cannot
/// die, so that every frame measured carries the same crowd.
#pragma once

#include <vector>

#include "support/ui/BattleMenuTest.h"

namespace drevomil {

class BattleScene : public BattleMenuTest {
 public:
  void TestBody() override {}
  /// With `draw`, frames are drawn off screen at the phone's size.
  void Open(int enemies, bool draw = false);
  /// One frame of the game: a step, and the frame built or drawn.
  void Frame();
  void Close();

  /// Neither paused nor suspended, as a level-up panel or the hero's death would leave it.
  bool Running() const;
  int Enemies() const;
  int Bullets() const;

 private:
  void OnLaunch() override;
  void AddCrowd(int enemies);
  void ArmHero();
  void ScatterProps();

  bool draw_ = false;
};

/// Wall times of single frames, in milliseconds, and what a player would notice of them.
class FrameTimes {
 public:
  void Add(double milliseconds) { times_.push_back(milliseconds); }
  double Median() const;
  /// The slowest frame of each hundred in a row, the worst of those.
  double SlowestInAHundred() const;

 private:
  std::vector<double> times_;
};

}  // namespace drevomil
