#pragma once
// Places the glyphs of a text in lines: pixel units, pen positions on each line's baseline with
// y down from the top of the block. Wrapping breaks at spaces, and between any two CJK
// characters (those scripts have no spaces) except before a mark that may not begin a line or
// after one that may not end it; a CJK line that would leave one or two characters alone is
// evened out; a word longer than the width breaks where it must.
#include <string>
#include <vector>

#include "platform/ui/Font.h"

namespace sprint {

struct PlacedGlyph {
  const GlyphInfo* glyph = nullptr;
  float x = 0;  // pen position on the baseline
  float baseline = 0;
};

struct TextLine {
  size_t first = 0, count = 0;  // glyphs of the line
  float width = 0;
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  float width = 0;         // widest line
  float height = 0;        // all lines
  bool brokeWord = false;  // a word longer than the width had to break inside
  FontMetrics metrics;
};

// With measureOnly the glyphs are not rasterised (glyph pointers stay null): for trial sizes.
TextLayoutResult LayoutText(Font& font, const std::u32string& text, int pixelSize, float maxWidth,
                            bool wrap, float lineSpacing = 1, bool measureOnly = false);

}  // namespace sprint
