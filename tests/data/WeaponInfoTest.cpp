/*
 * Checks how a weapon record climbs through its list of level entries, with weapons counting from
 * level one and talents from zero. WithLevels and Entry build the records in memory, so each case
 * fixes the type, the starting level and the entries, then reads back the level, the summed
 * figures or the returned value. A climb adds up the numbers of the entries it passes but replaces
 * the template name. The cases for prices and descriptions make no climb and only ask the record
 * for its answer.
 */
#include "data/records/WeaponInfo.h"

#include <gmock/gmock.h>

#include <memory>

#include "support/data/DataTest.h"

namespace drevomil {
namespace {

class WeaponInfoTest : public DataTest {};

// The entries sit behind a shared pointer to const, so copies of a record can point to one list.
// The level is taken as given, even when the list has no entry for it.
WeaponInfo WithLevels(WeaponType type, int level, WeaponLevels levels) {
  WeaponInfo info;
  info.name = "试剑";
  info.weaponType = type;
  info.level = level;
  info.levels = std::make_shared<const WeaponLevels>(std::move(levels));
  return info;
}

// Each entry adds an amount of 1, so the amount a record has gained tells how many entries were
// applied to it.
WeaponLevelInfo Entry(float power, std::string prefab = "") {
  return {.amount = 1, .power = power, .prefabName = std::move(prefab)};
}

// Entry n - 1 lifts level n to n + 1, so three entries give the levels 1 to 4: level 3 can still
// rise, level 4 cannot.
TEST_F(WeaponInfoTest, WeaponsCountLevelsFromOneAndStopOnePastTheirLastEntry) {
  WeaponInfo weapon = WithLevels(WeaponType::Weapon, 1, {Entry(0.1f), Entry(0.2f), Entry(0.3f)});
  weapon.power = 1;
  for (int level = 1; level <= 3; ++level) {
    weapon.level = level;
    EXPECT_TRUE(weapon.IsWeaponUpgradeable()) << level;
  }
  weapon.level = 1;

  // The target 9 is cut to 4, the highest level, and the call still counts as a rise.
  EXPECT_TRUE(weapon.UpdateWeaponLevel(9));
  EXPECT_EQ(weapon.level, 4);
  EXPECT_EQ(weapon.amount, 3);
  EXPECT_FALSE(weapon.IsWeaponUpgradeable());
  // A target below the current level takes nothing back: the level, the amount and with them the
  // applied entries stay.
  EXPECT_FALSE(weapon.UpdateWeaponLevel(2));
  EXPECT_EQ(weapon.level, 4);
  EXPECT_EQ(weapon.amount, 3);
}

TEST_F(WeaponInfoTest, ACopyRisesInSinglePrecisionWhileItsRowStaysAsItWas) {
  WeaponInfo row = WithLevels(WeaponType::Weapon, 1, {Entry(0.1f), Entry(0.2f)});
  row.power = 1;
  row.WeaponIds = {{7}};
  WeaponInfo copy = row.Clone();
  // If Clone shared this list with the row, the 8 would show up there too; the size of 1 checked
  // below rules that out.
  copy.WeaponIds->push_back(8);

  EXPECT_TRUE(copy.UpdateWeaponLevel(3));
  // Compared exactly, so the sum has to be made in float and entry by entry; a sum in double or in
  // another order may round to a different value.
  EXPECT_EQ(copy.power, 1.f + 0.1f + 0.2f);
  EXPECT_EQ(row.power, 1);
  EXPECT_EQ(row.level, 1);
  EXPECT_EQ(row.WeaponIds->size(), 1u);
  // The entries, unlike the ids, are shared: this compares the two pointers, not the contents of
  // the lists.
  EXPECT_EQ(copy.levels, row.levels);
}

// The callback runs once for each entry passed, so equipment going from level 1 to 3 is heard
// twice. A weapon making the same climb does not call it.
TEST_F(WeaponInfoTest, OnlyEquipmentPassesItsEntriesToItsOwner) {
  int heard = 0;
  const auto owner = [&heard](const WeaponLevelInfo&) { ++heard; };
  WeaponInfo weapon = WithLevels(WeaponType::Weapon, 1, {Entry(0.1f), Entry(0.1f)});
  WeaponInfo equip = WithLevels(WeaponType::Equip, 1, {Entry(0.1f), Entry(0.1f)});
  weapon.UpdateWeaponLevel(3, owner);
  EXPECT_EQ(heard, 0);
  equip.UpdateWeaponLevel(3, owner);
  EXPECT_EQ(heard, 2);
}

// The first entry sets the name to Sword2 and the second, whose name is empty, clears it; an empty
// name does not mean "keep the last one".
TEST_F(WeaponInfoTest, ALevelEntryReplacesTheTemplateNameEvenWithNone) {
  WeaponInfo weapon = WithLevels(WeaponType::Weapon, 1, {Entry(0, "Sword2"), Entry(0)});
  weapon.prefabName = "Sword";
  weapon.UpdateWeaponLevel(2);
  EXPECT_EQ(weapon.prefabName, "Sword2");
  weapon.UpdateWeaponLevel(3);
  EXPECT_EQ(weapon.prefabName, "");
}

// Level 0 is taken as 1, so reaching level 2 applies one entry and gives a power of 0.5. Counting
// from 0 would apply both entries and give 1.
TEST_F(WeaponInfoTest, ARecordBelowTheFirstLevelRisesAsIfFromIt) {
  WeaponInfo weapon = WithLevels(WeaponType::Weapon, 0, {Entry(0.5f), Entry(0.5f)});
  EXPECT_TRUE(weapon.UpdateWeaponLevel(2));
  EXPECT_EQ(weapon.level, 2);
  EXPECT_EQ(weapon.power, 0.5f);
}

// For talents entry n lifts level n to n + 1, so three entries give the levels 0 to 3, and level 2
// is the last that can rise.
TEST_F(WeaponInfoTest, TalentsCountLevelsFromZeroAndSayWhetherEquipmentRose) {
  WeaponInfo talent = WithLevels(WeaponType::Equip, 0, {Entry(0.1f), Entry(0.1f), Entry(0.1f)});
  EXPECT_EQ(talent.GetMaxLevel(), 3);
  for (int level = 0; level <= 2; ++level) {
    talent.level = level;
    EXPECT_TRUE(talent.IsTalentUpgradeable()) << level;
  }
  talent.level = 0;

  EXPECT_TRUE(talent.UpdateTalentLevel(2));
  EXPECT_EQ(talent.amount, 2);
  EXPECT_FALSE(talent.UpdateTalentLevel(1));
  EXPECT_TRUE(talent.UpdateTalentLevel(7));
  EXPECT_EQ(talent.level, 3);
  EXPECT_FALSE(talent.IsTalentUpgradeable());

  // The result is not whether the level changed: a talent of the weapon type reaches level 1 and
  // still gives false.
  WeaponInfo weaponTalent = WithLevels(WeaponType::Weapon, 0, {Entry(0.1f)});
  EXPECT_FALSE(weaponTalent.UpdateTalentLevel(1));
  EXPECT_EQ(weaponTalent.level, 1);
}

// With one entry and a count of 2, level 1 can rise and level 3 cannot. Without a list the answer
// is no even at level 1, and the highest level is then given as 1, not 0.
TEST_F(WeaponInfoTest, ASoulGrowsWhileItsLevelsAreBelowItsCount) {
  WeaponInfo soul = WithLevels(WeaponType::Weapon, 1, {Entry(0.1f)});
  soul.maxLeveCount = 2;
  EXPECT_TRUE(soul.IsSoulUpgradeable());
  soul.level = 3;
  EXPECT_FALSE(soul.IsSoulUpgradeable());
  soul.levels.reset();
  soul.level = 1;
  EXPECT_FALSE(soul.IsSoulUpgradeable());
  EXPECT_EQ(soul.GetMaxLevel(), 1);
}

// The expected prices follow base × (n + 1) × (1 + n / 10) for n purchases: with a base of 100 and
// three bought, 400 × 1.3 = 520.
TEST_F(WeaponInfoTest, TalentPricesGrowWithTheProfilesPurchases) {
  WeaponInfo talent;
  talent.baseUpgradePrice = 100;
  const int expected[] = {100, 220, 360, 520, 700, 900};
  for (int bought = 0; bought < 6; ++bought) EXPECT_EQ(talent.GetTalentUpgradeCost(bought), expected[bought]);
  // 1.2 × 105 lands just above 126 in single precision.
  talent.baseUpgradePrice = 35;
  // The price is rounded up, so even that tiny excess costs a whole unit more.
  EXPECT_EQ(talent.GetTalentUpgradeCost(2), 127);
}

struct NextLevel {
  WeaponType type;
  WeaponLevelInfo entry;
  const char* text;
};

TEST_F(WeaponInfoTest, TheNextLevelIsDescribedFieldByField) {
  // The parts are joined without a separator, and not each of them ends in a full stop. The verb
  // follows the sign while the number keeps its minus. The last case sets only fields that have no
  // wording, so its text is empty.
  const NextLevel cases[] = {
      {WeaponType::Weapon, {.power = 0.1f, .interval = -100}, "出手速度增加-0.1秒。增加10%伤害。"},
      {WeaponType::Weapon, {.armor = 2}, "受到伤害减少2"},
      {WeaponType::Weapon, {.armor = -1}, "受到伤害增加-1"},
      {WeaponType::Equip, {.duration = 0.2f}, "提升法宝持续时间20%。"},
      {WeaponType::Weapon, {.duration = 500}, "增加法宝持续时间0.5秒。"},
      {WeaponType::Weapon, {.amount = 2, .penetrating = -1}, "增加法宝发射数量2。减少法宝-1次穿透。"},
      {WeaponType::Weapon, {.area = 0.123f, .speed = -0.05f}, "增加法宝的攻击范围13%。降低法宝飞行速度-5%。"},
      {WeaponType::Equip, {.cooldown = -0.08f}, "出手速度增加-8%。"},
      {WeaponType::Equip, {.cooldown = 0.1f}, "出手速度减少10%。"},
      {WeaponType::Equip, {.regen = 0.5f, .revivals = 1}, "每秒恢复血量增加0.50增加1次复活能力"},
      {WeaponType::Equip, {.chance = 0.25f, .charges = 3}, "道具25%概率不会消失增加免疫3次伤害。"},
      // Percentages round the single-precision product up: 0.3 × 100 lies just above 30.
      {WeaponType::Equip,
       {.maxHp = 0.2f, .luck = 0.05f, .curse = 0.1f, .magnet = 0.3f},
       "增加20%血量上限。增加5%幸运值增加10%天命增加拾取范围31%。"},
      {WeaponType::Equip,
       {.greed = 0.1f, .growth = -0.1f, .moveSpeed = 0.15f},
       "获得元宝增加10%获得经验减少-10%增加16%移动速度"},
      {WeaponType::Weapon, {.repeatInterval = 50, .shieldInvulTime = 9, .clampDamage = 3}, ""},
  };
  for (const NextLevel& c : cases) {
    const WeaponInfo weapon = WithLevels(c.type, 1, {c.entry});
    EXPECT_EQ(weapon.GetNextLevelDesc(1), c.text);
  }
}

// The argument is the level to be left, counted from one, so two entries answer for 1 and 2.
// Levels 0 and 3 fall outside the list, and a default record has no entries to describe; each
// gives an empty text.
TEST_F(WeaponInfoTest, ALevelBeyondTheEntriesHasNoDescription) {
  const WeaponInfo weapon = WithLevels(WeaponType::Weapon, 1, {Entry(0.1f), Entry(0.1f)});
  EXPECT_EQ(weapon.GetNextLevelDesc(3), "");
  EXPECT_EQ(weapon.GetNextLevelDesc(0), "");
  EXPECT_EQ(WeaponInfo().GetNextLevelDesc(1), "");
}

}  // namespace
}  // namespace drevomil
