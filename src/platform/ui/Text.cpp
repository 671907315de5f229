#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"

namespace sprint {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  codepoints_ = utf8::Decode(text_);
  ++textVersion_;
}

// Measured at the size in canvas units (one pixel a unit), without rasterising.
float Text::preferredWidth() const {
  int px = std::max(2, static_cast<int>(std::lround(fontSize)));
  auto r = LayoutText(Font::Get(fontStyle), codepoints_, px, 0, false, lineSpacing, true);
  return r.width * fontSize / static_cast<float>(px);
}

float Text::preferredHeight() const {
  auto* rt = rectTransform();
  float w = rt ? rt->rect().width : 0;
  int px = std::max(2, static_cast<int>(std::lround(fontSize)));
  float k = static_cast<float>(px) / std::max(1e-3f, fontSize);
  auto r = LayoutText(Font::Get(fontStyle), codepoints_, px, w * k, wrap, lineSpacing, true);
  return r.height / k;
}

const TextLayoutResult& Text::CurrentLayout(const UiRect& rect, float ppu, int& px) {
  Font& font = Font::Get(fontStyle);
  LayoutKey key{textVersion_, fontSize, rect.width, rect.height,       ppu,      lineSpacing,
                minSize,      wrap,     bestFit,    font.generation(), fontStyle};
  if (key == cachedKey_) {
    px = cachedPixelSize_;
    return cached_;
  }
  float size = fontSize;
  if (bestFit) {
    // Halve the range of sizes, measuring without rasterising, to the largest that fits
    // without breaking a word in two (a smaller word reads better than half a word).
    // Measured at the atlas size the text will be drawn at, so the trial and the drawing agree.
    auto fits = [&](float s) {
      int trialPx = Font::AtlasPixelSize(s * ppu);
      float unit = static_cast<float>(trialPx) / std::max(1e-3f, s);
      auto l = LayoutText(font, codepoints_, trialPx, rect.width * unit, wrap, lineSpacing, true);
      return l.height <= rect.height * unit + 0.5f && l.width <= rect.width * unit + 0.5f &&
             !l.brokeWord;
    };
    if (!fits(size)) {
      float lo = std::min(minSize, fontSize), hi = fontSize;
      for (int i = 0; i < 8 && hi - lo > 0.5f; ++i) {
        float mid = (lo + hi) * 0.5f;
        (fits(mid) ? lo : hi) = mid;
      }
      size = lo;
    }
  }
  px = Font::AtlasPixelSize(size * ppu);
  // The layout is in atlas pixels: px of them span `size` canvas units.
  float pixelsPerUnit = static_cast<float>(px) / std::max(1e-3f, size);
  cached_ = LayoutText(font, codepoints_, px, rect.width * pixelsPerUnit, wrap, lineSpacing);
  shownSize_ = size;
  cachedKey_ = key;
  cachedPixelSize_ = px;
  return cached_;
}

bool Text::SameLookAsLastBuild() {
  return Remember(lastLook_,
                  Look{textVersion_, Font::Get(fontStyle).generation(), fontSize, lineSpacing,
                       outlineWidth, minSize, fontStyle, alignment, wrap, bestFit, outlineColor});
}

void Text::Populate(UiMesh& mesh, const UiBuildContext& context) {
  auto* rt = rectTransform();
  if (!rt || codepoints_.empty()) return;
  UiRect rect = rt->rect();
  float ppu = std::max(1e-3f, context.pixelsPerUnit);
  Font& font = Font::Get(fontStyle);
  int px = 0;
  const TextLayoutResult& layout = CurrentLayout(rect, ppu, px);
  float unit = shownSize_ / static_cast<float>(px);  // canvas units per atlas pixel

  int column = static_cast<int>(alignment) % 3;
  int row = static_cast<int>(alignment) / 3;
  float blockHeight = layout.height * unit;
  float top = row == 0   ? rect.y + rect.height
              : row == 1 ? rect.y + (rect.height + blockHeight) * 0.5f
                         : rect.y + blockHeight;
  // Snap to whole screen pixels so glyphs drawn at their own size sample texels one to one.
  auto snap = [ppu](float v) { return std::round(v * ppu) / ppu; };
  top = snap(top);

  auto emit = [&](Vector2 offset, Color c) {
    for (const TextLine& line : layout.lines) {
      float lineWidth = line.width * unit;
      float left = column == 0   ? rect.x
                   : column == 1 ? rect.x + (rect.width - lineWidth) * 0.5f
                                 : rect.x + rect.width - lineWidth;
      left = snap(left);
      for (size_t i = line.first; i < line.first + line.count; ++i) {
        const PlacedGlyph& pg = layout.glyphs[i];
        const GlyphInfo& g = *pg.glyph;
        if (g.page < 0) continue;
        float x = left + (std::round(pg.x) + g.left) * unit + offset.x;
        float y = top - (pg.baseline - g.top) * unit + offset.y;  // the bitmap's top edge
        UiRect q{x, y - g.height * unit, g.width * unit, g.height * unit};
        mesh.AddQuad(q, g.uv, c, c, font.page(g.page), true);
      }
    }
  };
  Color main = finalColor();
  if (outlineWidth > 0 && outlineColor.a > 0) {
    Color oc = outlineColor;
    oc.a *= main.a;
    float w = outlineWidth, d = outlineWidth * 0.7071f;
    const Vector2 offsets[] = {{-w, 0},  {w, 0},  {0, -w}, {0, w},
                               {-d, -d}, {d, -d}, {-d, d}, {d, d}};
    for (Vector2 o : offsets) emit(o, oc);
  }
  emit({0, 0}, main);
}

}  // namespace sprint
