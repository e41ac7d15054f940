/*
 * Checks the conversions, the shuffle and the small text and value helpers of Extensions. Two ways
 * of reading a number are held apart: ConvertTo answers unusable input with the type's default,
 * while ToInt clamps numbers that are too large and throws on text that is no whole number. The
 * shuffle test relies on Relaunch putting the shared generator back to its start, so that draws
 * from two runs can be compared.
 */
#include "core/Extensions.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/core/CoreTest.h"

namespace drevomil {
namespace {

class ExtensionsTest : public CoreTest {};

TEST_F(ExtensionsTest, ConfigurationTextsConvertOrGiveTheirDefault) {
  using Extensions::ConvertTo;
  EXPECT_EQ(ConvertTo<int>(std::string_view("12")), 12);
  EXPECT_EQ(ConvertTo<int>(std::string_view(" -7 ")), -7);
  // The whole text must be an integer: "12.5" is not cut to 12 but gives the default 0.
  EXPECT_EQ(ConvertTo<int>(std::string_view("12.5")), 0);
  EXPECT_EQ(ConvertTo<int>(std::string_view("1,000")), 0);
  // 3000000000 is above the int maximum of 2147483647 and gives the default, where ToInt would
  // clamp it.
  EXPECT_EQ(ConvertTo<int>(std::string_view("3000000000")), 0);
  EXPECT_EQ(ConvertTo<int>(std::string_view("")), 0);
  EXPECT_EQ(ConvertTo<float>(std::string_view("0.5")), 0.5f);
  EXPECT_EQ(ConvertTo<float>(std::string_view("+2")), 2.f);
  // Text that reads as no finite float gives 0 as well; 1e39 is beyond the float maximum of about
  // 3.4e38.
  EXPECT_EQ(ConvertTo<float>(std::string_view("nan")), 0.f);
  EXPECT_EQ(ConvertTo<float>(std::string_view("1e39")), 0.f);
  EXPECT_TRUE(ConvertTo<bool>(std::string_view("true")));
  EXPECT_TRUE(ConvertTo<bool>(std::string_view("TRUE")));
  EXPECT_FALSE(ConvertTo<bool>(std::string_view("1")));
  EXPECT_FALSE(ConvertTo<bool>(std::string_view("yes")));
  EXPECT_EQ(ConvertTo<int>(7), 7) << "a value of the type itself";
  EXPECT_EQ(ConvertTo<int>(2.5), 2) << "halves go to the even neighbour";
  EXPECT_EQ(ConvertTo<int>(1e12), 0);
  EXPECT_EQ(ConvertTo<int>(std::optional<double>()), 0);
}

TEST_F(ExtensionsTest, WholeNumbersParseOrThrow) {
  // Empty text counts as 0 and is not an error, unlike "four" below.
  EXPECT_EQ(Extensions::ToInt(""), 0);
  EXPECT_EQ(Extensions::ToInt("42"), 42);
  EXPECT_EQ(Extensions::ToInt("99999999999"), std::numeric_limits<int>::max());
  EXPECT_EQ(Extensions::ToInt("-99999999999"), std::numeric_limits<int>::min());
  EXPECT_THROW(Extensions::ToInt("4.2"), std::invalid_argument);
  EXPECT_THROW(Extensions::ToInt("four"), std::invalid_argument);
}

TEST_F(ExtensionsTest, AShuffleKeepsTheElementsAndShortListsDrawNothing) {
  std::vector<int> empty;
  std::vector<int> one{5};
  Extensions::Shuffle(empty);
  Extensions::Shuffle(one);
  // Had either shuffle drawn a number, this would be a later value of the sequence and would
  // differ from the first draw after Relaunch.
  const std::uint64_t firstDraw = Extensions::ShuffleGenerator().Bits();
  Relaunch();
  EXPECT_EQ(Extensions::ShuffleGenerator().Bits(), firstDraw) << "the shuffles drew nothing";
  EXPECT_EQ(one, std::vector{5});

  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  Extensions::Shuffle(list);
  // One of the 40320 orders of eight elements is the original, and drawing it would fail this
  // line. Sorting afterwards shows that no element was lost or doubled.
  EXPECT_NE(list, (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
  std::ranges::sort(list);
  EXPECT_EQ(list, (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ExtensionsTest, SmallTextAndValueHelpers) {
  EXPECT_EQ(Extensions::ToSucceed("Relive"), "ReliveSucceed");
  EXPECT_EQ(Extensions::ToFailed("Relive"), "ReliveFailed");
  EXPECT_EQ(Extensions::ToEvent("Close"), "EventClose");
  EXPECT_TRUE(Extensions::Approximately(0.1f, 0.1f));
  // The very next float above 0.1 already counts as different, so the tolerance is smaller than
  // one float step here.
  EXPECT_FALSE(Extensions::Approximately(0.1f, std::nextafter(0.1f, 1.f)));
  // Infinity makes a vector invalid, yet it is not NaN, so the two helpers answer differently for
  // the same input.
  EXPECT_TRUE(Extensions::IsInvaildVector({0, std::numeric_limits<float>::infinity(), 0}));
  EXPECT_FALSE(Extensions::IsNaN({0, std::numeric_limits<float>::infinity(), 0}));
  // The factor multiplies the alpha the colour already has: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(Extensions::Alpha(Color{1, 1, 1, 0.5f}, 0.5f).a, 0.25f);
  EXPECT_THROW(Extensions::Random(std::vector<std::string>()), std::out_of_range);
}

}  // namespace
}  // namespace drevomil
