/// The scripted player's planner. On each frame it looks at what is on screen, topmost first (an advert,
/// the agreement, a message box, the tutorial's spotlight, a panel, the battle, the main screen) and does
/// what a player on this road would, through the finger only: accepts the agreement, follows the
/// spotlight, claims finished quests, buys a talent and activates a soul when it can, chooses a soul and a
/// map, and in a battle leaves the steering and the battle's panels to the pilot.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Shapes.h"
#include "playtest/Pilot.h"
#include "playtest/Session.h"

namespace drevomil::playtest {

struct BattleRecord {
  double seconds = 0;
  int kills = 0;
  int level = 0;
  /// Live scene objects once back in the menu and idle; -1 until then.
  int objects = -1;
};

class Player {
 public:
  Player(Session& session, ErrorLog& errors, int battles, float minutes);

  /// Plays the road's battles, then goes back to the main menu. False when it cannot get back there.
  bool Play();
  /// Gets back to the main menu and waits there until nothing is left to do; false when it cannot within
  /// `seconds` of the clock.
  bool GoHome(double seconds);
  /// Waits for the main menu, doing only what stands in its way; false when it does not come in time.
  bool ReachMenu(double seconds);
  /// The errands of a visit to the menu (quests, a talent, the souls) start again, as after each battle.
  void NewVisit();
  /// What is on screen now, by a short name: "main", "souls", "agreement", "battle", ...
  std::string ScreenName();

  /// Hears the name of each screen as it shows.
  std::function<void(const std::string&)> onScreen;
  const std::vector<BattleRecord>& Battles() const { return battles_; }

 private:
  enum class Goal { Play, Home };
  struct Screen {
    std::string name;
    Ref<SceneObject> root;
  };

  Screen See();
  /// Looks once and acts at most once; waits a frame when there is nothing to do.
  void Tick(Goal goal);
  void Act(const Screen& screen, Goal goal);
  void FollowGuide(const Ref<SceneObject>& overlay);
  void OnMainScreen(Goal goal);
  void OnSouls(Goal goal);
  void OnMaps(Goal goal);
  void OnTalents();
  void OnQuests();
  /// Taps the panel's close button, or failing that its first plain button.
  void Leave(const Ref<SceneObject>& panel);
  /// Taps the widget when it can be pressed; false, with no frame spent, when it cannot.
  bool Tap(const Ref<SceneObject>& widget);
  /// Turns the scroll view round the widget until it shows, then taps it.
  bool ScrollAndTap(const Ref<SceneObject>& widget);
  void Wait() { session_.Step(); }
  void WatchBattle();
  bool ErrandsDone() const;

  Session& session_;
  ErrorLog& errors_;
  Pilot pilot_;
  int wantedBattles_;
  /// That of the frame being played.
  Goal goal_ = Goal::Play;
  std::vector<BattleRecord> battles_;
  std::string lastScreen_;

  bool inBattle_ = false;
  double battleStart_ = 0;
  /// A battle has ended, and its count of objects waits for the menu to be idle.
  bool awaitingObjects_ = false;
  float minutes_;
  bool noBattleRoad_ = false;
  int mapTaps_ = 0;
  // The errands of this visit to the menu.
  bool talentsVisited_ = false;
  bool talentBought_ = false;
  int talentScan_ = 0;
  /// Whether it has had a talent in this run, for coins or for a video.
  bool talentGained_ = false;
  bool questsVisited_ = false;
  int soulScan_ = 0;
  bool soulsScanned_ = false;
  bool soulCardTapped_ = false;
  /// The spotlight's place in the last frame: a tap waits until it stops moving.
  Rect lastSpotlight_{};
  /// The tutorial step on show, and the taps that it has had.
  int guideStep_ = 0;
  int guideTaps_ = 0;
};

/// The levels of all talents together.
int TalentLevels();
/// Relaunches the game on the same save and waits for its main menu, which must find the coins and talent
/// levels that were left; false when the menu does not come.
bool RelaunchAndCheck(Session& session, ErrorLog& errors, float minutes);

}  // namespace drevomil::playtest
