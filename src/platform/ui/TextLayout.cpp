/*
 * Breaks a string into lines and gives each glyph a pen position. The text is first split at
 * newlines into items with their advances, then each line is cut to maxWidth, and a last pass adds
 * kerning and sets the baselines and sizes. Measuring takes the same path with advances alone, so
 * trial and final layouts break by the same rules.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

namespace sprint {

namespace {
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FA1F);
}

struct Item {
  char32_t c;
  const GlyphInfo* glyph;
  float advance;
};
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
    size_t start = 0;
    while (start < line.size()) {
      float w = 0;
      size_t end = start, lastBreak = start;  // lastBreak: index after which we may break
      bool haveBreak = false;
      for (; end < line.size(); ++end) {
        float next = w + line[end].advance;
        // The first item is accepted even when it is wider than maxWidth, so each pass consumes
        // something and the loop ends.
        if (next > maxWidth && end > start) break;
        w = next;
        // A break may follow a space or a CJK character, or come just before a CJK character.
        if (line[end].c == U' ' || IsCjk(line[end].c) ||
            (end + 1 < line.size() && IsCjk(line[end + 1].c))) {
          lastBreak = end + 1;
          haveBreak = true;
        }
      }
      // With advances of 10 and maxWidth 45, "ab cde" stops at d and is cut after the space,
      // giving "ab" and "cde". Without a break point the cut falls at the overflow, inside the
      // word.
      size_t cut = end;
      if (end < line.size() && haveBreak && lastBreak > start)
        cut = lastBreak;
      else if (end < line.size())
        out.brokeWord = true;
      std::vector<Item> piece(line.begin() + static_cast<long>(start),
                              line.begin() + static_cast<long>(cut));
      while (!piece.empty() && piece.back().c == U' ') piece.pop_back();
      wrapped.push_back(std::move(piece));
      start = cut;
      while (start < line.size() && line[start].c == U' ') ++start;
    }
    // A blank line between two newlines still takes up a line.
    if (line.empty()) wrapped.emplace_back();
  }

  float baseline = out.metrics.ascent;
  for (auto& line : wrapped) {
    TextLine tl;
    tl.first = out.glyphs.size();
    float x = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      // The wrap test adds advances only; kerning enters the line width here.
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
  // Line pitches lie between baselines, so three lines with pitch 20, ascent 16 and descent 4 are
  // 60 high.
  out.height = out.lines.empty() ? 0
                                 : lineHeight * static_cast<float>(out.lines.size() - 1) +
                                       out.metrics.ascent + out.metrics.descent;
  return out;
}

}  // namespace sprint
