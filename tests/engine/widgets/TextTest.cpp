/*
 * Checks how text is parsed, broken into lines and fitted to a widget. The first tests call the
 * free functions ParseRichText, LayOutText and DecodeUtf8 directly, with Lines turning a layout
 * back into readable strings. The later ones build a canvas from JSON and compare the Text
 * component's character rectangles, line count and preferred size with the Widget's own rectangle.
 * Expected numbers follow from two facts: a Chinese character is as wide as the font size, and a
 * line is 1.25 times as high.
 */
#include "engine/widgets/Text.h"

#include "engine/widgets/text/Font.h"
#include "support/engine/WidgetTest.h"

namespace drevomil {
namespace {

using TextTest = WidgetTest;

// Writes one to three bytes for each code, so codes must stay at or below U+FFFF. For 字, U+5B57,
// the three parts 0x5, 0x2D and 0x17 become the bytes E5 AD 97.
std::string Utf8(std::u32string_view codes) {
  std::string text;
  for (const char32_t code : codes) {
    if (code < 0x80) {
      text += static_cast<char>(code);
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (code >> 12));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return text;
}

/// The visible characters of each line, for text of size 1 in a room so many sizes wide.
std::vector<std::string> Lines(std::string_view text, float room, bool wrap = true) {
  const std::vector<StyledCharacter> characters = ParseRichText(text);
  const TextLayout layout =
      LayOutText(characters, {.room = {room, 100}, .fontSize = 1, .lineSpacing = 1.25f, .wrap = wrap});
  // Sized from the layout's own count rather than from the glyphs, so a blank line, which has no
  // glyph, still comes out as an empty string.
  std::vector<std::u32string> lines(layout.lineCount);
  for (const PlacedGlyph& glyph : layout.glyphs) {
    // Pens run downwards from 0 and a line is 1.25 high: a pen at -1.9 gives floor(1.52) = 1, the
    // second line. A glyph outside the counted lines makes at() throw.
    const int line = static_cast<int>(std::floor(-glyph.pen.y / 1.25f));
    lines.at(line) += glyph.character.code;
  }
  std::vector<std::string> result;
  for (const auto& line : lines) result.push_back(Utf8(line));
  return result;
}

TEST_F(TextTest, ChineseBreaksBetweenCharactersButKeepsPunctuationWordsAndNumbersTogether) {
  using L = std::vector<std::string>;
  // The regular face draws Chinese characters a full size wide, digits and Latin letters about half.
  ASSERT_FLOAT_EQ(Font::Advance(U'字', false), 1);
  struct Case {
    const char* text;
    float room;
    L lines;
  };
  // Digits stay together as a word does: 攻击力 takes 3 of the 5 sizes and 12345 about 2.5 more, so
  // the whole number moves down. In a room of 2.5 a third character would need 3, so each line
  // holds two.
  const Case cases[] = {
      {"一二三四五六七八", 4, L{"一二三四", "五六七八"}},
      // A comma may not begin a line, so the character before it comes along.
      {"一二三四，五六", 4, L{"一二三", "四，五六"}},
      {"一二三四。」五", 4, L{"一二三", "四。」五"}},
      // An opening mark may not end one.
      {"一二「三四五", 3, L{"一二", "「三四", "五"}},
      {"攻击力12345提升", 5, L{"攻击力", "12345提升"}},
      {"gain more gold", 4, L{"gain", "more", "gold"}},
      {"一\n\n二", 10, L{"一", "", "二"}},
      {"一二三四五六", 2.5f, L{"一二", "三四", "五六"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(Lines(test.text, test.room), test.lines);
  }
  // Without wrapping the room of 4 has no say, and all eight characters share a line.
  EXPECT_EQ(Lines("一二三四五六七八", 4, false), L{"一二三四五六七八"});
}

TEST_F(TextTest, AWordLongerThanTheLineIsCutWhereItMust) {
  // Twelve letters of about half a size need about 6, which is two lines of 3. Neither may be
  // empty, so the cut word starts on the first line.
  EXPECT_EQ(Lines("abcdefghijkl", 3).size(), 2u);
  for (const std::string& line : Lines("abcdefghijkl", 3)) EXPECT_FALSE(line.empty());
}

TEST_F(TextTest, TagsStyleTheCharactersAndAnythingElseInAngleBracketsIsText) {
  const std::vector<StyledCharacter> styled =
      ParseRichText("<color=#c8402e>红<size=60>大</size></color>字<b>粗</b><i>x</b>");
  // Four styled characters, three for "<i>", one for x and four for "</b>" make 12.
  ASSERT_EQ(styled.size(), 12u);
  EXPECT_EQ(styled[0].code, U'红');
  EXPECT_EQ(styled[0].color, Color::Parse("#c8402e"));
  EXPECT_EQ(styled[1].size, 60);
  // The inner size tag adds to the colour around it instead of replacing it.
  EXPECT_EQ(styled[1].color, styled[0].color);
  // Past the closing tags there is no colour at all, and a size of 0 means that no tag set one.
  EXPECT_FALSE(styled[2].color);
  EXPECT_EQ(styled[2].size, 0);
  EXPECT_TRUE(styled[3].bold);
  // "<i>" and the unmatched "</b>" are shown as they are.
  EXPECT_EQ(styled[4].code, U'<');
  EXPECT_FALSE(styled[4].bold);
  EXPECT_EQ(styled.back().code, U'>');
  // A size that is no number makes the tag plain text: its ten characters and the a.
  EXPECT_EQ(ParseRichText("<size=abc>a").size(), 11u);
}

TEST_F(TextTest, BrokenUtf8BecomesReplacementCharacters) {
  // Each bad byte is replaced by itself: one for FF, two for the three-byte sequence that stops
  // after its second byte.
  EXPECT_EQ(DecodeUtf8("a\xff\xe4\xb8"), (std::u32string{U'a', 0xFFFD, 0xFFFD, 0xFFFD}));
  // C0 AF is an overlong form of the slash and must not decode to one.
  EXPECT_EQ(DecodeUtf8("\xc0\xaf"), (std::u32string{0xFFFD, 0xFFFD}));
  EXPECT_EQ(DecodeUtf8("字"), U"字");
}

TEST_F(TextTest, EachVisibleCharacterHasARectangleInReadingOrder) {
  const Ref<SceneObject> canvas = Canvas(R"({"name": "Label", "components": {
      "Widget": {"size": [200, 300]},
      "Text": {"text": "<color=red>一</color> 二\n三 ", "fontSize": 50, "align": "TopLeft"}}})");
  const Ref<Text> text = canvas->Find("Label")->GetComponent<Text>();
  const std::vector<Rect> rects = text->CharacterRects();
  // The spaces and the line break get no rectangle, which leaves 一, 二 and 三.
  ASSERT_EQ(rects.size(), 3u);
  const Rect own = Widget::Of(*canvas->Find("Label")).LocalRect();
  EXPECT_FLOAT_EQ(rects[0].min.x, own.min.x);
  EXPECT_FLOAT_EQ(rects[0].max.y - rects[0].min.y, 50);
  // The space pushes the second character on, and the third starts the next line.
  EXPECT_GT(rects[1].min.x, rects[0].max.x);
  EXPECT_FLOAT_EQ(rects[1].min.y, rects[0].min.y);
  EXPECT_FLOAT_EQ(rects[2].min.x, own.min.x);
  // y grows upwards, so the lower line has the smaller value, by 62.5.
  EXPECT_FLOAT_EQ(rects[0].min.y - rects[2].min.y, 50 * 1.25f);
  EXPECT_EQ(text->LineCount(), 2);
}

TEST_F(TextTest, AlignmentPlacesTheLinesInTheWidget) {
  const Ref<SceneObject> canvas = Canvas(R"({"name": "Label", "components": {
      "Widget": {"size": [400, 300]}, "Text": {"text": "一二", "fontSize": 50, "align": "BottomRight"}}})");
  const Ref<Text> text = canvas->Find("Label")->GetComponent<Text>();
  const Rect own = Widget::Of(*canvas->Find("Label")).LocalRect();
  EXPECT_FLOAT_EQ(text->CharacterRects().back().max.x, own.max.x);
  // A line is 62.5 high and its character 50; half of the 12.5 left over lies below the character.
  EXPECT_NEAR(text->CharacterRects().back().min.y, own.min.y + 50 * 0.125f, 1e-3f);
  text->align = Anchor::Center;
  // Two characters are 100 wide, so centred on the widget's middle they start at -50. Changing the
  // field is enough for the next call to use it.
  EXPECT_FLOAT_EQ(text->CharacterRects().front().min.x, -50);
}

// At size 50 four characters fit across, giving three lines and a height of 187.5. At 40 five fit,
// and two lines fill exactly 100. With a minimum of 45 there are still three lines, 168.75 high,
// so the text overflows.
TEST_F(TextTest, TextShrinksAsFarAsAllowedToStayInside) {
  const Ref<SceneObject> canvas = Canvas(R"({"name": "Label", "components": {
      "Widget": {"size": [200, 100]}, "Text": {"text": "一二三四五六七八九十", "fontSize": 50, "minFontSize": 30}}})");
  const Ref<Text> text = canvas->Find("Label")->GetComponent<Text>();
  EXPECT_FALSE(text->Overflows());
  const Vector2 size = text->PreferredSize();
  EXPECT_LE(size.y, 100.01f);
  EXPECT_GT(size.y, 80);
  text->minFontSize = 45;
  EXPECT_TRUE(text->Overflows());
}

TEST_F(TextTest, FittingSizesTheWidgetToItsText) {
  const Ref<SceneObject> canvas = Canvas(R"(
    {"name": "Tag", "components": {"Widget": {"size": [10, 10]}, "Text": {"text": "三个字", "fit": "Both"}}},
    {"name": "Note", "components": {"Widget": {"size": [160, 10]}, "Text": {"text": "一二三四五六", "fit": "Height"}}})");
  // The expected sizes come from a font size of 40: three characters are 120 wide and a line is 50
  // high. The note keeps its width of 160, which holds four characters, so six need two lines.
  EXPECT_EQ(Widget::Of(*canvas->Find("Tag")).Size(), Vector2(120, 50));
  EXPECT_EQ(Widget::Of(*canvas->Find("Note")).Size(), Vector2(160, 100));
  canvas->Find("Tag")->GetComponent<Text>()->SetText("字");
  Step();
  EXPECT_EQ(Widget::Of(*canvas->Find("Tag")).Size(), Vector2(40, 50));
}

}  // namespace
}  // namespace drevomil
