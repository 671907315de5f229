/*
 * Checks how the text table is built from the English file plus one translation, and how lookups
 * by number or by id behave when something is missing. The fixture gives each test its own
 * resource folder, which the engine reads through its config. BuildTable then fills the table of
 * the current engine at once, so texts can be read without a Step. The log counts matter as much
 * as the texts: a failed load must leave exactly one error. The last two tests exercise the XML
 * parser and the lower-casing directly, without an engine.
 */
#include "language/LanguageScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "TestEngine.h"
#include "language/TextCase.h"
#include "language/TextIds.h"
#include "language/TranslationFile.h"
#include "platform/data/Resources.h"
#include "platform/scene/GameObject.h"

namespace fs = std::filesystem;

namespace sprint {
namespace {

// A file with a text for each named id: `prefix` + the id.
std::string TextsXml(const std::string& prefix, const std::vector<std::string>& ids) {
  // The ids and prefix go into the XML unescaped, so they must not contain markup characters such
  // as & or <.
  std::string xml = "<resources>";
  for (const std::string& id : ids) xml += "<string id=\"" + id + "\">" + prefix + id + "</string>";
  return xml + "</resources>";
}

// A resource folder with the shipped English texts and hand-made translation files.
class LanguageScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() /
           ("sprint-lang-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root / "Languages");
    // The real English file is used because the tests compare against its wording, such as "Start"
    // for number 0.
    fs::copy(fs::path(ResourceStore::DefaultRoot()) / "Languages/English.xml",
             root / "Languages/English.xml");
    Write("German", TextsXml("de:", {"start", "level", "menu.settings", "not_the_games"}));
    Write("French", TextsXml("fr:", {"start", "claim"}));
    Write("Italian", TextsXml("it:", {"start", "menu.settings"}));
    Write("Spanish", "<resources><string id=\"start\">uno</string><string>dos");  // cut short
  }
  void TearDown() override { fs::remove_all(root); }
  void Write(const std::string& language, const std::string& xml) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // an engine reads it. An existing file of that name is replaced, which lets a test override
    // what SetUp wrote.
    std::ofstream(root / "Languages" / (language + ".xml")) << xml;
  }
  EngineConfig ConfigFor(const std::string& language, bool shippedFiles = false) {
    EngineConfig config = test::QuietConfig();
    config.language = language;
    // With shippedFiles set, the resource folder from QuietConfig is left alone and the fixture's
    // folder is not used.
    if (!shippedFiles) config.resourceDir = root.string();
    return config;
  }
  static void BuildTable() { GameObject::Create("Language")->AddComponent<LanguageScript>(); }

  fs::path root;
};

TEST_F(LanguageScriptTest, EnglishByNumberAndByName) {
  Engine engine{ConfigFor("English")};
  BuildTable();
  EXPECT_EQ(LanguageScript::get_string(0), "Start");
  EXPECT_EQ(LanguageScript::get_string(12), "You need to be at least #");
  EXPECT_EQ(LanguageScript::get_string(18), "");  // 16-20 are unused
  EXPECT_EQ(LanguageScript::get_string(50), "Effects");
  EXPECT_EQ(LanguageScript::get_string(51), "Watch the whole video to get the reward");
  // The first number past the end of the id list; like -1 it gives an empty text and no error.
  EXPECT_EQ(LanguageScript::get_string(static_cast<int>(kNumberedTextIds.size())), "");
  EXPECT_EQ(LanguageScript::get_string(-1), "");
  EXPECT_EQ(LanguageScript::GetLowerString(24), "daily gift!");
  EXPECT_EQ(LanguageScript::Text("menu.settings"), "Settings");
  EXPECT_EQ(LanguageScript::Text("no.such.id"), "");
  EXPECT_EQ(LanguageScript::languageInUse(), "English");
  EXPECT_EQ(engine.log().Count(LogLevel::Error), 0u);
}

// The fallback works per id: the French file has only start and claim, so numbers 0 and 30 are
// French while 50 comes from English.
TEST_F(LanguageScriptTest, ATranslationShowsItsTextsAndEnglishForTheIdsItLacks) {
  Engine engine{ConfigFor("French")};
  BuildTable();
  EXPECT_EQ(LanguageScript::get_string(0), "fr:start");
  EXPECT_EQ(LanguageScript::get_string(30), "fr:claim");
  EXPECT_EQ(LanguageScript::get_string(50), "Effects");
  EXPECT_EQ(LanguageScript::Text("menu.settings"), "Settings");
  EXPECT_EQ(LanguageScript::languageInUse(), "French");
}

// Only Italian has a file in this folder. The other three must not log an error for a missing one,
// because an unselected language is not loaded at all.
TEST_F(LanguageScriptTest, AnUnselectedSystemLanguageStaysEnglishInEveryWord) {
  // Italian has a file, but the system setting does not select it: menu words stay English too.
  for (const char* language : {"Italian", "Portuguese", "ChineseTraditional", "Korean"}) {
    Engine engine{ConfigFor(language)};
    BuildTable();
    EXPECT_EQ(LanguageScript::get_string(0), "Start") << language;
    EXPECT_EQ(LanguageScript::Text("menu.settings"), "Settings") << language;
    EXPECT_EQ(LanguageScript::languageInUse(), "English") << language;
    EXPECT_EQ(engine.log().Count(LogLevel::Error), 0u) << language;
  }
}

TEST_F(LanguageScriptTest, ALanguageChosenByThePlayerLoadsItsFile) {
  Write("Portuguese", TextsXml("pt:", {"start"}));
  Write("ChineseTraditional", TextsXml("zh:", {"start"}));
  for (const char* language : {"Italian", "Portuguese", "ChineseTraditional", "German"}) {
    EngineConfig config = ConfigFor(language);
    // This flag makes the difference from the test above: Italian and the others now load from
    // their files.
    config.languageChosen = true;
    Engine engine{config};
    BuildTable();
    // Drops the three-character prefix, so "it:start" becomes "start". An English fallback would
    // not pass, as "Start" would leave "rt".
    EXPECT_EQ(LanguageScript::get_string(0).substr(3), "start") << language;
    EXPECT_EQ(LanguageScript::languageInUse(), language);
  }
}

TEST_F(LanguageScriptTest, OversizedFilesAndTextsAreRefusedWithOneLine) {
  // The whole file: refused, English stays.
  Write("German", "<r>" + std::string(TranslationFile::kMaxFileBytes, ' ') + "</r>");
  {
    // The inner block ends this engine before the next one starts, so the warning count below
    // belongs to the second engine alone.
    Engine engine{ConfigFor("German")};
    BuildTable();
    EXPECT_EQ(LanguageScript::get_string(0), "Start");
    EXPECT_EQ(engine.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(engine.log().Contains("too large"));
  }
  // One text too long: that id shows English, the rest is translated.
  const std::string huge(TranslationFile::kMaxTextBytes + 1, 'x');
  // Two texts are each one byte over the limit, yet a single warning is expected that names both
  // ids. The short text between the tags of `start` must still get through.
  Write("French", "<r><string id=\"start\">Jouer</string><string id=\"level\">" + huge +
                      "</string><string id=\"claim\">" + huge + "</string></r>");
  Engine engine{ConfigFor("French")};
  BuildTable();
  EXPECT_EQ(LanguageScript::get_string(0), "Jouer");
  EXPECT_EQ(LanguageScript::get_string(3), "Level");
  EXPECT_EQ(LanguageScript::get_string(30), "CLAIM");
  EXPECT_EQ(engine.log().Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(engine.log().Contains("ids level, claim"));
}

TEST_F(LanguageScriptTest, BrokenOrMissingFileLogsOneErrorAndStaysEnglish) {
  struct Case {
    const char* language;
    const char* fragment;
  };
  // Spanish has a file that breaks off inside an element; Russian has none. Both are languages the
  // system setting selects, so a load is attempted and its failure is logged.
  for (Case c : {Case{"Spanish", "not well-formed XML"}, Case{"Russian", "is missing"}}) {
    Engine engine{ConfigFor(c.language)};
    BuildTable();
    EXPECT_EQ(LanguageScript::get_string(1), "Privacy Policy") << c.language;
    EXPECT_EQ(LanguageScript::languageInUse(), "English") << c.language;
    EXPECT_EQ(engine.log().Count(LogLevel::Error), 1u) << c.language;
    EXPECT_TRUE(engine.log().Contains(c.fragment)) << c.language;
  }
}

// The translation does not depend on the English file: `start` still shows in French, and only ids
// the French file lacks become empty.
TEST_F(LanguageScriptTest, WithoutTheEnglishFileTextsAreEmptyAndOneErrorSaysWhy) {
  fs::remove(root / "Languages/English.xml");
  Engine engine{ConfigFor("French")};
  BuildTable();
  EXPECT_EQ(LanguageScript::get_string(0), "fr:start");
  EXPECT_EQ(LanguageScript::get_string(1), "");
  EXPECT_EQ(engine.log().Count(LogLevel::Error), 1u);
  EXPECT_TRUE(engine.log().Contains("English texts"));
}

TEST_F(LanguageScriptTest, SecondLanguageObjectRemovesItselfAndKeepsTheTable) {
  Engine engine{ConfigFor("German")};
  BuildTable();
  // A Ref can be asked whether its object still exists, which is what the check after the Step
  // needs.
  Ref<GameObject> copy = GameObject::Create("Language");
  copy->AddComponent<LanguageScript>();
  // The extra object is gone by the end of this step; the first one and its German table stay.
  engine.Step();
  EXPECT_FALSE(copy.valid());
  EXPECT_EQ(LanguageScript::get_string(0), "de:start");
  EXPECT_EQ(FindObjectsOfType<LanguageScript>().size(), 1u);
}

TEST_F(LanguageScriptTest, EachEngineHasItsOwnTable) {
  {
    Engine german{ConfigFor("German")};
    BuildTable();
    {
      // A second engine while the first runs: its own table, and its own language object.
      Engine english{ConfigFor("English")};
      // The German table of the outer engine must not show through here, before the inner engine
      // has built its own.
      EXPECT_EQ(LanguageScript::get_string(0), "");
      BuildTable();
      EXPECT_EQ(LanguageScript::get_string(0), "Start");
      EXPECT_EQ(FindObjectsOfType<LanguageScript>().size(), 1u);
    }
    // The inner engine has been destroyed by now, and lookups go back to the outer engine's table.
    EXPECT_EQ(LanguageScript::get_string(0), "de:start");
    EXPECT_EQ(LanguageScript::languageInUse(), "German");
  }
  // One after the other: nothing is left of the last engine's table.
  Engine next{ConfigFor("French")};
  // Empty and not "de:start": a new engine begins without a table until a language object is
  // created.
  EXPECT_EQ(LanguageScript::get_string(0), "");
  EXPECT_EQ(LanguageScript::language(), "");
  BuildTable();
  EXPECT_EQ(LanguageScript::get_string(0), "fr:start");
}

TEST_F(LanguageScriptTest, ShippedTextsLowerCaseInTheirScript) {
  Engine engine{ConfigFor("Russian", true)};
  BuildTable();
  // Uses the shipped Russian file, so the lower-casing is tested on Cyrillic text that went
  // through the normal load.
  EXPECT_EQ(LanguageScript::GetLowerString(24), "ежедневный подарок!");
}

TEST(TranslationFile, NamedStringElementsAtAnyDepthWithAllTheirText) {
  TranslationFile file = TranslationFile::Parse(
      "<root><string id=\"a\">a</string><group><string id=\"b\">b<b>old</b> c</string>"
      "<other>x</other></group><string/><string id=\"d\"><![CDATA[<d>]]> &amp; e</string>"
      "<string id=\"a\">again</string></root>");
  ASSERT_TRUE(file.ok);
  // The five are a, b, the element without an id, d and the repeated a. `other` is not counted,
  // and entries keep the order of the file.
  ASSERT_EQ(file.entries.size(), 5u);
  EXPECT_EQ(file.entries[2].id, "");
  const auto texts = file.Texts();  // the first of each id; none without one
  // For b the text inside the nested element is joined in place: "b" + "old" + " c" gives "bold
  // c". The second a, "again", loses to the first.
  EXPECT_EQ(texts, (std::map<std::string, std::string, std::less<>>{
                       {"a", "a"}, {"b", "bold c"}, {"d", "<d> & e"}}));
  EXPECT_FALSE(TranslationFile::Parse("").ok);
  EXPECT_FALSE(TranslationFile::Parse("<a><b></a>").ok);
}

TEST(TextCase, LowersEveryScriptTheGameShows) {
  EXPECT_EQ(ToLowerUtf8("DAILY GIFT!"), "daily gift!");
  EXPECT_EQ(ToLowerUtf8("RÉCUPÉRER ÜBER ÇA"), "récupérer über ça");
  EXPECT_EQ(ToLowerUtf8("НОВЫЙ СКИН"), "новый скин");
  EXPECT_EQ(ToLowerUtf8("每日礼物！"), "每日礼物！");
  // A byte that is not valid UTF-8 passes through unchanged, and the letters around it are still
  // lowered. The literal is split because B is a hex digit and would otherwise be read as part of
  // the \xff escape.
  EXPECT_EQ(ToLowerUtf8("A\xff"
                        "B"),
            "a\xff"
            "b");
}

}  // namespace
}  // namespace sprint
