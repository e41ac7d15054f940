/// A text whose links, written `<a href=id>label</a>`, are shown as coloured labels and can be tapped.
/// A tapped link goes to the first handler whose key begins its id, or else is opened as an address.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Text.h"

namespace drevomil {

struct HyperlinkInfo {
  /// Visible characters of the displayed text: the first of the label, and one past its last.
  int startIndex = 0;
  int endIndex = 0;
  std::string linkUrl;
};

class HyperlinkText : public Text, public ClickHandler {
 public:
  static void Describe(Schema& schema);

  /// The label's colour.
  static constexpr std::string_view kLinkColor = "#956624";

  void OnPointerClick(const PointerEvent& event) override;
  /// Raises the link as a tap on it does.
  void OnHyperlinkTextInfo(const std::string& url);

  const std::vector<HyperlinkInfo>& Links() { return hrefInfos; }
  /// Handlers by the beginning of a link's id, asked in the order they were added.
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> UrlEvents;

 protected:
  std::string DisplayText(const std::string& text) override;

 private:
  std::vector<HyperlinkInfo> hrefInfos;
};

}  // namespace drevomil
