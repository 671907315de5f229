// The content check of translation files: each kind of damage is one line with the file's line.
#include "language/TranslationCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/TranslationFile.h"

namespace sprint {
namespace {

// A small English table: id 1 is unused (empty), id 2 is followed by a number.
const std::vector<std::string> kEnglish = {"Start", "", "Be at least #", "Go"};

// One element a line, after the root's line: text i is on line i + 2.
std::string Xml(const std::vector<std::string>& elements) {
  std::string xml = "<resources>\n";
  for (const std::string& e : elements) xml += "  " + e + "\n";
  return xml + "</resources>\n";
}

TEST(TranslationCheck, AGoodFileHasNoProblem) {
  EXPECT_TRUE(CheckTranslation(
                  "Languages/French.xml",
                  Xml({"<string id=\"0\">Jouer</string>", "<string id=\"1\"/>",
                       "<string id=\"2\">Au moins #</string>", "<string id=\"3\">Partez</string>"}),
                  kEnglish)
                  .empty());
  // Without id attributes, and with an unused id holding a text, it is good too.
  EXPECT_TRUE(CheckTranslation("f",
                               Xml({"<string>a</string>", "<string>b</string>",
                                    "<string>c #</string>", "<string>d</string>"}),
                               kEnglish)
                  .empty());
}

TEST(TranslationCheck, EveryDamageIsALineWithItsFileLine) {
  const std::string tooLong(TranslationFile::kMaxTextBytes + 1, 'x');
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> expected;  // "line: message start"
  };
  const Case cases[] = {
      {"cut short",
       "<resources>\n  <string>Jouer</string>\n  <string>Au",
       {"3: is not well-formed XML"}},
      {"a text left out",
       Xml({"<string id=\"0\">a</string>", "<string id=\"1\"/>", "<string id=\"3\">d</string>"}),
       {"4: the text marked id=\"3\" is text 2", "4: has 3 texts, the game 4: id 3 is missing"}},
      {"two left out at the end",
       Xml({"<string>a</string>", "<string/>"}),
       {"3: has 2 texts, the game 4: ids 2 to 3 are missing"}},
      {"one too many",
       Xml({"<string>a</string>", "<string/>", "<string>c#</string>", "<string>d</string>",
            "<string>e</string>"}),
       {"6: has 5 texts, the game 4: text 4 and after are never shown"}},
      {"an empty text",
       Xml({"<string> </string>", "<string/>", "<string>#</string>", "<string>d</string>"}),
       {"2: text 0 is empty (English: \"Start\")"}},
      {"too long",
       Xml({"<string>a</string>", "<string/>", "<string>#</string>",
            "<string>" + tooLong + "</string>"}),
       {"5: text 3 is longer than 1024 bytes"}},
      {"not UTF-8",
       Xml({"<string>a</string>", "<string/>", "<string>\xC3(#</string>", "<string>d</string>"}),
       {"4: is not UTF-8 text"}},
      {"too large", std::string(TranslationFile::kMaxFileBytes + 1, ' '), {"1: is too large"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    for (const ContentProblem& p : CheckTranslation("Languages/German.xml", c.text, kEnglish)) {
      EXPECT_EQ(p.file, "Languages/German.xml");
      lines.push_back(std::to_string(p.line) + ": " + p.message);
    }
    ASSERT_EQ(lines.size(), c.expected.size()) << c.what << ": " << ::testing::PrintToString(lines);
    for (size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].rfind(c.expected[i], 0), 0u) << c.what << ": " << lines[i];
  }
}

}  // namespace
}  // namespace sprint
