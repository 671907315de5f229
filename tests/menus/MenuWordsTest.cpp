// The real menu scene in every language: no label the scene builds shows an English word where
// the language has its own (the record button once read "Record" on every first menu).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TestEngine.h"
#include "content/menu/MenuScene.h"
#include "language/GameLanguages.h"
#include "language/StringTable.h"
#include "language/TextIds.h"
#include "menus/MainMenuManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace sprint::test {
namespace {

// Built as a scene load builds it: every Awake after the whole scene is made.
void BuildMenu(Engine& engine) {
  engine.BeginConstruction();
  BuildMenuScene();
  engine.EndConstruction();
  engine.Step();
}

// Opens the menu's panels too, so that their labels wake and take their words.
void BuildMenuWithPanelsOpen(Engine& engine) {
  BuildMenu(engine);
  MainMenuManager* menu = MainMenuManager::Instance();
  ASSERT_TRUE(menu);
  for (const Ref<GameObject>* panel : {&menu->recordMenu, &menu->configurationPanel,
                                       &menu->dailyPanel, &menu->wheelPanel, &menu->skinPanel})
    if (*panel) (*panel)->SetActive(true);
  engine.Step();
}

TEST(MenuWordsTest, EveryLabelShowsTheLanguagesOwnWord) {
  for (const std::string& language : KnownLanguages()) {
    if (language == "English") continue;
    EngineConfig config = QuietConfig();
    config.language = language;
    config.languageChosen = true;
    Engine engine{config};
    BuildMenuWithPanelsOpen(engine);
    const StringTable* table = StringTable::Current();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->languageInUse, language);
    // English words that this language writes otherwise (the language list names English).
    std::set<std::string> untranslated;
    for (const auto& [id, english] : table->english)
      if (auto it = table->translation.find(id); id != kLanguageNameId &&
                                                 it != table->translation.end() &&
                                                 it->second != english && !english.empty())
        untranslated.insert(english);
    for (Text* label : FindObjectsOfType<Text>(true))
      EXPECT_FALSE(untranslated.count(label->text()))
          << language << ": \"" << label->text() << "\" on " << label->gameObject().name();
  }
}

TEST(MenuWordsTest, TheRecordButtonSpeaksJapanese) {
  EngineConfig config = QuietConfig();
  config.language = "Japanese";
  config.languageChosen = true;
  Engine engine{config};
  BuildMenu(engine);
  std::set<std::string> words;  // of the labels on the button
  for (Text* label : FindObjectsOfType<Text>(true))
    for (Transform* t = &label->gameObject().transform(); t; t = t->parent())
      if (t->gameObject().name() == "RecordButton") words.insert(label->text());
  EXPECT_TRUE(words.count("\xE8\xA8\x98\xE9\x8C\xB2")) << ::testing::PrintToString(words);  // 記録
}

}  // namespace
}  // namespace sprint::test
