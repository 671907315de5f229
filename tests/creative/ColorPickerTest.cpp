#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "content/creative/ColorPickerBuilder.h"
#include "content/creative/ColorPickerScene.h"
#include "creative/ColorPickerSlider.h"
#include "creative/ColorPickerTexturizer.h"
#include "creative/FieldNotice.h"
#include "creative/HexSanitizer.h"
#include "platform/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "ui/UiTestFixture.h"

namespace sprint::test {
namespace {

// The built picker on a 540 x 960 screen, started, with a material to recolour.
class ColorPickerTest : public UiTest {
 protected:
  ColorPickerSystem* picker = BuildColorPicker(canvas, ui::Anchors::Centre(kColorPickerSize));
  MaterialPtr material = Material::Create(Color::black());
  std::vector<Color> heard;

  void SetUp() override {
    picker->materialsToModify.push_back(material);
    picker->onColorChanged.AddListener([this](Color c) { heard.push_back(c); });
    engine.Step();
  }
  InputField* Field(ColorProperty which) { return picker->Property(which)->inputField.get(); }
  InputField* HexField() { return picker->hexInput->input.get(); }
  std::string Text(ColorProperty which) { return Field(which)->text(); }
  // Clicks a field, types and presses Enter.
  void Type(InputField* field, const std::string& text) {
    Click(CentreOf(field));
    ASSERT_TRUE(field->isFocused());
    while (!field->text().empty()) UiSystem::FeedKey(UiKey::Backspace);
    UiSystem::FeedText(text);
    UiSystem::FeedKey(UiKey::Enter);
    engine.Step();
  }
  // A screen point at a fraction of the colour field (0-1 from its lower-left corner).
  Vector2 OnField(float u, float v) {
    ui.Layout();
    auto k = picker->colorPickerTwoD->rectTransform->GetWorldCorners();
    return {k[0].x + (k[2].x - k[0].x) * u, k[0].y + (k[2].y - k[0].y) * v};
  }
  void ExpectColor(uint8_t r, uint8_t g, uint8_t b) {
    const RGBHSL& c = picker->currentRGBHSL;
    EXPECT_EQ(c.R, r);
    EXPECT_EQ(c.G, g);
    EXPECT_EQ(c.B, b);
  }
};

TEST_F(ColorPickerTest, ColourSetFromCodeReachesEveryControlAndMaterial) {
  picker->UpdateCurrentColorNotHSL({1, 0.5f, 0, 1});
  ExpectColor(255, 128, 0);
  EXPECT_EQ(Text(ColorProperty::Red), "255");
  EXPECT_EQ(Text(ColorProperty::Green), "128");
  EXPECT_EQ(Text(ColorProperty::Hue), "30");
  EXPECT_EQ(Text(ColorProperty::Saturation), "100");
  EXPECT_EQ(HexField()->text(), "FF8000FF");
  EXPECT_EQ(material->color, picker->GetCurrentColor());
  EXPECT_EQ(picker->imageCurrentColor->color, picker->GetCurrentColor());
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], picker->GetCurrentColor());

  // White, as creative mode sets a fresh ground: top-left of the hue field.
  picker->UpdateCurrentColorNotHSL(Color::white());
  const RGBHSL& white = picker->currentRGBHSL;
  EXPECT_TRUE(white.SameColor({255, 255, 255, 255}));
  EXPECT_FLOAT_EQ(white.S, 0);
  EXPECT_FLOAT_EQ(white.L, 1);
  EXPECT_NEAR(white.H, 30.1f, 0.1f);  // keeps the hue of the orange before
  EXPECT_EQ(picker->colorPickerTwoD->cursorCell(), Vector2(0, 255));
  EXPECT_EQ(Text(ColorProperty::Lightness), "100");
  EXPECT_EQ(picker->GetCurrentColor(), Color::white());
  picker->UpdateCurrentColorNotHSL(Color::white());  // no change: nobody is told
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ColorPickerTest, PressAndDragOnTheFieldPickTheCellUnderThePointer) {
  picker->UpdateCurrentColorNotHSL(Color::red());
  int fieldWrites = picker->colorPickerTwoD->textureWrites();
  int stripWrites = picker->sliderRGBHSL->textureWrites();
  Click(OnField(1, 1));  // hue 0, full saturation and value
  ExpectColor(255, 0, 0);
  Click(OnField(0, 1));
  ExpectColor(255, 255, 255);
  EXPECT_EQ(Text(ColorProperty::Hue), "0");
  Drag(OnField(0.5f, 0.5f), OnField(1.4f, -0.3f));  // beyond the corner: the nearest cell
  ExpectColor(0, 0, 0);
  EXPECT_EQ(picker->colorPickerTwoD->cursorCell(), Vector2(255, 0));
  EXPECT_EQ(HexField()->text(), "000000FF");
  // Picking on the field in hue mode never rewrites the field or the strip.
  EXPECT_EQ(picker->colorPickerTwoD->textureWrites(), fieldWrites);
  EXPECT_EQ(picker->sliderRGBHSL->textureWrites(), stripWrites);
}

TEST_F(ColorPickerTest, StripSetsTheHueOfTheCellUnderTheCursor) {
  picker->UpdateCurrentColorNotHSL(Color::red());
  int fieldWrites = picker->colorPickerTwoD->textureWrites();
  picker->sliderRGBHSL->sliderColorPicker->SetValue(1 / 3.f);
  ExpectColor(0, 255, 0);
  EXPECT_EQ(Text(ColorProperty::Hue), "120");
  EXPECT_EQ(picker->colorPickerTwoD->textureWrites(), fieldWrites + 1);
  // A black under the cursor keeps the strip's hue in its fields.
  Click(OnField(1, 0));
  ExpectColor(0, 0, 0);
  EXPECT_EQ(Text(ColorProperty::Hue), "120");
  EXPECT_EQ(Text(ColorProperty::Saturation), "100");
}

TEST_F(ColorPickerTest, RadioButtonPutsItsCoordinateOnTheStrip) {
  picker->UpdateCurrentColorNotHSL(Color::Hex(0x0a141e));  // 10, 20, 30
  ColorPropertyUI* red = picker->Property(ColorProperty::Red);
  Click(CentreOf(red->radioButton.get()));
  EXPECT_EQ(picker->CurrentMode, ColorViewMode::Red);
  EXPECT_TRUE(red->radioButton->isOn());
  EXPECT_FALSE(picker->Property(ColorProperty::Hue)->radioButton->isOn());
  EXPECT_EQ(picker->colorPickerTwoD->cursorCell(), Vector2(20, 30));
  EXPECT_FLOAT_EQ(picker->sliderRGBHSL->value(), 10 / 255.f);
  // The field now runs green across and blue up; the strip red.
  Click(OnField(1, 0));
  ExpectColor(10, 255, 0);
  picker->sliderRGBHSL->sliderColorPicker->SetValue(1);
  ExpectColor(255, 255, 0);
  EXPECT_EQ(picker->colorPickerTwoD->colorPickerTexture->GetPixel(0, 0), Color(1, 0, 1, 1));
}

TEST_F(ColorPickerTest, WithoutAModeTheStripIsBlankAndTheFieldStays) {
  picker->UpdateCurrentColorNotHSL(Color::Hex(0x336699));
  int fieldWrites = picker->colorPickerTwoD->textureWrites();
  picker->SetMode(ColorViewMode::NONE);
  EXPECT_EQ(picker->sliderRGBHSL->colorPickerSliderTexture->GetPixel(100, 0), Color::clear());
  EXPECT_EQ(picker->colorPickerTwoD->cursorCell(), Vector2(0, 0));
  Click(OnField(0.5f, 0.5f));  // nothing to pick
  picker->sliderRGBHSL->sliderColorPicker->SetValue(0.9f);
  ExpectColor(0x33, 0x66, 0x99);
  EXPECT_EQ(picker->colorPickerTwoD->textureWrites(), fieldWrites);
}

TEST_F(ColorPickerTest, NumericFieldsCorrectBadInput) {
  picker->UpdateCurrentColorNotHSL(Color::Hex(0x336699));  // 51, 102, 153
  struct Case {
    ColorProperty field;
    const char* typed;
    const char* shown;
    bool logged;
  };
  const Case cases[] = {
      {ColorProperty::Red, "300", "255", true},
      {ColorProperty::Green, "-", "102", true},  // no number: back to what it showed
      {ColorProperty::Green, "", "102", true},
      {ColorProperty::Blue, "-7", "0", true},
      {ColorProperty::Hue, "400", "40", true},  // a hue turns round
      {ColorProperty::Saturation, "150", "100", true},
      {ColorProperty::Lightness, "50", "50", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Log::Sink().Clear();
    Type(Field(c.field), c.typed);
    EXPECT_EQ(Text(c.field), c.shown);
    EXPECT_EQ(Log::Sink().Contains("User input was wrong, must be between"), c.logged);
  }
  // The corrections reached the colour: hue 40, saturation 100, value 50.
  ExpectColor(128, 85, 0);
  EXPECT_EQ(Text(ColorProperty::Red), "128");
  EXPECT_EQ(HexField()->text(), "805500FF");
  // The range message names the field's own range.
  Log::Sink().Clear();
  Type(Field(ColorProperty::Saturation), "101");
  EXPECT_TRUE(Log::Sink().Contains("must be between 0 and 100"));
}

// The reason for a correction shows by the field for a few seconds, not only in the log: under a
// field of the right column, over the alpha field at the bottom, inside the picker either way.
TEST_F(ColorPickerTest, ACorrectionShowsItsReasonByTheFieldForAFewSeconds) {
  FieldNotice* notice = FindObjectOfType<FieldNotice>(true);
  ASSERT_TRUE(notice);
  EXPECT_FALSE(notice->IsShown());
  Type(Field(ColorProperty::Lightness), "50");
  EXPECT_FALSE(notice->IsShown());

  auto corners = [](Component* c) {
    auto k = RectOf(c)->GetWorldCorners();
    return std::pair{k[0], k[2]};  // lower left, upper right: screen y is up
  };
  auto [pickerLow, pickerHigh] = corners(picker);
  InputField* alpha = picker->inputAlpha->input.get();
  const struct {
    InputField* field;
    const char* typed;
    const char* message;
    bool below;
  } cases[] = {{Field(ColorProperty::Red), "300", "between 0 and 255", true},
               {Field(ColorProperty::Saturation), "x", "between 0 and 100", true},
               {alpha, "999", "between 0 and 255", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.field, c.typed);
    ASSERT_TRUE(notice->IsShown());
    EXPECT_EQ(notice->text->text(), std::string("User input was wrong, must be ") + c.message);
    ui.Layout();
    auto [fieldLow, fieldHigh] = corners(c.field);
    auto [noteLow, noteHigh] = corners(notice);
    EXPECT_LT(noteLow.x, fieldHigh.x);  // overlaps the field's column
    EXPECT_GT(noteHigh.x, fieldLow.x);
    if (c.below) {
      EXPECT_LE(noteHigh.y, fieldLow.y);
      EXPECT_GT(noteHigh.y, fieldLow.y - 20);
    } else {
      EXPECT_GE(noteLow.y, fieldHigh.y);
      EXPECT_LT(noteLow.y, fieldHigh.y + 20);
    }
    EXPECT_TRUE(noteLow.x >= pickerLow.x && noteLow.y >= pickerLow.y &&
                noteHigh.x <= pickerHigh.x && noteHigh.y <= pickerHigh.y);
  }
  engine.RunFrames(2 * 60);
  EXPECT_TRUE(notice->IsShown());
  engine.RunFrames(90);
  EXPECT_FALSE(notice->IsShown());
}

TEST_F(ColorPickerTest, LeavingAFieldUnchangedKeepsTheColour) {
  picker->UpdateCurrentColorNotHSL(Color::Hex(0x3fa7fe));
  RGBHSL before = picker->currentRGBHSL;
  Type(Field(ColorProperty::Saturation), Text(ColorProperty::Saturation));
  Type(Field(ColorProperty::Hue), Text(ColorProperty::Hue));
  EXPECT_EQ(picker->currentRGBHSL, before);
}

TEST_F(ColorPickerTest, KeyboardWalksEveryControlAndTypingReplacesTheNumbers) {
  InputSystem& input = engine.AddSystem(std::make_unique<InputSystem>());
  auto key = [&](KeyCode k) {
    input.Feed(InputEvent::Key(InputEvent::Type::KeyDown, k));
    engine.Step();
    input.Feed(InputEvent::Key(InputEvent::Type::KeyUp, k));
    engine.Step();
  };
  auto focused = [&] {
    Selectable* s = engine.GetSystem<EventSystem>()->keyboardFocus();
    return s ? s->gameObject().name() : std::string("nothing");
  };
  picker->UpdateCurrentColorNotHSL(Color::Hex(0x336699));  // hue 210, S 67, V 60
  Click(CentreOf(Field(ColorProperty::Hue)));
  key(KeyCode::Tab);
  EXPECT_EQ(focused(), "ModeS");
  key(KeyCode::Tab);
  ASSERT_TRUE(Field(ColorProperty::Saturation)->isTextSelected());
  UiSystem::FeedText("100");
  key(KeyCode::Tab);  // applies S 100 and moves on
  ExpectColor(0, 76, 153);
  std::vector<std::string> walked = {focused()};
  for (int i = 0; i < 14; ++i) {
    key(KeyCode::Tab);
    walked.push_back(focused());
  }
  // In reading order of the controls' centres: the field's lies between the S and V rows.
  EXPECT_EQ(walked,
            (std::vector<std::string>{"ColorField", "ModeV", "FieldV", "ModeR", "FieldR", "ModeG",
                                      "FieldG", "ModeB", "FieldB", "ColorStrip", "HexField",
                                      "AlphaSlider", "AlphaField", "ModeH", "FieldH"}));
  ExpectColor(0, 76, 153);  // walking through without typing changes nothing
  // The arrows move the field's cursor; Return on a radio button chooses its mode; Left and
  // Right move a focused strip.
  key(KeyCode::Escape);
  for (int i = 0; i < 3; ++i) key(KeyCode::Tab);
  ASSERT_EQ(focused(), "ColorField");
  EXPECT_TRUE(picker->colorPickerTwoD->focusRing->enabled());
  Vector2 cell = picker->colorPickerTwoD->cursorCell();  // (255, 153): S 100, V 60
  key(KeyCode::UpArrow);
  key(KeyCode::RightArrow);  // already at the edge
  EXPECT_EQ(picker->colorPickerTwoD->cursorCell(), cell + Vector2(0, 8));
  EXPECT_EQ(focused(), "ColorField");
  EXPECT_EQ(Text(ColorProperty::Lightness), "63");
  for (int i = 0; i < 3; ++i) key(KeyCode::Tab);
  ASSERT_EQ(focused(), "ModeR");
  EXPECT_FALSE(picker->colorPickerTwoD->focusRing->enabled());
  key(KeyCode::Return);
  EXPECT_EQ(picker->CurrentMode, ColorViewMode::Red);
  for (int i = 0; i < 6; ++i) key(KeyCode::Tab);
  ASSERT_EQ(focused(), "ColorStrip");
  key(KeyCode::RightArrow);
  ExpectColor(26, 80, 161);  // red a tenth of the way up
}

TEST_F(ColorPickerTest, HexFieldTakesGoodTextAndRestoresBadText) {
  picker->UpdateCurrentColorNotHSL(Color::Hex(0x336699));
  Type(HexField(), "#00ff7f");
  ExpectColor(0, 255, 127);
  EXPECT_EQ(picker->currentRGBHSL.A, 255);
  EXPECT_EQ(HexField()->text(), "00FF7FFF");
  EXPECT_EQ(Text(ColorProperty::Blue), "127");
  EXPECT_EQ(material->color, picker->GetCurrentColor());
  for (const char* bad : {"FF80", "12345G", "#"}) {
    Type(HexField(), bad);
    EXPECT_EQ(HexField()->text(), "00FF7FFF") << bad;
  }
  ExpectColor(0, 255, 127);
  Type(HexField(), "11223380");
  EXPECT_EQ(picker->currentRGBHSL.A, 0x80);
  EXPECT_EQ(picker->sliderAlpha->value(), 128);
  EXPECT_EQ(picker->inputAlpha->input->text(), "128");
}

TEST_F(ColorPickerTest, AlphaSliderAndFieldAgree) {
  picker->sliderAlpha->SetValue(100.7f);  // a whole-number slider
  EXPECT_EQ(picker->currentRGBHSL.A, 101);
  EXPECT_EQ(picker->inputAlpha->input->text(), "101");
  EXPECT_NEAR(material->color.a, 101 / 255.f, 1e-6);
  Type(picker->inputAlpha->input.get(), "999");
  EXPECT_EQ(picker->currentRGBHSL.A, 255);
  EXPECT_EQ(picker->sliderAlpha->value(), 255);
  EXPECT_EQ(HexField()->text().substr(6), "FF");
}

TEST(ColorPickerOptionsTest, WithoutAlphaTheColourStaysOpaque) {
  Engine engine{QuietConfig()};
  UiSystem::Of(engine);
  ColorPickerOptions options;
  options.usesAlpha = false;
  ColorPickerSystem* picker =
      BuildColorPicker(ui::MakeCanvas("Canvas"), ui::Anchors::Centre(kColorPickerSize), options);
  engine.Step();
  picker->UpdateCurrentColorNotHSL({0.2f, 0.4f, 0.6f, 0.5f});
  EXPECT_EQ(picker->GetCurrentColor().a, 1);
  EXPECT_EQ(picker->hexInput->input->text(), "336699");
  EXPECT_EQ(picker->hexInput->input->characterLimit, 7);
  EXPECT_FALSE(picker->sliderAlpha);
}

TEST(ColorPickerSceneTest, PickingOnTheFieldRecoloursThePlatform) {
  Engine engine{QuietConfig()};
  UiSystem& ui = UiSystem::Of(engine);
  RegisterGameContent(engine);
  ASSERT_TRUE(engine.scenes().LoadNow(kColorPickerScene));
  engine.Step();
  auto* picker = FindObjectOfType<ColorPickerSystem>();
  MeshRenderer* platform = nullptr;
  engine.ForEachObjectOfType<MeshRenderer>([&platform](MeshRenderer* r) {
    if (r->gameObject().name() == "Platform") platform = r;
  });
  ASSERT_TRUE(picker && platform);
  ui.Layout();
  auto k = picker->colorPickerTwoD->rectTransform->GetWorldCorners();
  Vector2 topRight{k[2].x - 1, k[2].y - 1};
  auto& events = *engine.GetSystem<EventSystem>();
  events.ProcessPointer(0, topRight, true);
  events.ProcessPointer(0, topRight, false);
  engine.Step();
  Color picked = picker->GetCurrentColor();
  EXPECT_EQ(platform->material->color, picked);
  EXPECT_GT(picker->currentRGBHSL.S, 0.99f);  // the field's top-right: full saturation and value
  EXPECT_GT(picker->currentRGBHSL.L, 0.99f);
  EXPECT_NE(picked, Color::Hex(0x3fa7ff));  // not the colour the scene starts with
}

}  // namespace
}  // namespace sprint::test
