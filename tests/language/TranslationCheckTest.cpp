// The content check of the text files: each kind of damage is one line with the file's line.
#include "language/TranslationCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/TranslationFile.h"

namespace sprint {
namespace {

// One element a line, after the root's line: element i is on line i + 2.
std::string Xml(const std::vector<std::string>& elements) {
  std::string xml = "<resources>\n";
  for (const std::string& e : elements) xml += "  " + e + "\n";
  return xml + "</resources>\n";
}

// The text goes in unescaped, so a case can pass raw bytes or leave it empty, but a "<" or "&" in
// it would change the markup itself.
std::string Text(const std::string& id, const std::string& text) {
  return "<string id=\"" + id + "\">" + text + "</string>";
}

// A small English file: "place" is followed by a number, "day" holds one.
const TranslationFile kEnglish =
    TranslationFile::Parse(Xml({Text("start", "Start"), Text("place", "Be at least #"),
                                Text("day", "DAY {n}"), Text("go", "Go")}));

// Joins file, line and message into one string per problem, so that a whole list, its order
// included, can be compared with a single EXPECT_EQ.
std::vector<std::string> Lines(const ContentProblems& problems) {
  std::vector<std::string> lines;
  for (const ContentProblem& p : problems)
    lines.push_back(p.file + ":" + std::to_string(p.line) + ": " + p.message);
  return lines;
}

// The four ids stand in another order than in kEnglish, and both "#" and "{n}" are kept; an empty
// list therefore shows that texts are matched by id and not by position.
TEST(TranslationCheck, AGoodFileHasNoProblemInAnyOrder) {
  EXPECT_TRUE(CheckTranslation("Languages/French.xml",
                               Xml({Text("go", "Partez"), Text("start", "Jouer"),
                                    Text("day", "JOUR {n}"), Text("place", "Au moins #")}),
                               kEnglish)
                  .empty());
}

TEST(TranslationCheck, EveryDamageIsALineWithItsFileLine) {
  // One byte past the limit is the smallest text that must be refused. The expected message below
  // spells out 1024, so a change of kMaxTextBytes needs that string changed too.
  const std::string tooLong(TranslationFile::kMaxTextBytes + 1, 'x');
  // Each of these keeps the mark its English text has, so a case reports just the element it
  // damages.
  const std::string good[] = {Text("start", "a"), Text("place", "b #"), Text("day", "c {n}"),
                              Text("go", "d")};
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> expected;  // "line: message start"
  };
  const Case cases[] = {
      {"cut short",
       "<resources>\n  <string id=\"start\">Jouer</string>\n  <string>Au",
       {"3: is not well-formed XML"}},
      {"an id left out, found after the one before it",
       Xml({good[0], good[2], good[3]}),
       {"2: id \"place\" is missing (shown in English)"}},
      {"two left out at the start",
       Xml({good[2], good[3]}),
       {"1: id \"start\" is missing", "1: id \"place\" is missing"}},
      {"an extra id",
       Xml({good[0], good[1], Text("strat", "x"), good[2], good[3]}),
       {"4: id \"strat\" is not in English.xml: never shown"}},
      {"an id twice",
       Xml({good[0], good[1], good[2], good[3], Text("start", "e")}),
       {"6: id \"start\" appears again (first on line 2)"}},
      {"a text without an id",
       Xml({good[0], good[1], "<string>e</string>", good[2], good[3]}),
       {"4: a text without an id=\"...\" is never shown"}},
      {"an empty text",
       Xml({Text("start", " "), good[1], good[2], good[3]}),
       {"2: text \"start\" is empty (English: \"Start\")"}},
      {"the number's place lost",
       Xml({good[0], Text("place", "b"), Text("day", "c"), good[3]}),
       {"3: text \"place\" must end in \"#\"", "4: text \"day\" must hold \"{n}\""}},
      {"too long",
       Xml({good[0], good[1], good[2], Text("go", tooLong)}),
       {"5: text \"go\" is longer than 1024 bytes (shown in English)"}},
      {"not UTF-8",
       Xml({good[0], Text("place", "\xC3(#"), good[2], good[3]}),
       {"3: is not UTF-8 text"}},
      {"too large", std::string(TranslationFile::kMaxFileBytes + 1, ' '), {"1: is too large"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    for (const ContentProblem& p : CheckTranslation("Languages/German.xml", c.text, kEnglish)) {
      EXPECT_EQ(p.file, "Languages/German.xml");
      lines.push_back(std::to_string(p.line) + ": " + p.message);
    }
    // The comparison below indexes both lists, so their sizes must agree first. A mismatch ends
    // the whole test, and later cases do not run.
    ASSERT_EQ(lines.size(), c.expected.size()) << c.what << ": " << ::testing::PrintToString(lines);
    // rfind with position 0 can match only at the beginning, which makes this a prefix test: an
    // expected entry may stop before the end of the message.
    for (size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].rfind(c.expected[i], 0), 0u) << c.what << ": " << lines[i];
  }
}

TEST(TranslationCheck, EnglishHasEveryIdTheGameAsksForAndNoOther) {
  const std::vector<std::string_view> gameIds = {"start", "place", "go"};
  EXPECT_TRUE(CheckEnglishTexts(
                  "Languages/English.xml",
                  Xml({Text("start", "Start"), Text("place", "P #"), Text("go", "Go")}), gameIds)
                  .empty());
  const std::vector<std::string> expected = {
      "Languages/English.xml:2: id \"place\" is missing: the game shows nothing there",
      "Languages/English.xml:3: id \"old\" is no text the game shows: never shown",
      "Languages/English.xml:4: text \"go\" is empty",
  };
  EXPECT_EQ(Lines(CheckEnglishTexts("Languages/English.xml",
                                    Xml({Text("start", "Start"), Text("old", "x"), Text("go", "")}),
                                    gameIds)),
            expected);
}

}  // namespace
}  // namespace sprint
