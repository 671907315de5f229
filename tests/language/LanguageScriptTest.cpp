#include "language/LanguageScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "TestEngine.h"
#include "language/TextCase.h"
#include "language/TranslationFile.h"
#include "platform/data/Resources.h"
#include "platform/scene/GameObject.h"

namespace fs = std::filesystem;

namespace sprint {
namespace {

std::string StringsXml(const std::string& prefix, int count) {
  std::string xml = "<resources>";
  for (int i = 0; i < count; ++i) xml += "<string>" + prefix + std::to_string(i) + "</string>";
  return xml + "</resources>";
}

// A resource folder of hand-made translation files.
class LanguageScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("sprint-lang-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root / "Languages");
    Write("German", StringsXml("de", 60));
    Write("French", StringsXml("fr", 30));
    Write("Italian", StringsXml("it", 51));
    Write("Spanish", "<resources><string>uno</string><string>dos");  // cut short
  }
  void TearDown() override { fs::remove_all(root); }
  void Write(const std::string& language, const std::string& xml) {
    std::ofstream(root / "Languages" / (language + ".xml")) << xml;
  }
  EngineConfig ConfigFor(const std::string& language, bool shippedFiles = false) {
    EngineConfig config = test::QuietConfig();
    config.language = language;
    if (!shippedFiles) config.resourceDir = root.string();
    return config;
  }
  static void BuildTable() { GameObject::Create("Language")->AddComponent<LanguageScript>(); }

  fs::path root;
};

TEST_F(LanguageScriptTest, EnglishTableHoldsEveryText) {
  Engine engine{ConfigFor("English")};
  BuildTable();
  // Ids 0-50 as designed; words added later follow them.
  const int count = static_cast<int>(LanguageScript::EnglishTexts().size());
  ASSERT_GE(count, 51);
  ASSERT_EQ(LanguageScript::common_language, LanguageScript::EnglishTexts());
  EXPECT_EQ(LanguageScript::get_string(0), "Start");
  EXPECT_EQ(LanguageScript::get_string(12), "You need to be at least #");
  EXPECT_EQ(LanguageScript::get_string(18), "");
  EXPECT_EQ(LanguageScript::get_string(50), "Effects");
  EXPECT_EQ(LanguageScript::get_string(51), "Watch the whole video to get the reward");
  EXPECT_EQ(LanguageScript::get_string(count), "");  // beyond both tables
  EXPECT_EQ(LanguageScript::get_string(-1), "");
  EXPECT_EQ(LanguageScript::GetLowerString(24), "daily gift!");
}

TEST_F(LanguageScriptTest, LongerTranslationProvidesEveryIdItHas) {
  Engine engine{ConfigFor("German")};
  BuildTable();
  EXPECT_EQ(LanguageScript::common_language.size(), 60u);
  EXPECT_EQ(LanguageScript::get_string(0), "de0");
  EXPECT_EQ(LanguageScript::get_string(59), "de59");
}

TEST_F(LanguageScriptTest, ShorterTranslationFallsBackToEnglishAtItsEnd) {
  Engine engine{ConfigFor("French")};
  BuildTable();
  EXPECT_EQ(LanguageScript::get_string(29), "fr29");
  EXPECT_EQ(LanguageScript::get_string(30), "CLAIM");
  EXPECT_EQ(LanguageScript::get_string(50), "Effects");
}

TEST_F(LanguageScriptTest, UnselectedLanguagesStayEnglish) {
  for (const char* language : {"Italian", "Portuguese", "ChineseTraditional", "Korean"}) {
    Engine engine{ConfigFor(language)};
    BuildTable();
    EXPECT_EQ(LanguageScript::get_string(0), "Start") << language;
    EXPECT_EQ(engine.log().Count(LogLevel::Error), 0u) << language;
  }
}

TEST_F(LanguageScriptTest, ALanguageChosenByThePlayerLoadsItsFile) {
  Write("Portuguese", StringsXml("pt", 51));
  Write("ChineseTraditional", StringsXml("zh", 51));
  for (const char* language : {"Italian", "Portuguese", "ChineseTraditional", "German"}) {
    EngineConfig config = ConfigFor(language);
    config.languageChosen = true;
    Engine engine{config};
    BuildTable();
    EXPECT_EQ(LanguageScript::get_string(0).substr(2), "0") << language;
    EXPECT_NE(LanguageScript::get_string(0), "Start") << language;
  }
}

TEST_F(LanguageScriptTest, OversizedFilesAndTextsAreRefusedWithOneLine) {
  // The whole file: refused, English stays.
  Write("German", "<r>" + std::string(TranslationFile::kMaxFileBytes, ' ') + "</r>");
  {
    Engine engine{ConfigFor("German")};
    BuildTable();
    EXPECT_EQ(LanguageScript::get_string(0), "Start");
    EXPECT_EQ(engine.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(engine.log().Contains("too large"));
  }
  // One text too long: that id shows English (or nothing beyond the English table), the rest
  // is translated.
  std::string xml = "<r>";
  const std::string huge(TranslationFile::kMaxTextBytes + 1, 'x');
  for (int i = 0; i < 60; ++i)
    xml += "<string>" + (i == 3 || i == 55 ? huge : "fr" + std::to_string(i)) + "</string>";
  Write("French", xml + "</r>");
  Engine engine{ConfigFor("French")};
  BuildTable();
  EXPECT_EQ(LanguageScript::get_string(2), "fr2");
  EXPECT_EQ(LanguageScript::get_string(3), "Level");
  EXPECT_EQ(LanguageScript::get_string(55), "");
  EXPECT_EQ(LanguageScript::get_string(59), "fr59");
  EXPECT_EQ(engine.log().Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(engine.log().Contains("ids 3, 55"));
}

TEST_F(LanguageScriptTest, BrokenOrMissingFileLogsOneErrorAndStaysEnglish) {
  struct Case {
    const char* language;
    const char* fragment;
  };
  for (Case c : {Case{"Spanish", "not well-formed XML"}, Case{"Russian", "is missing"}}) {
    Engine engine{ConfigFor(c.language)};
    BuildTable();
    EXPECT_EQ(LanguageScript::get_string(1), "Privacy Policy") << c.language;
    EXPECT_EQ(engine.log().Count(LogLevel::Error), 1u) << c.language;
    EXPECT_TRUE(engine.log().Contains(c.fragment)) << c.language;
  }
}

TEST_F(LanguageScriptTest, SecondLanguageObjectRemovesItselfAndKeepsTheTable) {
  Engine engine{ConfigFor("German")};
  BuildTable();
  LanguageScript::common_language[0] = "kept";
  Ref<GameObject> copy = GameObject::Create("Language");
  copy->AddComponent<LanguageScript>();
  engine.Step();
  EXPECT_FALSE(copy.valid());
  EXPECT_EQ(LanguageScript::get_string(0), "kept");
}

TEST_F(LanguageScriptTest, ShippedTranslationsHaveEveryTextInPlace) {
  for (const char* language : {"French", "ChineseSimplified", "ChineseTraditional", "German",
                               "Italian", "Portuguese", "Japanese", "Spanish", "Russian"}) {
    Engine engine{ConfigFor(language, true)};
    std::optional<std::string> text = Resources::LoadText(std::string("Languages/") + language);
    ASSERT_TRUE(text.has_value()) << language;
    TranslationFile file = TranslationFile::Parse(*text);
    ASSERT_TRUE(file.ok) << language << ": " << file.error;
    // One text per id of the English table, however many words it has grown to.
    const size_t count = LanguageScript::EnglishTexts().size();
    ASSERT_EQ(file.strings.size(), count) << language;
    for (size_t id = 0; id < count; ++id) {
      bool unused = id >= 16 && id <= 20;
      EXPECT_EQ(file.strings[id].empty(), unused) << language << " id " << id;
    }
    EXPECT_EQ(file.strings[12].back(), '#') << language;  // the place number follows
  }
  Engine engine{ConfigFor("Russian", true)};
  BuildTable();
  EXPECT_EQ(LanguageScript::GetLowerString(24), "ежедневный подарок!");
}

TEST(TranslationFile, StringElementsAtAnyDepthInDocumentOrderWithAllTheirText) {
  TranslationFile file = TranslationFile::Parse(
      "<root><string>a</string><group><string>b<b>old</b> c</string><other>x</other></group>"
      "<string/><string><![CDATA[<d>]]> &amp; e</string></root>");
  ASSERT_TRUE(file.ok);
  EXPECT_EQ(file.strings, (std::vector<std::string>{"a", "bold c", "", "<d> & e"}));
  EXPECT_FALSE(TranslationFile::Parse("").ok);
  EXPECT_FALSE(TranslationFile::Parse("<a><b></a>").ok);
}

TEST(TextCase, LowersEveryScriptTheGameShows) {
  EXPECT_EQ(ToLowerUtf8("DAILY GIFT!"), "daily gift!");
  EXPECT_EQ(ToLowerUtf8("RÉCUPÉRER ÜBER ÇA"), "récupérer über ça");
  EXPECT_EQ(ToLowerUtf8("НОВЫЙ СКИН"), "новый скин");
  EXPECT_EQ(ToLowerUtf8("每日礼物！"), "每日礼物！");
  EXPECT_EQ(ToLowerUtf8("A\xff"
                        "B"),
            "a\xff"
            "b");
}

}  // namespace
}  // namespace sprint
