#include "engine/Utf8.h"

#include <gtest/gtest.h>

#include "engine/widgets/text/RichText.h"

namespace drevomil {
namespace {

TEST(Utf8Test, WellFormedTextPassesAndEachByteThatOpensNoCharacterIsReplaced) {
  const struct {
    std::string_view text;
    std::string_view replaced;
  } cases[] = {
      {"plain", "plain"},
      {"é冰😀", "é冰😀"},
      {std::string_view("a\0b", 3), std::string_view("a\0b", 3)},
      // A stray continuation byte, a character cut short, an overlong form, a surrogate, points past
      // U+10FFFF, and a byte that opens nothing.
      {"\x80", "\uFFFD"},
      {"\xe5\x86", "\uFFFD\uFFFD"},
      {"\xc0\xaf", "\uFFFD\uFFFD"},
      {"\xe0\x80\xaf", "\uFFFD\uFFFD\uFFFD"},
      {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xf5", "\uFFFD"},
      {"冰\xff剑", "冰\uFFFD剑"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(std::string(entry.text));
    EXPECT_EQ(IsUtf8(entry.text), entry.text == entry.replaced);
    EXPECT_EQ(ReplaceBadUtf8(entry.text), entry.replaced);
    // Drawn text reads the same characters.
    EXPECT_EQ(DecodeUtf8(entry.text), DecodeUtf8(entry.replaced));
  }
}

}  // namespace
}  // namespace drevomil
