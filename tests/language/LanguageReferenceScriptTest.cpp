/*
 * Checks that the script copies a text, chosen by number, from the language table into the Text on
 * its own object, optionally in lower case, and that it does so a single time.
 */
#include "language/LanguageReferenceScript.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "language/LanguageScript.h"
#include "language/StringTable.h"
#include "platform/ui/Text.h"

namespace sprint {
namespace {

TEST(LanguageReferenceScript, FillsItsLabelOnceWhenFirstActive) {
  Engine engine{test::QuietConfig()};
  // Comes first because it builds the table the two labels read from.
  GameObject::Create("Language")->AddComponent<LanguageScript>();
  GameObject* plain = GameObject::Create("Title");
  Text* title = plain->AddComponent<Text>();
  plain->AddComponent<LanguageReferenceScript>(28);
  GameObject* lowered = GameObject::Create("Gift");
  Text* gift = lowered->AddComponent<Text>();
  lowered->AddComponent<LanguageReferenceScript>(24, true);
  engine.Step();
  EXPECT_EQ(title->text(), "WHEEL OF CHANCE");
  EXPECT_EQ(gift->text(), "daily gift!");

  // Changing the table and switching the object off and on would expose a second fill; the old
  // title must remain.
  StringTable::Current()->translation["wheel_title"] = "changed";
  plain->SetActive(false);
  plain->SetActive(true);
  engine.Step();
  EXPECT_EQ(title->text(), "WHEEL OF CHANCE");
}

// The object has no Text component, which must not be logged as an error.
TEST(LanguageReferenceScript, WithoutALabelDoesNothing) {
  Engine engine{test::QuietConfig()};
  GameObject::Create("Language")->AddComponent<LanguageScript>();
  GameObject::Create("Bare")->AddComponent<LanguageReferenceScript>(3);
  engine.Step();
  EXPECT_EQ(engine.log().Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace sprint
