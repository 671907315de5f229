#include "UiTestFixture.h"

namespace sprint::test {
namespace {

class ControlsTest : public UiTest {};

TEST_F(ControlsTest, DropdownValueSetFromCodeNotifiesLikeAChoice) {
  Dropdown* d = ui::MakeDropdown(canvas, {"Red", "Blue", "Green"}, ui::Anchors::Centre({600, 110}));
  std::vector<int> seen;
  d->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  d->SetValue(2);
  d->SetValue(2);   // same value: no call
  d->SetValue(-4);  // clamped to the first option
  EXPECT_EQ(seen, (std::vector<int>{2, 0}));
  EXPECT_EQ(d->captionText->text(), "Red");
  d->SetValueWithoutNotify(1);
  EXPECT_EQ(seen.size(), 2u);

  // The player opens the list and picks the third entry.
  engine.Step();
  Click(CentreOf(d));
  ASSERT_TRUE(d->isExpanded());
  engine.Step();
  Transform* item = canvas->transform().Find("Dropdown List/List/Item 2");
  ASSERT_NE(item, nullptr);
  Click(CentreOf(item));
  EXPECT_EQ(seen.back(), 2);
  EXPECT_EQ(d->captionText->text(), "Green");
  EXPECT_FALSE(d->isExpanded());
  engine.Step();
  EXPECT_EQ(canvas->transform().Find("Dropdown List"), nullptr);

  // A press outside the open list closes it without a choice.
  Click(CentreOf(d));
  Click({5, 5});
  EXPECT_FALSE(d->isExpanded());
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ControlsTest, InputFieldEndsEditWithTypedText) {
  InputField* name = ui::MakeInputField(canvas, "Name", ui::Anchors::Centre({600, 110}));
  std::vector<std::string> ended;
  name->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
  engine.Step();
  UiSystem::FeedText("ignored");  // nothing has the focus
  Click(CentreOf(name));
  EXPECT_TRUE(name->isFocused());
  EXPECT_TRUE(ui.wantsTextInput());
  UiSystem::FeedText("Ёжик");
  UiSystem::FeedKey(UiKey::Backspace);  // one character, not one byte
  UiSystem::FeedText("и 🙂");
  UiSystem::FeedKey(UiKey::Enter);
  EXPECT_EQ(ended, (std::vector<std::string>{"Ёжии 🙂"}));
  EXPECT_FALSE(name->isFocused());
  EXPECT_EQ(name->textComponent->text(), "Ёжии 🙂");

  // A press elsewhere also ends the edit.
  Click(CentreOf(name));
  UiSystem::FeedText("!");
  Click({5, 5});
  EXPECT_EQ(ended.back(), "Ёжии 🙂!");
}

TEST_F(ControlsTest, IntegerFieldKeepsDigitsWithinTheLimit) {
  InputField* level = ui::MakeInputField(canvas, "Level", ui::Anchors::Centre({600, 110}));
  level->contentType = InputField::ContentType::IntegerNumber;
  level->characterLimit = 4;
  std::string ended;
  level->onEndEdit.AddListener([&](std::string s) { ended = s; });
  engine.Step();
  Click(CentreOf(level));
  UiSystem::FeedText("-1a2.3");
  UiSystem::FeedText("-456");
  UiSystem::FeedKey(UiKey::Enter);
  EXPECT_EQ(ended, "-123");
  level->SetText("7x8");
  EXPECT_EQ(level->text(), "78");
  // Characters of the limit are code points: four kana fit a four-character name field.
  InputField* tag = ui::MakeInputField(canvas, "Tag", ui::Anchors::Centre({600, 110}, {0, 300}));
  tag->characterLimit = 4;
  tag->SetText("さくらんぼ");
  EXPECT_EQ(tag->text(), "さくらん");
}

TEST_F(ControlsTest, CaretBlinksWhileEditing) {
  InputField* field = ui::MakeInputField(canvas, "Name", ui::Anchors::Centre({600, 110}));
  engine.Step();
  EXPECT_FALSE(field->caret->enabled());
  Click(CentreOf(field));
  UiSystem::FeedText("Kai");
  engine.Step();
  EXPECT_TRUE(field->caret->enabled());
  int shown = 0;
  for (int i = 0; i < 60; ++i, engine.Step()) shown += field->caret->enabled();
  EXPECT_GT(shown, 20);
  EXPECT_LT(shown, 40);
}

}  // namespace
}  // namespace sprint::test
