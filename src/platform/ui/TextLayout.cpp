#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace sprint {

namespace {
bool IsCjk(char32_t c) {
  // Ideographs, kana, Hangul, CJK punctuation and full-width forms.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FA1F);
}

// Characters that may not begin a line in Chinese and Japanese text (closing marks, small kana,
// the prolonged sound mark, sentence punctuation), and those that may not end one (opening marks).
bool MayNotStartLine(char32_t c) {
  static constexpr std::u32string_view kNoStart =
      U"、。，．・：；？！ー〜…‥）」』】〕〉》〙〗｝］）ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョ"
      U"ヮヵヶ"
      U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ々〻ゝゞヽヾ%,.:;?!)]}\u00BB\u2019\u201D";
  return kNoStart.find(c) != std::u32string_view::npos;
}
bool MayNotEndLine(char32_t c) {
  static constexpr std::u32string_view kNoEnd = U"（「『【〔〈《〘〖｛［(［{\u00AB\u2018\u201C";
  return kNoEnd.find(c) != std::u32string_view::npos;
}

struct Item {
  char32_t c;
  const GlyphInfo* glyph;
  float advance;
};

// A break may fall after `i`: at a space, or next to a CJK character, unless the next character
// may not begin a line or this one may not end one.
bool MayBreakAfter(const std::vector<Item>& line, size_t i) {
  if (i + 1 >= line.size()) return true;
  char32_t next = line[i + 1].c;
  // A space before a mark ("t'arrêter !") keeps the mark on its line.
  if (line[i].c == U' ') return !MayNotStartLine(next);
  if (!IsCjk(line[i].c) && !IsCjk(next)) return false;
  return !MayNotStartLine(next) && !MayNotEndLine(line[i].c);
}

// The pieces [start, cut) of one hard line wrapped at `maxWidth`.
std::vector<std::pair<size_t, size_t>> WrapLine(const std::vector<Item>& line, float maxWidth,
                                                bool& brokeWord) {
  std::vector<std::pair<size_t, size_t>> pieces;
  size_t start = 0;
  while (start < line.size()) {
    float w = 0;
    size_t end = start, lastBreak = start;  // lastBreak: index after which we may break
    bool haveBreak = false;
    for (; end < line.size(); ++end) {
      float next = w + line[end].advance;
      if (next > maxWidth && end > start) break;
      w = next;
      if (MayBreakAfter(line, end)) {
        lastBreak = end + 1;
        haveBreak = true;
      }
    }
    size_t cut = end;
    if (end < line.size() && haveBreak && lastBreak > start)
      cut = lastBreak;
    else if (end < line.size())
      brokeWord = true;
    pieces.emplace_back(start, cut);
    start = cut;
    while (start < line.size() && line[start].c == U' ') ++start;
  }
  return pieces;
}

bool HasCjk(const std::vector<Item>& line) {
  return std::any_of(line.begin(), line.end(), [](const Item& i) { return IsCjk(i.c); });
}

// Chinese and Japanese lines break between characters, so a long line can leave one or two
// characters alone on the last line. Such a line is wrapped again at the narrowest width that
// keeps the same number of lines, which evens the lines out.
std::vector<std::pair<size_t, size_t>> WrapWithoutOrphans(const std::vector<Item>& line,
                                                          float maxWidth, bool& brokeWord) {
  std::vector<std::pair<size_t, size_t>> pieces = WrapLine(line, maxWidth, brokeWord);
  if (pieces.size() < 2 || pieces.back().second - pieces.back().first > 2 || !HasCjk(line))
    return pieces;
  float step = std::max(1.f, line.front().advance / 4);
  for (float width = maxWidth - step; width > 0; width -= step) {
    bool broke = false;
    std::vector<std::pair<size_t, size_t>> narrower = WrapLine(line, width, broke);
    if (narrower.size() != pieces.size() || broke) break;
    pieces = std::move(narrower);
  }
  // Still alone (the marks would not let an even wrap keep its lines): the line before gives the
  // last one a character or two, where a break may fall and the last line still fits.
  auto& [lastStart, lastEnd] = pieces.back();
  auto& [prevStart, prevEnd] = pieces[pieces.size() - 2];
  for (size_t give = 1; lastEnd - lastStart <= 2 && give <= 2; ++give) {
    if (prevEnd < prevStart + give + 3) break;
    size_t cut = prevEnd - give;
    if (!MayBreakAfter(line, cut - 1) || line[cut - 1].c == U' ') continue;
    float width = 0;
    for (size_t i = cut; i < lastEnd; ++i) width += line[i].advance;
    if (width > maxWidth) break;
    prevEnd = cut;
    lastStart = cut;
  }
  return pieces;
}
}  // namespace

TextLayoutResult LayoutText(Font& font, const std::u32string& text, int px, float maxWidth,
                            bool wrap, float lineSpacing, bool measureOnly) {
  TextLayoutResult out;
  out.metrics = font.Metrics(px);
  float lineHeight = out.metrics.lineHeight * lineSpacing;

  // Split into hard lines, then wrap each.
  std::vector<std::vector<Item>> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c == U'\n') {
      lines.emplace_back();
      continue;
    }
    if (c < 0x20 || c == 0x7F) continue;
    if (c == U'\t') c = U' ';
    const GlyphInfo* g = measureOnly ? nullptr : &font.Glyph(c, px);
    lines.back().push_back({c, g, g ? g->advance : font.Advance(c, px)});
  }

  std::vector<std::vector<Item>> wrapped;
  for (auto& line : lines) {
    if (!wrap || maxWidth <= 0) {
      wrapped.push_back(std::move(line));
      continue;
    }
    for (auto [start, cut] : WrapWithoutOrphans(line, maxWidth, out.brokeWord)) {
      std::vector<Item> piece(line.begin() + static_cast<long>(start),
                              line.begin() + static_cast<long>(cut));
      while (!piece.empty() && piece.back().c == U' ') piece.pop_back();
      wrapped.push_back(std::move(piece));
    }
    if (line.empty()) wrapped.emplace_back();
  }

  float baseline = out.metrics.ascent;
  for (auto& line : wrapped) {
    TextLine tl;
    tl.first = out.glyphs.size();
    float x = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      if (i > 0) x += font.Kerning(line[i - 1].c, line[i].c, px);
      out.glyphs.push_back({line[i].glyph, x, baseline});
      x += line[i].advance;
    }
    tl.count = out.glyphs.size() - tl.first;
    tl.width = x;
    out.width = std::max(out.width, x);
    out.lines.push_back(tl);
    baseline += lineHeight;
  }
  out.height = out.lines.empty() ? 0
                                 : lineHeight * static_cast<float>(out.lines.size() - 1) +
                                       out.metrics.ascent + out.metrics.descent;
  return out;
}

}  // namespace sprint
