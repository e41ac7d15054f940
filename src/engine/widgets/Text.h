/// Text on a canvas. It reads the tags <color=...>, <size=...> and <b>.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/text/TextLayout.h"

namespace drevomil {

/// Which sides of a widget follow the size of its content.
enum class ContentFit { None, Width, Height, Both };

class Text : public Graphic {
 public:
  static void Describe(Schema& schema);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  /// One for each visible character in reading order, in the object's own space: none for white space
  /// or tags.
  std::vector<Rect> CharacterRects();
  /// The room that the text takes at the widget's present width.
  Vector2 PreferredSize() { return Layout().size; }
  int LineCount() { return Layout().lineCount; }
  /// Whether the text, shrunk as far as it may be, is larger than the widget.
  bool Overflows();
  /// Sizes the widget as `fit` asks; done in every layout pass.
  void FitWidget();
  void Paint(Painter& painter) override;

  float fontSize = 40;
  /// Above 0, the text shrinks as far as this to stay inside the widget.
  float minFontSize = 0;
  Anchor align = Anchor::Center;
  bool bold = false;
  bool wrap = true;
  /// From baseline to baseline, in font sizes.
  float lineSpacing = 1.25f;
  ContentFit fit = ContentFit::None;
  /// The width of the line around the characters.
  float outline = 0;
  Color outlineColor{0.12f, 0.1f, 0.09f, 1};
  /// The shadow's offset; zero for none.
  Vector2 shadow{0};
  Color shadowColor{0, 0, 0, 0.5f};

 protected:
  /// What is laid out for a text; asked once after each change.
  virtual std::string DisplayText(const std::string& text) { return text; }

 private:
  const TextLayout& Layout();
  /// Where the layout's top left corner lies in the object's space.
  Vector2 Origin();

  std::string text_;
  std::vector<StyledCharacter> characters_;
  bool parsed_ = false;
  TextFormat Format();

  TextFormat format_;
  TextLayout layout_;
  bool laidOut_ = false;
};

}  // namespace drevomil
