#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"

namespace sprint {

namespace {
int PixelSize(float size, float ppu) {
  return std::clamp(static_cast<int>(std::lround(size * ppu)), 2, 512);
}
}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  codepoints_ = utf8::Decode(text_);
  ++textVersion_;
}

float Text::preferredWidth() const {
  auto r =
      LayoutText(Font::Get(fontStyle), codepoints_, PixelSize(fontSize, 1), 0, false, lineSpacing);
  return r.width;
}

float Text::preferredHeight() const {
  auto* rt = rectTransform();
  float w = rt ? rt->rect().width : 0;
  auto r =
      LayoutText(Font::Get(fontStyle), codepoints_, PixelSize(fontSize, 1), w, wrap, lineSpacing);
  return r.height;
}

const TextLayoutResult& Text::CurrentLayout(const UiRect& rect, float ppu, int& px) {
  LayoutKey key{textVersion_, fontSize, rect.width, rect.height, ppu,
                lineSpacing,  minSize,  wrap,       bestFit,     fontStyle};
  if (key == cachedKey_) {
    px = cachedPixelSize_;
    return cached_;
  }
  Font& font = Font::Get(fontStyle);
  float size = fontSize;
  px = PixelSize(size, ppu);
  TextLayoutResult layout = LayoutText(font, codepoints_, px, rect.width * ppu, wrap, lineSpacing);
  if (bestFit) {
    // Halve the range of sizes until the largest one that fits is found.
    auto fits = [&](const TextLayoutResult& l) {
      return l.height <= rect.height * ppu + 0.5f && l.width <= rect.width * ppu + 0.5f;
    };
    if (!fits(layout)) {
      float lo = std::min(minSize, fontSize), hi = fontSize;
      for (int i = 0; i < 8 && hi - lo > 0.5f; ++i) {
        float mid = (lo + hi) * 0.5f;
        if (fits(LayoutText(font, codepoints_, PixelSize(mid, ppu), rect.width * ppu, wrap,
                            lineSpacing)))
          lo = mid;
        else
          hi = mid;
      }
      size = lo;
      px = PixelSize(size, ppu);
      layout = LayoutText(font, codepoints_, px, rect.width * ppu, wrap, lineSpacing);
    }
  }
  shownSize_ = size;
  cachedKey_ = key;
  cached_ = std::move(layout);
  cachedPixelSize_ = px;
  return cached_;
}

void Text::Populate(UiMesh& mesh, const UiBuildContext& context) {
  auto* rt = rectTransform();
  if (!rt || codepoints_.empty()) return;
  UiRect rect = rt->rect();
  float ppu = std::max(1e-3f, context.pixelsPerUnit);
  Font& font = Font::Get(fontStyle);
  int px = 0;
  const TextLayoutResult& layout = CurrentLayout(rect, ppu, px);

  int column = static_cast<int>(alignment) % 3;
  int row = static_cast<int>(alignment) / 3;
  float blockHeight = layout.height / ppu;
  float top = row == 0   ? rect.y + rect.height
              : row == 1 ? rect.y + (rect.height + blockHeight) * 0.5f
                         : rect.y + blockHeight;
  // Snap the block to whole pixels vertically so glyphs sample their atlas texels one to one.
  top = std::round(top * ppu) / ppu;

  auto emit = [&](Vector2 offset, Color c) {
    for (const TextLine& line : layout.lines) {
      float lineWidth = line.width / ppu;
      float left = column == 0   ? rect.x
                   : column == 1 ? rect.x + (rect.width - lineWidth) * 0.5f
                                 : rect.x + rect.width - lineWidth;
      left = std::round(left * ppu) / ppu;
      for (size_t i = line.first; i < line.first + line.count; ++i) {
        const PlacedGlyph& pg = layout.glyphs[i];
        const GlyphInfo& g = *pg.glyph;
        if (g.page < 0) continue;
        float x = left + (std::round(pg.x) + g.left) / ppu + offset.x;
        float y = top - (pg.baseline - g.top) / ppu + offset.y;  // the bitmap's top edge
        UiRect q{x, y - g.height / ppu, g.width / ppu, g.height / ppu};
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
