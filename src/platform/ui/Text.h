#pragma once
// A text drawn in the font's glyph atlases, at the pixel size it appears on screen so it stays
// crisp. UTF-8 in; any script the fonts cover; an unknown character shows as a box.
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace sprint {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  float fontSize = 40;  // canvas units (about the height of a capital plus descender)
  Font::Style fontStyle = Font::Style::Regular;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  float lineSpacing = 1;
  Color outlineColor{0, 0, 0, 0.6f};
  float outlineWidth = 0;  // canvas units; 0: no outline
  // Shrinks the size (down to minSize) until the text fits its rectangle.
  bool bestFit = false;
  float minSize = 10;

  // Size the text needs in local units, unwrapped (width) and wrapped to the rectangle (height).
  float preferredWidth() const;
  float preferredHeight() const;
  // The font size used in the last build (after best fit).
  float shownFontSize() const { return shownSize_; }

  void Populate(UiMesh& mesh, const UiBuildContext& context) override;

 protected:
  bool SameLookAsLastBuild() override;

 private:
  struct Look {
    uint64_t textVersion = 0, fontGeneration = 0;
    float fontSize = 0, lineSpacing = 0, outlineWidth = 0, minSize = 0;
    Font::Style style = Font::Style::Regular;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false, bestFit = false;
    Color outlineColor;
    bool operator==(const Look&) const = default;
  };
  Look lastLook_;
  // The last layout, reused while nothing it depends on has changed.
  struct LayoutKey {
    uint64_t textVersion = 0;
    float fontSize = 0, width = 0, height = 0, ppu = 0, lineSpacing = 0, minSize = 0;
    bool wrap = false, bestFit = false;
    uint64_t fontGeneration = 0;
    Font::Style style = Font::Style::Regular;
    bool operator==(const LayoutKey&) const = default;
  };
  const TextLayoutResult& CurrentLayout(const UiRect& rect, float ppu, int& pixelSize);

  std::string text_;
  std::u32string codepoints_;
  uint64_t textVersion_ = 1;
  float shownSize_ = 0;
  LayoutKey cachedKey_;
  TextLayoutResult cached_;
  int cachedPixelSize_ = 0;
};

}  // namespace sprint
