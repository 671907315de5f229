#include <set>

#include "UiTestFixture.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"

namespace sprint::test {
namespace {

TEST(Utf8Test, DecodesCyrillicCjkAndBrokenBytes) {
  struct Case {
    const char* text;
    std::u32string expected;
  };
  // A broken sequence gives one replacement character for the whole of it, not one per byte, and
  // decoding goes on with the next good byte: the three bytes of the surrogate become a single
  // 0xFFFD and the z survives.
  const Case cases[] = {
      {"Мария", U"Мария"},
      {"佐藤", {0x4F50, 0x85E4}},
      {"김민준", {0xAE40, 0xBBFC, 0xC900}},
      {"ひかり", {0x3072, 0x304B, 0x308A}},
      {"a🙂b", {U'a', 0x1F642, U'b'}},
      {"\xC3", {0xFFFD}},                 // cut short
      {"\xC0\xAF", {0xFFFD}},             // overlong slash
      {"\xED\xA0\x80z", {0xFFFD, U'z'}},  // a surrogate
      {"\xFFok", {0xFFFD, U'o', U'k'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(utf8::Decode(c.text), c.expected);
  }
  EXPECT_EQ(utf8::Encode(U"Мария 佐藤 🙂"), "Мария 佐藤 🙂");
  std::string s = "Ёж";
  // The last character goes as a whole, although it takes two bytes; dropping one byte would leave
  // broken text.
  utf8::PopBack(s);
  EXPECT_EQ(s, "Ё");
  EXPECT_EQ(utf8::Length("日本語"), 3u);
}

// Fonts belong to an engine, which draws with the faces the game gives it.
class FontTest : public ::testing::Test {
 protected:
  Engine engine{QuietConfig()};
};
using TextLayoutTest = FontTest;

TEST_F(FontTest, EveryScriptHasGlyphsAndUnknownCharactersShowABox) {
  Font& font = Font::Regular();
  ASSERT_TRUE(font.loaded());
  for (char32_t c : std::u32string(U"AzЖя日本한국語ひカ中")) {
    const GlyphInfo& g = font.Glyph(c, 32);
    EXPECT_FALSE(g.missing) << static_cast<uint32_t>(c);
    EXPECT_GE(g.page, 0);
    EXPECT_GT(g.advance, 0);
  }
  const GlyphInfo& box = font.Glyph(0x0378, 32);  // unassigned
  EXPECT_TRUE(box.missing);
  EXPECT_GE(box.page, 0);  // drawn, not skipped
  EXPECT_GT(box.width, 0);
  EXPECT_FALSE(Font::Bold().Glyph(U'W', 48).missing);
}

// The engine draws with the list it was given: a slot falls back to its next file, and no list
// draws boxes with a line in the log.
TEST(FontListTest, TheEngineDrawsWithTheFacesItIsGiven) {
  const std::string dejaVu = GameFonts().regular.at(0).at(0);
  struct Case {
    const char* what;
    FontList fonts;
    bool drawsLetters;
  };
  const Case cases[] = {
      {"the game's list", GameFonts(), true},
      {"a slot's second file", {{{"/nonexistent/Missing.ttf", dejaVu}}, {}, {}}, true},
      {"no faces", {{{"/nonexistent/Missing.ttf"}}, {}, "install the faces"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineConfig config = QuietConfig();
    config.fonts = c.fonts;
    Engine engine(config);
    EXPECT_EQ(Font::Regular().loaded(), c.drawsLetters);
    EXPECT_EQ(Font::Regular().Glyph(U'A', 20).missing, !c.drawsLetters);
    EXPECT_EQ(engine.log().Contains("install the faces"), !c.drawsLetters);
  }
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenCjkCharacters) {
  Font& font = Font::Regular();
  float space = font.Glyph(U'M', 20).advance;
  auto latin = LayoutText(font, U"MM MM MM", 20, space * 5.5f, true);
  EXPECT_EQ(latin.lines.size(), 2u);
  EXPECT_EQ(latin.lines[0].count, 5u);  // "MM MM"
  auto cjk = LayoutText(font, U"日本語日本語日本語", 20, 20 * 4.5f, true);
  EXPECT_EQ(cjk.lines.size(), 3u);
  auto unwrapped = LayoutText(font, U"MM MM MM", 20, space * 5.5f, false);
  EXPECT_EQ(unwrapped.lines.size(), 1u);
  auto twoLines = LayoutText(font, U"a\nb", 20, 0, false);
  EXPECT_EQ(twoLines.lines.size(), 2u);
}

// Chinese and Japanese lines keep their closing marks, small kana and prolonged sound marks off a
// line's start and their opening marks off its end, and leave no one or two characters alone.
TEST_F(TextLayoutTest, CjkLinesFollowTheLineBreakingRulesOfTheirScripts) {
  Font& font = Font::Regular();
  struct Case {
    std::u32string text;
    int width;  // in characters of 20 px
  };
  const Case cases[] = {
      {U"レベルをスキップしますか？", 6},  // "？" and "ッ" stay off a line's start
      {U"日本語日本語。", 6},              // the full stop goes with its word, not alone
      {U"タップで走る、もう一度タップで止まる！", 9},
      {U"点击奔跑，再点一次停下！", 5},
      {U"見張りに見つかった", 8},  // one ideograph would be left alone
      {U"「スキップ」する", 5},    // the opening mark stays with what it opens
  };
  for (const Case& c : cases) {
    std::string shown = utf8::Encode(c.text);
    SCOPED_TRACE(shown);
    TextLayoutResult r = LayoutText(font, c.text, 20, 20.f * c.width + 1, true, 1, true);
    ASSERT_GE(r.lines.size(), 2u);
    size_t first = 0;
    for (size_t i = 0; i < r.lines.size(); ++i) {
      const TextLine& line = r.lines[i];
      ASSERT_GT(line.count, 0u);
      char32_t head = c.text[first], tail = c.text[first + line.count - 1];
      if (i > 0) {
        EXPECT_EQ(std::u32string(U"？。、！，ッー").find(head), std::u32string::npos);
      }
      EXPECT_NE(tail, U'「');
      first += line.count;
    }
    EXPECT_GT(r.lines.back().count, 2u) << "a line of one or two characters";
    EXPECT_FALSE(r.brokeWord);
  }
  // Latin text keeps "!" with its word too.
  float m = font.Advance(U'M', 20);
  TextLayoutResult french = LayoutText(font, U"MMM MMM !", 20, m * 7.2f, true, 1, true);
  ASSERT_EQ(french.lines.size(), 2u);
  EXPECT_EQ(french.lines[0].count, 3u);
}

class TextDrawTest : public UiTest {};

TEST_F(TextDrawTest, GlyphsDrawOneTexelPerPixelAtTheShownSize) {
  Text* label = ui::Label(canvas, "Hi Привет 你好 안녕", 64, ui::Anchors::Centre({1000, 200}));
  engine.Step();
  const DrawList2D& list = *ui.drawLists()[0];
  ASSERT_FALSE(list.commands.empty());
  for (const auto& cmd : list.commands) EXPECT_TRUE(cmd.alphaIsCoverage);
  // Scale 0.5: size 64 rasterises at 32 px, and the H quad spans exactly its bitmap's width.
  const GlyphInfo& h = Font::Regular().Glyph(U'H', 32);
  EXPECT_NEAR(list.vertices[1].x - list.vertices[0].x, h.width, 1e-3);
  EXPECT_NEAR(list.vertices[3].y - list.vertices[0].y, h.height, 1e-3);
  EXPECT_FLOAT_EQ(label->shownFontSize(), 64);
}

TEST_F(TextDrawTest, BestFitShrinksTextToItsRectangle) {
  Text* label =
      ui::Label(canvas, "A rather long title for a small box", 80, ui::Anchors::Centre({300, 100}));
  label->bestFit = true;
  label->minSize = 12;
  engine.Step();
  EXPECT_LT(label->shownFontSize(), 80);
  EXPECT_GE(label->shownFontSize(), 12);
}

TEST_F(TextDrawTest, BestFitShrinksAWordRatherThanBreakingIt) {
  // Two lines would hold each word at full size only if it broke in the middle.
  for (const char* word : {"Творчество", "Tagesgeschenk"}) {
    SCOPED_TRACE(word);
    Text* label = ui::Label(canvas, word, 34, ui::Anchors::Centre({120, 90}));
    label->wrap = true;
    label->bestFit = true;
    engine.Step();
    EXPECT_LT(label->shownFontSize(), 34);
    EXPECT_GE(label->shownFontSize(), label->minSize);
  }
}

TEST_F(TextDrawTest, OutlineDrawsBehindTheLetters) {
  Text* label = ui::Label(canvas, "I", 64, ui::Anchors::Centre({200, 200}));
  engine.Step();
  size_t plain = ui.drawLists()[0]->vertices.size();
  label->outlineWidth = 2;
  engine.Step();
  // The outline adds eight more copies of the letter's quads to the letter itself, whatever its
  // width.
  EXPECT_EQ(ui.drawLists()[0]->vertices.size(), plain * 9);
}

}  // namespace
}  // namespace sprint::test

namespace sprint::test {
namespace {

TEST_F(TextDrawTest, ScalingTextDrawsAtAFewAtlasSizesOnly) {
  std::set<int> sizes;
  // About 260 sizes go in, so fewer than 45 results means that larger sizes share atlas sizes.
  for (float s = 33; s < 130; s += 0.37f) sizes.insert(Font::AtlasPixelSize(s));
  EXPECT_LT(sizes.size(), 45u);
  EXPECT_EQ(Font::AtlasPixelSize(20.4f), 20);  // small sizes stay exact
}

TEST_F(TextDrawTest, FullAtlasIsEmptiedBetweenFramesAndTextStillDraws) {
  Text* label = ui::Label(canvas, "你好", 64, ui::Anchors::Centre({400, 200}));
  engine.Step();
  Font& font = Font::Regular();
  // Loads new large glyphs until the page count passes the limit. Glyph() itself lets the atlas
  // grow beyond kMaxPages; it is the next engine step that empties it.
  for (char32_t c = 0x4E00; font.pageCount() <= Font::kMaxPages; ++c) font.Glyph(c, 200);
  uint64_t generation = font.generation();
  engine.Step();
  EXPECT_EQ(font.pageCount(), 1u);
  EXPECT_GT(font.generation(), generation);
  const DrawList2D& list = *ui.drawLists()[0];
  ASSERT_EQ(list.commands.size(), 1u);
  // The label must have been built again: a mesh kept from before would still point at a page that
  // was dropped. Two characters at four vertices each make the 8 below.
  EXPECT_EQ(list.commands[0].texture, font.page(0));
  EXPECT_EQ(list.vertices.size(), 8u);
  EXPECT_EQ(label->text(), "你好");
}

}  // namespace
}  // namespace sprint::test
