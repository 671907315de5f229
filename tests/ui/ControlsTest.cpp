#include "UiTestFixture.h"
#include "platform/scene/SceneManager.h"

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
  Transform* item = canvas->transform().Find("Dropdown List/List/Viewport/Content/Item 2");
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

TEST_F(ControlsTest, LongDropdownListScrollsWithinTheScreen) {
  std::vector<std::string> skins;
  for (int i = 0; i < 40; ++i) skins.push_back("Skin " + std::to_string(i));
  Dropdown* d = ui::MakeDropdown(canvas, skins, ui::Anchors::Centre({600, 110}, {0, 400}));
  d->SetValueWithoutNotify(30);
  engine.Step();
  Click(CentreOf(d));
  engine.Step();
  auto* list = RectOf(&canvas->transform().Find("Dropdown List/List")->gameObject());
  auto corners = list->GetWorldCorners();
  EXPECT_GE(corners[0].y, 0);  // inside the 960 px screen
  EXPECT_LE(corners[2].y, 960);
  // The chosen entry is scrolled into view and can be picked again at once.
  Transform* chosen = canvas->transform().Find("Dropdown List/List/Viewport/Content/Item 30");
  Vector2 at = CentreOf(chosen);
  EXPECT_GT(at.y, corners[0].y);
  EXPECT_LT(at.y, corners[2].y);
  Click(CentreOf(canvas->transform().Find("Dropdown List/List/Viewport/Content/Item 31")));
  EXPECT_EQ(d->value(), 31);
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

TEST_F(ControlsTest, FieldOfAnUnloadedSceneDoesNotReportAnEdit) {
  int ended = 0;
  InputField* field = nullptr;
  engine.scenes().AddToBuild("Menu", [&] {
    GameObject* c = ui::MakeCanvas("Scene Canvas");
    field = ui::MakeInputField(c, "Name", ui::Anchors::Centre({600, 110}));
    field->onEndEdit.AddListener([&](std::string) { ++ended; });
  });
  engine.scenes().LoadNow(0);
  engine.Step();
  Click(CentreOf(field));
  ASSERT_TRUE(field->isFocused());
  engine.scenes().RequestLoad(0);
  engine.Step();
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(ui.wantsTextInput());
  // Closing the panel of a field being edited does end the edit.
  engine.Step();
  Click(CentreOf(field));
  field->gameObject().SetActive(false);
  EXPECT_EQ(ended, 1);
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
