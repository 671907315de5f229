/*
 * Turns characters into coverage bitmaps packed into atlas pages, and measures them for layout. A
 * character goes through the faces in slot order until one has it; if none does, a drawn box
 * stands in for it. Glyphs and advances are cached by character and pixel size, so rasterising
 * happens once per pair until the atlas is trimmed. Reserve hands out room on the last page only,
 * and the code that draws a glyph relies on that. Trimming drops the glyphs and pages together,
 * which ends every reference and texture position given out before.
 */
#include "platform/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include "platform/Log.h"
#include "platform/save/MappedFile.h"
#include "platform/scene/Engine.h"

namespace sprint {

namespace {

// Font files by path, opened once for the engine (both styles share the CJK fallback file).
using OpenFontFiles = std::unordered_map<std::string, std::shared_ptr<const MappedFile>>;

std::shared_ptr<const MappedFile> ReadFontFile(const std::string& path) {
  std::shared_ptr<OpenFontFiles> files =
      SharedAsset<OpenFontFiles>("Font files", [] { return std::make_shared<OpenFontFiles>(); });
  if (auto it = files->find(path); it != files->end()) return it->second;
  std::shared_ptr<const MappedFile> data = MappedFile::Open(path);
  // A failed open is stored too, as null, so a missing file is not looked for again.
  files->emplace(path, data);
  return data;
}

}  // namespace

// One slot of the fallback chain. The file is read when a glyph first needs the face, so an
// English game never reads the CJK and Hangul faces (several megabytes each).
struct Font::Face {
  std::vector<std::string> files;  // the same face in other places: the first one found is used
  // Holds the file open as long as the face: info keeps pointers into these bytes instead of
  // copying them.
  std::shared_ptr<const MappedFile> data;
  stbtt_fontinfo info{};
  bool tried = false, ok = false;

  bool Ready() {
    if (tried) return ok;
    // Set before trying, so a failure is remembered as well and later calls return at once.
    tried = true;
    for (const auto& path : files) {
      data = ReadFontFile(path);
      if (!data) continue;
      // Index 0 picks the first font of a collection file; data that is no font gives a negative
      // offset, and the next path is tried.
      int offset = stbtt_GetFontOffsetForIndex(data->data(), 0);
      ok = offset >= 0 && stbtt_InitFont(&info, data->data(), offset) != 0;
      if (ok) return true;
    }
    data.reset();
    return false;
  }
  float Scale(int px) const {
    // Scales by the em square rather than by ascent and descent, so faces with different line
    // heights still match in size.
    return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(px));
  }
};

namespace {

uint64_t Key(char32_t cp, int px) {
  // The size takes the low 16 bits and the character the bits above: 'A' (0x41) at 32 pixels gives
  // 0x410020. Sizes are clamped to 512 before they get here, so they never spill over.
  return (static_cast<uint64_t>(cp) << 16) | static_cast<uint16_t>(px);
}
constexpr char32_t kMissingKey = 0x110000;  // outside Unicode: the box glyph
// Blank pixels left before each glyph, across and down, so that neighbours on a page do not touch.
constexpr int kPadding = 1;

}  // namespace

Font& Font::Get(Style style) {
  const bool bold = style == Style::Bold;
  Engine* engine = Engine::Current();
  if (!engine) {
    // Text is drawn by an engine's frames: without one there is nothing to draw with.
    static Font none({}, {});
    return none;
  }
  const FontList& fonts = engine->config().fonts;
  const std::vector<FontSlot>& slots = bold ? fonts.bold : fonts.regular;
  // One font per style, kept with the engine's assets under the style's name.
  return *engine->assets().GetOrBuild<Font>(bold ? "Bold" : "Regular", [&slots, &fonts] {
    return std::shared_ptr<Font>(new Font(slots, fonts.missingHint));
  });
}

Font::Font(const std::vector<FontSlot>& slots, std::string missingHint)
    : missingHint_(std::move(missingHint)) {
  for (const auto& files : slots) {
    auto face = std::make_unique<Face>();
    // Only the paths are noted here; no file is opened until Ready.
    face->files = files;
    faces_.push_back(std::move(face));
  }
  // The first atlas page (256 KiB) comes with the first glyph: a style never drawn costs nothing.
}

// Defined here because destroying the faces needs the full Face type, which only this file has.
Font::~Font() = default;

const Font::Face* Font::MainFace() const {
  if (faces_.empty()) return nullptr;
  Face& main = *faces_.front();
  // Checking tried first limits the warning to the first attempt.
  if (!main.tried && !main.Ready())
    Log::Warning("UI fonts not found: text shows as boxes" +
                 (missingHint_.empty() ? std::string() : " (" + missingHint_ + ")"));
  return main.ok ? &main : nullptr;
}

bool Font::loaded() const {
  // Not a plain query: the first call may open and parse the main face.
  return MainFace() != nullptr;
}

void Font::NewPage() {
  auto page = std::make_shared<Texture2D>(kPageSize, kPageSize, Texture2D::Format::Alpha8);
  // Glyphs write only their own rectangle, so the gaps between them must start out as zero
  // coverage.
  std::fill_n(page->data(), static_cast<size_t>(kPageSize) * kPageSize, uint8_t{0});
  page->Apply();
  pages_.push_back(std::move(page));
  shelfX_ = shelfY_ = shelfHeight_ = 0;
}

bool Font::Reserve(int w, int h, int& x, int& y) {
  // Something larger than a page is refused before the shelf position is touched.
  if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
  // Glyphs fill shelves from left to right; a full shelf is closed at the height of its tallest
  // glyph. On a fresh page a 10 by 12 glyph lands at (1, 1) and moves shelfX_ to 11, so the next
  // one starts at x = 12.
  if (shelfX_ + w + kPadding > kPageSize) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  // Has to precede the reads of shelfX_ and shelfY_ below, since NewPage sets them back to zero.
  // Room left on earlier pages is not used again.
  if (pages_.empty() || shelfY_ + h + kPadding > kPageSize) NewPage();
  x = shelfX_ + kPadding;
  y = shelfY_ + kPadding;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h + kPadding);
  return true;
}

FontMetrics Font::Metrics(int px) const {
  const Face* main = MainFace();
  // Without a main face, fixed proportions keep layout working: at 100 pixels, 93 up, 24 down and
  // 117 from line to line.
  if (!main) return {px * 0.93f, px * 0.24f, px * 1.17f};
  const Face& f = *main;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &gap);
  float s = f.Scale(px);
  // The library gives descent as a negative number; it is returned as a positive depth, and
  // subtracting it adds it to the line height.
  return {ascent * s, -descent * s, (ascent - descent + gap) * s};
}

bool Font::HasGlyph(char32_t cp) const {
  int glyph = 0;
  return FaceFor(cp, glyph) != nullptr;
}

float Font::Kerning(char32_t left, char32_t right, int px) const {
  const Face* main = MainFace();
  if (!main) return 0;
  const Face& f = *main;
  int a = stbtt_FindGlyphIndex(&f.info, static_cast<int>(left));
  int b = stbtt_FindGlyphIndex(&f.info, static_cast<int>(right));
  // Index 0 means the main face lacks the character. Pairs involving a fallback face are therefore
  // not kerned.
  if (a == 0 || b == 0) return 0;
  return stbtt_GetGlyphKernAdvance(&f.info, a, b) * f.Scale(px);
}

const GlyphInfo& Font::Glyph(char32_t cp, int px) {
  // The same clamp as in Advance, so a size is measured and drawn alike.
  px = std::clamp(px, 2, 512);
  auto it = glyphs_.find(Key(cp, px));
  if (it != glyphs_.end()) return it->second;
  // The reference points into glyphs_ and is good only until TrimAtlas clears it.
  return glyphs_.emplace(Key(cp, px), Rasterise(cp, px)).first->second;
}

const Font::Face* Font::FaceFor(char32_t cp, int& glyph) const {
  // Must run before the loop, whose Ready call would mark the main face as tried and so silence
  // the warning.
  MainFace();  // tells once when even the main face is missing
  for (auto& f : faces_) {
    // A later face is opened only when the earlier ones lack the character.
    if (!f->Ready()) continue;
    glyph = stbtt_FindGlyphIndex(&f->info, static_cast<int>(cp));
    if (glyph != 0) return f.get();
  }
  return nullptr;
}

int Font::AtlasPixelSize(float pixels) {
  int px = static_cast<int>(std::lround(pixels));
  if (px <= 32) return std::max(2, px);
  int step = px <= 64 ? 2 : px <= 128 ? 4 : 8;
  // Rounds to the nearest step so that nearby large sizes share glyphs: 45 becomes 46, 101 becomes
  // 100 and 300 becomes 304. Sizes up to 32 stay exact, and 512 is the ceiling.
  return std::min(512, (px + step / 2) / step * step);
}

// Measures without rasterising, so laying out text takes no atlas room.
float Font::Advance(char32_t cp, int px) {
  px = std::clamp(px, 2, 512);
  auto it = advances_.find(Key(cp, px));
  if (it != advances_.end()) return it->second;
  int glyph = 0;
  const Face* face = FaceFor(cp, glyph);
  float advance = 0;
  if (face) {
    int a = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face->info, glyph, &a, &bearing);
    advance = a * face->Scale(px);
  } else {
    // Must match the advance set in MissingBox, or measured and drawn text would differ in width.
    advance = std::max(3.f, std::round(px * 0.5f)) + px * 0.15f;  // the box
  }
  advances_.emplace(Key(cp, px), advance);
  return advance;
}

void Font::TrimAtlas() {
  // Nothing limits the pages while glyphs are being added; the count is only brought down here.
  if (pages_.size() <= kMaxPages) return;
  // Advances stay cached because they do not depend on the atlas.
  glyphs_.clear();
  pages_.clear();
  NewPage();
  // Marks page numbers and texture positions taken earlier as out of date.
  ++generation_;
}

GlyphInfo Font::Rasterise(char32_t cp, int px) {
  int glyph = 0;
  const Face* face = FaceFor(cp, glyph);
  if (!face) {
    // All missing characters of one size share a single box in the atlas, though each also gets
    // its own cache entry.
    auto it = glyphs_.find(Key(kMissingKey, px));
    if (it != glyphs_.end()) return it->second;
    GlyphInfo box = MissingBox(px);
    glyphs_.emplace(Key(kMissingKey, px), box);
    return box;
  }
  float scale = face->Scale(px);
  GlyphInfo g;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face->info, glyph, &advance, &bearing);
  g.advance = advance * scale;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&face->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
  int w = x1 - x0, h = y1 - y0;
  int ax = 0, ay = 0;
  // A space has an empty bitmap and takes no room. It returns with its advance alone, as does a
  // glyph too big for a page.
  if (w <= 0 || h <= 0 || !Reserve(w, h, ax, ay)) return g;
  // The page holds coverage alone: the glyph is rasterised straight into it.
  Texture2D& page = *pages_.back();
  // The page's width is passed as the row stride, so each row of the glyph lands under the last
  // one.
  stbtt_MakeGlyphBitmap(&face->info, page.data() + static_cast<size_t>(ay) * kPageSize + ax, w, h,
                        kPageSize, scale, scale, glyph);
  page.Apply();
  g.page = static_cast<int>(pages_.size()) - 1;
  g.uv = {static_cast<float>(ax) / kPageSize, static_cast<float>(ay) / kPageSize,
          static_cast<float>(w) / kPageSize, static_cast<float>(h) / kPageSize};
  g.left = static_cast<float>(x0);
  // The library's y runs downwards from the baseline, so a box starting at -20 gives a top of 20.
  g.top = static_cast<float>(-y0);
  g.width = static_cast<float>(w);
  g.height = static_cast<float>(h);
  return g;
}

GlyphInfo Font::MissingBox(int px) {
  GlyphInfo g;
  g.missing = true;
  // At 32 pixels the box is 16 by 22 with a stroke of 2 and an advance of 20.8; the minimums keep
  // it visible at tiny sizes.
  int w = std::max(3, static_cast<int>(std::lround(px * 0.5f)));
  int h = std::max(4, static_cast<int>(std::lround(px * 0.7f)));
  int stroke = std::max(1, px / 14);
  g.advance = static_cast<float>(w) + px * 0.15f;
  int ax = 0, ay = 0;
  // Without room the box keeps its advance, so the text after it does not shift.
  if (!Reserve(w, h, ax, ay)) return g;
  Texture2D& page = *pages_.back();
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      bool edge = row < stroke || col < stroke || row >= h - stroke || col >= w - stroke;
      page.data()[static_cast<size_t>(ay + row) * kPageSize + ax + col] = edge ? 255 : 0;
    }
  page.Apply();
  g.page = static_cast<int>(pages_.size()) - 1;
  g.uv = {static_cast<float>(ax) / kPageSize, static_cast<float>(ay) / kPageSize,
          static_cast<float>(w) / kPageSize, static_cast<float>(h) / kPageSize};
  g.left = px * 0.05f;
  g.top = static_cast<float>(h);
  g.width = static_cast<float>(w);
  g.height = static_cast<float>(h);
  return g;
}

}  // namespace sprint
