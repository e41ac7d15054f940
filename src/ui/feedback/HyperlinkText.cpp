#include "ui/feedback/HyperlinkText.h"

#include <regex>

#include "engine/Log.h"
#include "engine/assets/Schema.h"
#include "engine/widgets/text/RichText.h"
#include "services/HostApplication.h"

namespace drevomil {

namespace {

const std::regex& LinkPattern() {
  static const std::regex pattern("<a href=([^>\\n\\s]+)>([\\s\\S]*?)</a>");
  return pattern;
}

/// Characters that the layout draws, and so has a rectangle for: neither white space nor part of a tag.
int VisibleCount(std::string_view text) {
  int count = 0;
  for (const StyledCharacter& character : ParseRichText(text)) count += !IsWhiteSpace(character.code);
  return count;
}

}  // namespace

void HyperlinkText::Describe(Schema& schema) { Text::Describe(schema); }

std::string HyperlinkText::DisplayText(const std::string& text) {
  hrefInfos.clear();
  std::string shown;
  auto from = text.cbegin();
  for (std::sregex_iterator match(text.begin(), text.end(), LinkPattern()), end; match != end; ++match) {
    // Counted over all that is shown so far, as the layout reads it.
    shown.append(from, (*match)[0].first);
    const int start = VisibleCount(shown);
    shown += "<color=" + std::string(kLinkColor) + ">" + (*match)[2].str() + "</color>";
    hrefInfos.push_back({start, VisibleCount(shown), (*match)[1].str()});
    from = (*match)[0].second;
  }
  shown.append(from, text.cend());
  return shown;
}

void HyperlinkText::OnPointerClick(const PointerEvent& event) {
  const Vector3 local = Object().InverseTransformPoint(Vector3(event.position, 0));
  const Vector2 point(local.x, local.y);
  const std::vector<Rect> rects = CharacterRects();
  for (const HyperlinkInfo& link : std::vector<HyperlinkInfo>(hrefInfos)) {
    for (int i = link.startIndex; i < link.endIndex && i < static_cast<int>(rects.size()); ++i) {
      const Rect& area = rects[i];
      // A tap on a character's very border belongs to neither side.
      if (point.x > area.min.x && point.x < area.max.x && point.y > area.min.y && point.y < area.max.y) {
        OnHyperlinkTextInfo(link.linkUrl);
        break;
      }
    }
  }
}

void HyperlinkText::OnHyperlinkTextInfo(const std::string& url) {
  Log::Info("OnHyperlinkTextInfo:{}", url);
  for (const auto& [prefix, handler] : UrlEvents) {
    if (url.starts_with(prefix)) {
      handler(url);
      return;
    }
  }
  if (HostApplication.IsWired()) HostApplication->OpenLink(url);
}

}  // namespace drevomil
