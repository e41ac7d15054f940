#include "ui/feedback/HyperlinkText.h"

#include <cctype>
#include <regex>

#include "engine/Log.h"
#include "engine/assets/Schema.h"
#include "services/HostApplication.h"

namespace drevomil {

namespace {

const std::regex& LinkPattern() {
  static const std::regex pattern("<a href=([^>\\n\\s]+)>([\\s\\S]*?)</a>");
  return pattern;
}

/// Characters that the layout draws: neither white space nor inside a tag. Counts UTF-8 code points.
int VisibleCount(std::string_view text) {
  int count = 0;
  bool inTag = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;
    if (byte == '<' && text.find('>', i) != std::string_view::npos) inTag = true;
    if (!inTag && !std::isspace(byte)) ++count;
    if (byte == '>') inTag = false;
  }
  return count;
}

}  // namespace

void HyperlinkText::Describe(Schema& schema) { Text::Describe(schema); }

std::string HyperlinkText::DisplayText(const std::string& text) {
  hrefInfos.clear();
  std::string shown;
  int visible = 0;
  auto from = text.cbegin();
  for (std::sregex_iterator match(text.begin(), text.end(), LinkPattern()), end; match != end; ++match) {
    const std::string before(from, (*match)[0].first);
    const std::string label = (*match)[2].str();
    visible += VisibleCount(before);
    const int length = VisibleCount(label);
    hrefInfos.push_back({visible, visible + length, (*match)[1].str()});
    visible += length;
    shown += before + "<color=" + std::string(kLinkColor) + ">" + label + "</color>";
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
