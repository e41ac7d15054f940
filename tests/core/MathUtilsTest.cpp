/*
 * Checks the comparisons, the number and duration texts, the clock and the vector conversion of
 * MathUtils. The text tests concentrate on the edges: rounding, overflow, negative values and NaN
 * all have to give a readable text. The large-number test and the unit table test belong together,
 * because a number's power of a thousand is its index in that table.
 */
#include "core/MathUtils.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Calendar.h"
#include "support/core/CoreTest.h"

namespace drevomil {
namespace {

class MathUtilsTest : public CoreTest {};

TEST_F(MathUtilsTest, ComparisonsHoldTheTestedValueAgainstTheParameter) {
  struct Case {
    CompareType compare;
    bool below, equal, above;  // target 1, 2 and 3 against the parameter 2
  };
  const Case cases[] = {
      {CompareType::Equal, false, true, false},   {CompareType::NotEqual, true, false, true},
      {CompareType::Greater, false, false, true}, {CompareType::EGreater, false, true, true},
      {CompareType::Lesser, true, false, false},  {CompareType::ELesser, true, true, false}};
  for (const Case& c : cases) {
    // The parameter comes first and the tested value second, so with Greater this asks whether 1 >
    // 2.
    EXPECT_EQ(MathUtils::CheckCompareInt(2, 1, c.compare), c.below);
    EXPECT_EQ(MathUtils::CheckCompareInt(2, 2, c.compare), c.equal);
    EXPECT_EQ(MathUtils::CheckCompareInt(2, 3, c.compare), c.above);
    EXPECT_EQ(MathUtils::CheckCompareFloat(2, 1, c.compare), c.below);
    EXPECT_EQ(MathUtils::CheckCompareFloat(2, 2, c.compare), c.equal);
    EXPECT_EQ(MathUtils::CheckCompareFloat(2, 3, c.compare), c.above);
  }
  // A value outside the enumeration gives false, even for equal operands that would meet several
  // of the real comparisons.
  EXPECT_FALSE(MathUtils::CheckCompareInt(0, 0, CompareType(17)));
  EXPECT_FALSE(MathUtils::CheckCompareFloat(0, 0, CompareType(-1)));
}

TEST_F(MathUtilsTest, FloatsWithinAMillionthCountAsEqual) {
  // The tolerance grows with the values: a millionth of 1000 is 0.001, so a difference of 0.0005
  // passes and one of 0.002 does not.
  EXPECT_TRUE(MathUtils::CheckCompareFloat(1000, 1000.0005f, CompareType::Equal));
  EXPECT_FALSE(MathUtils::CheckCompareFloat(1000, 1000.002f, CompareType::Equal));
  EXPECT_TRUE(MathUtils::CheckCompareFloat(0, 0, CompareType::Equal));
  // Near zero the tolerance shrinks along with the values, so even 1e-30 is not equal to 0.
  EXPECT_FALSE(MathUtils::CheckCompareFloat(0, 1e-30f, CompareType::Equal));
}

TEST_F(MathUtilsTest, PercentagesRoundUp) {
  // 12.3 rounds up to 13 and 0.1 to 1, so a small share never reads as 0%. A value too large for
  // an int stops at 2147483647.
  for (const auto& [value, text] : {std::pair{0.25f, "25%"},
                                    {0.123f, "13%"},
                                    {0.5f, "50%"},
                                    {0.f, "0%"},
                                    {0.001f, "1%"},
                                    {-0.1f, "-10%"},
                                    {1e30f, "2147483647%"}}) {
    EXPECT_EQ(MathUtils::ToPercentString(value), text) << value;
  }
}

TEST_F(MathUtilsTest, DurationsReadInFieldsOfTwoDigits) {
  EXPECT_EQ(MathUtils::GetMinuteSecoundByTotalSecond(0), "00:00");
  EXPECT_EQ(MathUtils::GetMinuteSecoundByTotalSecond(75), "01:15");
  EXPECT_EQ(MathUtils::GetMinuteSecoundByTotalSecond(3599), "59:59");
  // The minutes are not carried into hours here: 3725 is 62 * 60 + 5 and reads 62:05.
  EXPECT_EQ(MathUtils::GetMinuteSecoundByTotalSecond(3600), "60:00");
  EXPECT_EQ(MathUtils::GetMinuteSecoundByTotalSecond(3725), "62:05");
  EXPECT_EQ(MathUtils::GetMinuteSecoundByTotalSecond(86400 + 61), "01:01") << "whole days are dropped";
  EXPECT_EQ(MathUtils::GetHourMinuteSecoundByTotalSecond(3725), "01:02:05");
  // All whole minutes count here, 62, while GetMinuteByTotalSecond gives only the 2 left over
  // after the hour.
  EXPECT_EQ(MathUtils::GetTotalMinuteByTotalSecond(3725), "62");
  EXPECT_EQ(MathUtils::GetHourByTotalSecond(3725), "01");
  EXPECT_EQ(MathUtils::GetMinuteByTotalSecond(3725), "02");
  EXPECT_EQ(MathUtils::GetSecondByTotalSecond(3725), "05");
  // Negative and NaN durations both read as zero.
  EXPECT_EQ(MathUtils::GetMinuteSecoundByTotalSecond(-5), "00:00");
  EXPECT_EQ(MathUtils::GetMinuteSecoundByTotalSecond(std::numeric_limits<float>::quiet_NaN()), "00:00");
  // For an absurdly long duration only the shape is checked: eight characters, as in 01:02:05.
  EXPECT_EQ(MathUtils::GetHourMinuteSecoundByTotalSecond(1e30f).size(), 8u);
}

TEST_F(MathUtilsTest, BigNumbersTakeTheUnitOfTheirThousands) {
  // The unit is chosen before rounding, so 999.6 becomes 1000 without a K and 999999 becomes
  // 1000K. 2.5e15 is 2.5 times the fifth power of a thousand and takes unit 5, "aa". Past the last
  // unit the number itself grows, as in 1000ZZ.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},         {999, "999"},      {999.6, "1000"},       {1000, "1K"},      {1234, "1.2K"},
      {1250, "1.3K"},   {10500, "10.5K"},  {100000, "100K"},      {999999, "1000K"}, {1e6, "1M"},
      {-1500, "-1.5K"}, {2.5e15, "2.5aa"}, {1.234e17, "123.4aa"}, {4e93, "4Aa"},     {7e171, "7AA"},
      {1e246, "1ZZ"},   {1e249, "1000ZZ"}, {1e300, "1e+54ZZ"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(MathUtils::GetSpecialUnitNumber(number), text) << number;
  EXPECT_EQ(MathUtils::GetSpecialUnitNumber(std::numeric_limits<double>::quiet_NaN()), "0");
  // Infinity is treated as the largest double, which still gives a finite text.
  EXPECT_EQ(MathUtils::GetSpecialUnitNumber(std::numeric_limits<double>::infinity()),
            MathUtils::GetSpecialUnitNumber(std::numeric_limits<double>::max()));
}

TEST_F(MathUtilsTest, TheUnitsRunThroughDoubledLetters) {
  // After the first five entries come three runs of 26 letters: aa to zz at 5 to 30, Aa to Zz at
  // 31 to 56 and AA to ZZ at 57 to 82.
  const auto& units = MathUtils::UnitString();
  EXPECT_EQ(units[0], "");
  EXPECT_EQ(units[4], "T");
  EXPECT_EQ(units[5], "aa");
  EXPECT_EQ(units[30], "zz");
  EXPECT_EQ(units[31], "Aa");
  EXPECT_EQ(units[56], "Zz");
  EXPECT_EQ(units[57], "AA");
  EXPECT_EQ(units[82], "ZZ");
}

TEST_F(MathUtilsTest, TheDigitCountIncludesTheSignAndReadsExponents) {
  EXPECT_EQ(MathUtils::GetNumberDigit(0), 0);
  // The result is one less than the number of whole digits: 999.9 has three and gives 2. A minus
  // sign counts as one more place, so -1000 gives 4 instead of 3.
  EXPECT_EQ(MathUtils::GetNumberDigit(999.9), 2);
  EXPECT_EQ(MathUtils::GetNumberDigit(-1000), 4);
  EXPECT_EQ(MathUtils::GetNumberDigit(999999999999999), 14);
  EXPECT_EQ(MathUtils::GetNumberDigit(1e15), 15);
  EXPECT_EQ(MathUtils::GetNumberDigit(9.99e200), 200);
}

TEST_F(MathUtilsTest, TheClockCountsFromTheFirstDayOfYearOne) {
  using namespace std::chrono;
  // The second day of year 1 has one full day of 86400 seconds behind it, plus the 90 added here.
  Calendar::Set(local_days(year{1} / January / 2) + 90s);
  EXPECT_DOUBLE_EQ(MathUtils::GetCurrentTimeSecond(), 86400 + 90);
}

TEST_F(MathUtilsTest, AVectorNeedsThreeValues) {
  const float values[] = {1, 2, 3, 4};
  EXPECT_EQ(MathUtils::ToVector3(values), Vector3(1, 2, 3));
  // A span of two values throws instead of reading past its end, while the surplus fourth value
  // above is ignored.
  EXPECT_THROW(MathUtils::ToVector3(std::span(values, 2)), std::out_of_range);
}

}  // namespace
}  // namespace drevomil
