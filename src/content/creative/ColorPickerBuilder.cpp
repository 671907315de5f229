/*
 * Builds the colour picker's interface in code and wires it to one ColorPickerSystem, the state
 * that all the controls share. BuildColorPicker sets up the system first, because the Build
 * functions read its mode, colour and alpha setting. Each of those makes its controls, stores them
 * in the system and connects their events to the component that handles them. The wrong-input note
 * is attached once the fields exist, and the starting colour is sent out last. Event listeners
 * hold a Ref and test it before use, so an event that outlives its target does nothing.
 */
#include "content/creative/ColorPickerBuilder.h"

#include <algorithm>
#include <memory>

#include "creative/ColorPickerSlider.h"
#include "creative/ColorPickerTexturizer.h"
#include "creative/ColorPropertyUI.h"
#include "creative/FieldNotice.h"
#include "creative/HexSanitizer.h"
#include "creative/ValueSanitizer.h"
#include "platform/scene/GameObject.h"

namespace sprint {

using ui::Anchors;
namespace Palette = ui::Palette;

namespace {

constexpr float kPad = 40;
constexpr float kField = 540;
constexpr float kStripHeight = 56;
constexpr float kColumn = kPad + kField + kPad;  // the right column's left edge
// What the picker's width leaves once the left column and the right pad are taken off: the width
// less 620 less 40.
constexpr float kColumnWidth = kColorPickerSize.x - kColumn - kPad;
constexpr float kRowHeight = 64;
constexpr float kFieldText = 32;
constexpr Color kFrame{0.15f, 0.2f, 0.25f, 0.14f};

// A rectangle placed by its top-left corner, in units from the parent's top-left corner.
Anchors TopLeft(float x, float y, float width, float height) {
  // The layout counts y downwards while the interface counts it upwards, hence the minus:
  // TopLeft(40, 40, ...) is placed at (40, -40) from the corner.
  return {{0, 1}, {0, 1}, {0, 1}, {x, -y}, {width, height}};
}

// The plain image behind most of the picker's parts. It takes no presses, so decoration never
// blocks the control under it, and it has no shadow unless the caller switches one on again.
Image* Flat(GameObject* parent, const char* name, const Anchors& anchors, Color colour,
            float radius = 0) {
  Image* image = ui::Panel(parent, anchors, colour, radius);
  image->gameObject().SetName(name);
  image->shadow = false;
  image->raycastTarget = false;
  return image;
}

// A thin rounded frame just outside a swatch.
void Frame(GameObject* parent, float x, float y, float width, float height) {
  // Reaches 6 units out on each side: the field at 40, 540 wide, gets a frame at 34, 552 wide.
  // Call it before making the swatch, which then covers the middle and leaves just the border
  // showing.
  Flat(parent, "Frame", TopLeft(x - 6, y - 6, width + 12, height + 12), kFrame, 12);
}

Text* Caption(GameObject* parent, const char* text, const Anchors& anchors,
              TextAnchor alignment = TextAnchor::MiddleCenter) {
  Text* label = ui::Label(parent, text, 40, anchors, Palette::Ink, true);
  label->alignment = alignment;
  label->wrap = false;
  label->raycastTarget = false;
  return label;
}

// Light and dark squares, one pixel each: shows through what is transparent.
TexturePtr Checker(int columns, int rows) {
  auto texture = std::make_shared<Texture2D>(columns, rows);
  // With one pixel to a square, smooth filtering would blur the squares into each other when the
  // texture is stretched.
  texture->filter = Texture2D::Filter::Nearest;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x)
      texture->SetPixel(x, y, (x + y) % 2 ? Color::Hex(0xd5dae1) : Color::Hex(0xffffff));
  texture->Apply();
  return texture;
}

// The size is passed apart from the anchors because stretching anchors don't carry the real one.
Image* CheckerImage(GameObject* parent, const Anchors& anchors, Vector2 size, float cell) {
  Image* image = Flat(parent, "Checker", anchors, Color::white());
  // The division drops fractions and the squares stretch to fill the rest: a height of 118 with
  // cells of 20 gives 5 rows of 23.6 units. At least one row and column remain even when the cell
  // is larger than the image.
  image->texture = Checker(std::max(1, static_cast<int>(size.x / cell)),
                           std::max(1, static_cast<int>(size.y / cell)));
  return image;
}

// A slider whose track is an image (the strip, or alpha over a checker) and whose handle is a
// white bar with a dark rim, taller than the track.
Slider* TrackSlider(GameObject* parent, const char* name, const Anchors& anchors, float minValue,
                    float maxValue, GameObject** track) {
  // The track is made before the handle, so whatever the caller later puts into the track is drawn
  // beneath the handle.
  GameObject* go = ui::Object(name, parent, anchors);
  go->AddComponent<Image>()->color = Color::clear();  // catches the pointer, handle included
  *track = ui::Object("Track", go, Anchors::Fill());
  // The anchors must carry a real height, since the handle is sized from it: it stands out 14
  // units above and below, so a track of 56 gets a handle of 84.
  float h = anchors.size.y;
  Image* rim = Flat(go, "Handle", Anchors{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {}, {30, h + 28}},
                    Palette::Ink.WithAlpha(0.55f), 12);
  rim->shadow = true;
  rim->shadowBlur = 14;
  rim->shadowOffset = {0, -4};
  Flat(&rim->gameObject(), "Bar", Anchors::Fill(5), Color::white(), 8);
  auto* slider = go->AddComponent<Slider>();
  slider->targetGraphic = rim;
  slider->minValue = minValue;
  slider->maxValue = maxValue;
  slider->handleRect = RectOf(rim);
  // Starts the handle at the low end without calling any listener.
  slider->SetValueWithoutNotify(minValue);
  return slider;
}

// The image shows the picker's colour, opaque, from now on.
void TintWithColor(ColorPickerSystem* picker, Image* image) {
  // Alpha is forced to 1 because the images tinted this way show the colour itself; transparency
  // is shown by other means.
  auto tint = [i = Ref<Image>(image)](Color c) {
    if (i) i->color = c.WithAlpha(1);
  };
  // The listener hears only later changes, so the present colour is applied by hand first.
  tint(picker->GetCurrentColor());
  picker->onColorChanged.AddListener(tint);
}

InputField* NumberField(GameObject* parent, const std::string& name, const Anchors& anchors) {
  InputField* field = ui::MakeInputField(parent, "", anchors);
  field->gameObject().SetName(name);
  field->contentType = InputField::ContentType::IntegerNumber;
  // One character more than the largest value, 359, needs.
  field->characterLimit = 4;
  field->selectOnClick = true;
  field->textComponent->fontSize = kFieldText;
  return field;
}

// Ties a field to the picker through a sanitizer on the same object. The text is checked when the
// edit ends, not at each key, so a half-typed number is left alone.
ValueSanitizer* Sanitize(InputField* field, ColorPickerSystem* picker, ValueSanitizer::Type type,
                         int maxValue, bool wraps = false) {
  auto* sanitizer = field->gameObject().AddComponent<ValueSanitizer>();
  sanitizer->input = field;
  sanitizer->system = picker;
  sanitizer->type = type;
  sanitizer->maxValue = maxValue;
  sanitizer->wraps = wraps;
  field->onEndEdit.AddListener([s = Ref<ValueSanitizer>(sanitizer)](const std::string&) {
    if (s) s->EndEdit();
  });
  return sanitizer;
}

// One line of the properties column. The letter is both the caption and the ending of the object
// names (RowH, ModeH, FieldH), so it has to differ from row to row.
struct PropertyRow {
  ColorProperty property;
  ColorViewMode mode;
  const char* letter;
  const char* unit;
  ValueSanitizer::Type type;
  int maxValue;
};

// The order here is the order on screen, from top to bottom. The slot in the picker's list comes
// from the property value instead, so rows can be moved without disturbing it.
constexpr PropertyRow kRows[] = {
    {ColorProperty::Hue, ColorViewMode::Hue, "H", "\xC2\xB0", ValueSanitizer::Type::HSL, 359},
    {ColorProperty::Saturation, ColorViewMode::Saturation, "S", "%", ValueSanitizer::Type::HSL,
     100},
    {ColorProperty::Lightness, ColorViewMode::Lightness, "V", "%", ValueSanitizer::Type::HSL, 100},
    {ColorProperty::Red, ColorViewMode::Red, "R", "", ValueSanitizer::Type::RGB, 255},
    {ColorProperty::Green, ColorViewMode::Green, "G", "", ValueSanitizer::Type::RGB, 255},
    {ColorProperty::Blue, ColorViewMode::Blue, "B", "", ValueSanitizer::Type::RGB, 255},
};

void BuildField(GameObject* root, ColorPickerSystem* picker) {
  // Reaches 9 units out, 3 beyond the frame, and is made first so that the frame and the field lie
  // over it.
  Image* focus = Flat(root, "FocusRing", TopLeft(kPad - 9, kPad - 9, kField + 18, kField + 18),
                      Palette::Accent, 14);
  Frame(root, kPad, kPad, kField, kField);
  GameObject* go = ui::Object("ColorField", root, TopLeft(kPad, kPad, kField, kField));
  auto* image = go->AddComponent<Image>();
  // Anchored to the field's lower-left corner, so its position is counted from there.
  GameObject* cursor = ui::Object("Cursor", go, Anchors::At({0, 0}, {48, 48}));
  Image* ring = Flat(cursor, "Ring", Anchors::Fill(), Color::white(), 24);
  // The shadow keeps the white ring visible over pale colours.
  ring->shadow = true;
  ring->shadowBlur = 16;
  ring->shadowOffset = {0, -3};
  // An inset of 8 leaves a dot of 32 units, and a radius of 16 makes it a full circle inside the
  // white ring.
  Image* dot = Flat(cursor, "Dot", Anchors::Fill(8), Color::white(), 16);
  auto* field = go->AddComponent<ColorPickerTexturizer>();
  field->colorPickerImage = image;
  field->colorPickerCursor = RectOf(cursor);
  field->rectTransform = RectOf(go);
  field->colorPickerSystem = picker;
  field->targetGraphic = focus;  // the field keeps its colours; the ring shows the focus
  field->focusRing = focus;
  // Nothing has the focus yet, so the ring starts hidden.
  focus->SetEnabled(false);
  picker->colorPickerTwoD = field;
  TintWithColor(picker, dot);
}

void BuildStrip(GameObject* root, ColorPickerSystem* picker) {
  float y = kPad + kField + 36;
  Frame(root, kPad, y, kField, kStripHeight);
  GameObject* track = nullptr;
  Slider* slider =
      TrackSlider(root, "ColorStrip", TopLeft(kPad, y, kField, kStripHeight), 0, 1, &track);
  // A child of the track, so the handle stays on top of it.
  Image* image = Flat(track, "Steps", Anchors::Fill(), Color::white());
  auto* strip = slider->gameObject().AddComponent<ColorPickerSlider>();
  strip->sliderColorPicker = slider;
  strip->sliderImage = image;
  strip->colorPickerSystem = picker;
  // The strip holds the slider itself, so the new value isn't passed on.
  slider->onValueChanged.AddListener([s = Ref<ColorPickerSlider>(strip)](float) {
    if (s) s->ValueChanged();
  });
  picker->sliderRGBHSL = strip;
}

void BuildPreview(GameObject* root, ColorPickerSystem* picker) {
  const float height = 118;
  Frame(root, kColumn, kPad, kColumnWidth, height);
  // Lies under the swatch, so a transparent colour lets the squares show through.
  CheckerImage(root, TopLeft(kColumn, kPad, kColumnWidth, height), {kColumnWidth, height}, 20);
  picker->imageCurrentColor =
      Flat(root, "Preview", TopLeft(kColumn, kPad, kColumnWidth, height), Color::white());
}

void BuildProperties(GameObject* root, ColorPickerSystem* picker) {
  // One group for all six radio buttons, so that choosing a mode clears the one before.
  auto* group = ui::Object("Modes", root, Anchors::Fill())->AddComponent<ToggleGroup>();
  // The 118 is the preview's height in BuildPreview, and the two must change together. Rows start
  // at 192 and follow every 78 units, so the sixth starts at 582 and ends at 646.
  float y = kPad + 118 + 34;
  for (const PropertyRow& row : kRows) {
    GameObject* line = ui::Object(std::string("Row") + row.letter, root,
                                  TopLeft(kColumn, y, kColumnWidth, kRowHeight));
    // The first tick comes from the picker's mode, which must therefore be set before this runs.
    Toggle* radio = ui::MakeToggle(line, "", row.mode == picker->CurrentMode,
                                   TopLeft(0, 0, kRowHeight, kRowHeight));
    radio->gameObject().SetName(std::string("Mode") + row.letter);
    // The toggle's graphics may be of another kind; the cast then gives null and the restyling is
    // skipped. The large radii turn the square box and its mark into a round radio button.
    if (auto* box = dynamic_cast<Image*>(radio->targetGraphic.get())) box->cornerRadius = 26;
    if (auto* dot = dynamic_cast<Image*>(radio->graphic.get())) {
      dot->cornerRadius = 17;
      dot->color = Palette::Primary;
    }
    radio->SetGroup(group);
    Caption(line, row.letter, TopLeft(kRowHeight + 4, 0, 44, kRowHeight));
    InputField* input = NumberField(line, std::string("Field") + row.letter,
                                    TopLeft(kRowHeight + 56, 0, 130, kRowHeight));
    Caption(line, row.unit, TopLeft(kRowHeight + 194, 0, 40, kRowHeight), TextAnchor::MiddleLeft);
    auto* property = line->AddComponent<ColorPropertyUI>();
    property->inputField = input;
    property->radioButton = radio;
    property->colorPickerSystem = picker;
    property->colorViewType = row.mode;
    // Only hue asks to wrap, since its degrees run in a circle: 360 is the same hue as 0. The
    // other values have real ends.
    property->sanitizer =
        Sanitize(input, picker, row.type, row.maxValue, row.property == ColorProperty::Hue);
    // Connected after the first tick and the group are set, so building the rows doesn't select a
    // mode. A change of mode reports both the button going off and the one coming on, and only the
    // latter may act.
    radio->onValueChanged.AddListener([p = Ref<ColorPropertyUI>(property)](bool on) {
      if (on && p) p->SelectThisMode();
    });
    // The enum's value is the index, so a new property needs a slot in this list as well.
    picker->colorPropertiesList[static_cast<size_t>(row.property)] = property;
    y += kRowHeight + 14;
  }
}

void BuildHexAndAlpha(GameObject* root, ColorPickerSystem* picker) {
  // The bottom row: its top lies 104 units above the picker's lower edge, the pad of 40 plus the
  // row's 64.
  float y = kColorPickerSize.y - kPad - kRowHeight;
  Caption(root, "#", TopLeft(kPad, y, 40, kRowHeight));
  InputField* hexField = ui::MakeInputField(root, "RRGGBB", TopLeft(kPad + 44, y, 270, kRowHeight));
  hexField->gameObject().SetName("HexField");
  hexField->selectOnClick = true;
  hexField->textComponent->fontSize = kFieldText;
  hexField->placeholder->fontSize = kFieldText;
  auto* hex = hexField->gameObject().AddComponent<HexSanitizer>();
  hex->input = hexField;
  hex->colorPickerSystem = picker;
  // The permitted length depends on whether the code includes alpha.
  hex->LimitLength(picker->usesAlpha);
  hexField->onEndEdit.AddListener([h = Ref<HexSanitizer>(hex)](const std::string&) {
    if (h) h->EndEdit();
  });
  picker->hexInput = hex;
  // Without alpha the picker's slider and alpha field stay unset, which the code that attaches the
  // note allows for.
  if (!picker->usesAlpha) return;

  const float x = kPad + 360, width = 380, trackHeight = 44;
  Caption(root, "A", TopLeft(x - 48, y, 44, kRowHeight));
  // Centres the 44-unit track in the 64-unit row, 10 units down.
  Frame(root, x, y + (kRowHeight - trackHeight) / 2, width, trackHeight);
  GameObject* track = nullptr;
  Slider* slider = TrackSlider(root, "AlphaSlider",
                               TopLeft(x, y + (kRowHeight - trackHeight) / 2, width, trackHeight),
                               0, 255, &track);
  // Alpha runs in whole steps from 0 to 255, the same range as the field beside it.
  slider->wholeNumbers = true;
  CheckerImage(track, Anchors::Fill(), {width, trackHeight}, trackHeight / 2);
  // Transparent to opaque: two texels, drawn between their centres.
  auto ramp = std::make_shared<Texture2D>(2, 1);
  // Both texels are white, so the tint alone gives the colour and the ramp gives only the
  // transparency.
  ramp->SetPixel(0, 0, Color(1, 1, 1, 0));
  ramp->SetPixel(1, 0, Color::white());
  ramp->Apply();
  Image* fade = Flat(track, "Fade", Anchors::Fill(), Color::white());
  fade->texture = ramp;
  // In a texture two texels wide the centres lie at 0.25 and 0.75. Showing only that span makes
  // the fade run the full length of the track; the whole texture would leave a flat quarter at
  // each end.
  fade->uvRect = {0.25f, 0, 0.5f, 1};
  slider->onValueChanged.AddListener([p = Ref<ColorPickerSystem>(picker)](float v) {
    if (p) p->Alpha_SliderValueChanged(v);
  });
  picker->sliderAlpha = slider;
  TintWithColor(picker, fade);
  InputField* alpha = NumberField(root, "AlphaField", TopLeft(x + width + 30, y, 130, kRowHeight));
  picker->inputAlpha = Sanitize(alpha, picker, ValueSanitizer::Type::Alpha, 255);
}

constexpr Vector2 kNoticeSize{420, 84};

// The note that says why a number was put right; made last, so it shows over the rest.
FieldNotice* BuildNotice(GameObject* root) {
  // One note serves every field and is moved to whichever one needs it. Like other flat images it
  // lets presses through to the controls below.
  Image* pill =
      Flat(root, "FieldNotice", Anchors::Centre(kNoticeSize), Palette::Ink.WithAlpha(0.9f), 18);
  Text* text = ui::Label(pill, "", 28, Anchors::Fill(10), Color::white(), true);
  text->bestFit = true;
  text->raycastTarget = false;
  auto* notice = pill->gameObject().AddComponent<FieldNotice>();
  notice->text = text;
  pill->gameObject().SetActive(false);
  return notice;
}

// Where the note sits for a field, in the layout's units from its centre: just under the field
// (over it when that would leave the picker), its right edge a little past the field's.
Vector2 NoticeCentreFor(const RectTransform& field, const Transform& root) {
  // Corner 0 is the lower left and corner 2 the upper right. Taking them into the root's own space
  // removes the layout's scale, so they can be compared with kColorPickerSize.
  std::array<Vector3, 4> corners = field.GetWorldCorners();
  Vector3 low = root.InverseTransformPoint(corners[0]),
          high = root.InverseTransformPoint(corners[2]);
  const Vector2 half = kColorPickerSize * 0.5f, size = kNoticeSize * 0.5f;
  // The right edge goes 50 units past the field's, but stays at least 10 inside the picker; taking
  // off half the width turns that edge into a centre.
  float x = std::min(high.x + 50, half.x - 10) - size.x;
  float below = low.y - 6 - size.y;
  // The note must end at least 10 units above the picker's lower edge. The alpha field's bottom is
  // 40 above that edge, so a note under it would end at 40 - 6 - 84 = -50, outside, and goes over
  // the field instead.
  float y = below - size.y >= -half.y + 10 ? below : high.y + 6 + size.y;
  return {x, y};
}

void ShowWrongInputByItsField(ValueSanitizer* sanitizer, FieldNotice* notice,
                              const Transform& root) {
  // A picker without alpha passes null here for its alpha field.
  RectTransform* field = sanitizer ? RectOf(sanitizer->input.get()) : nullptr;
  if (!field) return;
  // Worked out once and kept by the listener, so the field must already be in its final place.
  Vector2 centre = NoticeCentreFor(*field, root);
  sanitizer->onWrongInput.AddListener(
      [n = Ref<FieldNotice>(notice), centre](const std::string& message) {
        if (!n) return;
        // Another field may have used the note last, so it is moved before each showing.
        Anchors::Centre(kNoticeSize, centre).ApplyTo(*RectOf(n.get()));
        n->Show(message);
      });
}

}  // namespace

ColorPickerSystem* BuildColorPicker(GameObject* parent, const ui::Anchors& anchors,
                                    const ColorPickerOptions& options) {
  GameObject* holder = ui::Object("Color Picker", parent, anchors);
  // The layout is made for kColorPickerSize; other anchors scale it to fit.
  float scale = std::min(anchors.size.x / kColorPickerSize.x, anchors.size.y / kColorPickerSize.y);
  // Stretching anchors may give no size, and a scale of zero would make the picker vanish, so it
  // keeps its full size.
  if (scale <= 0) scale = 1;
  GameObject* root = ui::Object("Layout", holder, Anchors::Centre(kColorPickerSize));
  root->transform().SetLocalScale({scale, scale, 1});
  if (options.card) {
    Image* card = ui::Panel(root, Anchors::Fill(), Palette::Panel, 40);
    card->gameObject().SetName("Card");
  }
  // These settings must come before the Build calls: the rows read the mode, the tints read the
  // colour, and the bottom row reads usesAlpha.
  auto* picker = holder->AddComponent<ColorPickerSystem>();
  picker->usesAlpha = options.usesAlpha;
  picker->CurrentMode = options.mode;
  picker->currentRGBHSL = ColorConverter::ConvertColor(options.initial);
  // With no control to change alpha, the colour starts fully opaque.
  if (!options.usesAlpha) picker->currentRGBHSL.A = 255;
  BuildField(root, picker);
  BuildStrip(root, picker);
  BuildPreview(root, picker);
  BuildProperties(root, picker);
  BuildHexAndAlpha(root, picker);
  FieldNotice* notice = BuildNotice(root);
  // Runs after all the builders, since it needs the sanitizers they stored in the picker.
  for (const Ref<ColorPropertyUI>& property : picker->colorPropertiesList)
    if (property) ShowWrongInputByItsField(property->sanitizer.get(), notice, root->transform());
  ShowWrongInputByItsField(picker->inputAlpha.get(), notice, root->transform());
  picker->UpdateCurrentColorNotHSL(options.initial);  // every control shows it at once
  return picker;
}

}  // namespace sprint
