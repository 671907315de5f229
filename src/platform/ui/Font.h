#pragma once
// A font style (regular or bold) with its fallback chain, from the font list the game gives the
// engine (EngineConfig::fonts). Glyphs are rasterised on demand, at the pixel size they are drawn
// at, into atlas pages whose alpha is the coverage. A code point that no face has is drawn as a
// hollow box. Each engine has its own two fonts (their files and glyphs go with it). A fallback
// face's file is read when a glyph first needs it.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture2D.h"
#include "platform/ui/FontList.h"
#include "platform/ui/RectTransform.h"

namespace sprint {

struct GlyphInfo {
  int page = -1;   // atlas page, -1 when the glyph has no pixels (a space)
  UiRect uv;       // in the page, v down
  float left = 0;  // bitmap box relative to the pen on the baseline, pixels, y up
  float top = 0;
  float width = 0;
  float height = 0;
  float advance = 0;
  bool missing = false;  // drawn as the box
};

struct FontMetrics {
  float ascent = 0;      // pixels above the baseline
  float descent = 0;     // pixels below it (positive)
  float lineHeight = 0;  // baseline to baseline
};

class Font {
 public:
  enum class Style { Regular, Bold };
  // The running engine's font of that style.
  static Font& Get(Style style);
  static Font& Regular() { return Get(Style::Regular); }
  static Font& Bold() { return Get(Style::Bold); }

  ~Font();
  // The glyph rasterised at the pixel size (the first use draws it into an atlas page).
  const GlyphInfo& Glyph(char32_t codepoint, int pixelSize);
  // Only the advance, without rasterising (for measuring text at trial sizes).
  float Advance(char32_t codepoint, int pixelSize);
  // Glyphs are drawn at a few pixel sizes only, so animated or best-fit text does not fill the
  // atlas with every size it passes through: exact up to 32 px, then in steps.
  static int AtlasPixelSize(float pixels);
  FontMetrics Metrics(int pixelSize) const;
  float Kerning(char32_t left, char32_t right, int pixelSize) const;
  bool HasGlyph(char32_t codepoint) const;
  const TexturePtr& page(int index) const { return pages_[static_cast<size_t>(index)]; }
  size_t pageCount() const { return pages_.size(); }
  // Whether the main face loaded (false on a machine without the font packages: boxes only).
  bool loaded() const;
  // Increases when the atlas is emptied; glyph references from before are stale then.
  uint64_t generation() const { return generation_; }
  // Empties the atlas when it has outgrown kMaxPages (called between frames, never while a
  // frame's text is being built).
  void TrimAtlas();

  // A style's glyphs in a menu or a race fill a fraction of one page of this size (each page is
  // held twice: here and on the device), and a big title glyph still fits.
  static constexpr int kPageSize = 512;
  static constexpr size_t kMaxPages = 12;

 private:
  struct Face;
  Font(const std::vector<FontSlot>& slots, std::string missingHint);
  bool Reserve(int w, int h, int& x, int& y);
  GlyphInfo Rasterise(char32_t codepoint, int pixelSize);
  GlyphInfo MissingBox(int pixelSize);
  void NewPage();

  std::vector<std::unique_ptr<Face>> faces_;
  std::string missingHint_;
  std::vector<TexturePtr> pages_;
  // Faces load on first use (hence the const functions that may read a file).
  const Face* FaceFor(char32_t codepoint, int& glyph) const;
  const Face* MainFace() const;
  std::unordered_map<uint64_t, GlyphInfo> glyphs_;
  std::unordered_map<uint64_t, float> advances_;
  uint64_t generation_ = 1;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace sprint
