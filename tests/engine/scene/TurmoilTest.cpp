// Objects that make, destroy, move and switch each other off from inside their own callbacks and routines,
// at random but from a seed: whatever they do, each component's callbacks must keep their order.
#include <gmock/gmock.h>

#include <map>
#include <regex>

#include "engine/math/Random.h"
#include "support/engine/Probe.h"

namespace drevomil {
namespace {

constexpr int kMostObjects = 150;
constexpr int kFrames = 400;

Routine DestroyLater(int frames, Ref<SceneObject> victim) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  Destroy(victim);
}

class TurmoilTest : public ProbeTest {
 protected:
  Ref<SceneObject> AnyObject() {
    std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object; });
    return objects.empty() ? nullptr : objects[random.Range(0, static_cast<int>(objects.size()))];
  }

  void MakeOne(Ref<SceneObject> parent) {
    if (created >= kMostObjects) return;
    const Ref<SceneObject> object = SceneObject::Create("O" + std::to_string(created++), parent);
    objects.push_back(object);
    object->AddComponent<Probe>();
  }

  /// A routine can only be started where the object is active.
  void Act(Probe& self, bool mayWait) {
    const Ref<SceneObject> target = AnyObject();
    if (!target) return;
    switch (random.Range(0, 9)) {
      case 0:
        Destroy(target);
        break;
      case 1:
        target->SetActive(!target->IsActiveSelf());
        break;
      case 2:
        if (const Ref<SceneObject> other = AnyObject(); other && !other->IsWithin(*target))
          target->SetParent(other);
        break;
      case 3:
        target->SetParent(nullptr);
        break;
      case 4:
      case 7:
      case 8:
        MakeOne(random.Range(0, 2) ? target : nullptr);
        break;
      case 5:
        if (const Ref<Probe> probe = target->GetComponent<Probe>()) probe->SetEnabled(!probe->IsEnabled());
        break;
      case 6:
        if (mayWait) self.StartRoutine(DestroyLater(random.Range(0, 5), target));
    }
  }

  void Run() {
    const std::pair<const char*, char> letters[] = {{"Awake", 'A'}, {"OnEnable", 'E'}, {"Start", 'S'}};
    for (const auto& [callback, letter] : letters) {
      Probe::When(std::string("*.") + callback,
                  [this, letter](Probe& self) { history[self.Label()] += letter; });
    }
    Probe::When("*.Update", [this](Probe& self) {
      if (random.Range(0, 4) == 0) Act(self, true);
    });
    Probe::When("*.OnDisable", [this](Probe& self) {
      history[self.Label()] += 'D';
      if (random.Range(0, 6) == 0) Act(self, false);
    });
    Probe::When("*.OnDestroy", [this](Probe& self) {
      history[self.Label()] += 'Y';
      if (random.Range(0, 4) == 0) MakeOne(nullptr);
    });
    for (int i = 0; i < 20; ++i) MakeOne(i % 3 ? AnyObject() : nullptr);
    for (int frame = 0; frame < kFrames; ++frame) {
      // Between frames too, so that the crowd never dies out.
      if (frame % 10 == 0) MakeOne(AnyObject());
      Step();
    }
  }

  RandomGenerator random;
  std::vector<Ref<SceneObject>> objects;
  int created = 0;
  /// Each component's callbacks, one letter each: Awake, Enable, Start, Disable, destroY.
  std::map<std::string, std::string> history;
};

TEST_F(TurmoilTest, CallbacksKeepTheirOrderWhateverTheObjectsDoToEachOther) {
  for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(seed);
    Relaunch();
    random = RandomGenerator(seed);
    objects.clear();
    created = 0;
    history.clear();
    Run();
    Quit();

    EXPECT_GT(created, 80) << "the objects kept busy";
    // Woken once, then switched on and off in turn, and told of the end once, switched off.
    const std::regex order("A(ED)*Y|");
    for (auto [label, letters] : history) {
      // Started once at most, while enabled.
      const std::size_t start = letters.find('S');
      EXPECT_EQ(std::ranges::count(letters, 'S'), start == letters.npos ? 0 : 1) << label << ": " << letters;
      if (start != letters.npos) {
        EXPECT_EQ(letters.substr(0, start).find_last_of("ED"), letters.rfind('E', start))
            << label << ": " << letters;
      }
      std::erase(letters, 'S');
      EXPECT_TRUE(std::regex_match(letters, order)) << label << ": " << letters;
    }
  }
}

}  // namespace
}  // namespace drevomil
