/*
 * Builds ready-wired UI objects from code: canvases, panels, labels and whole controls. A control
 * starts with Object, which creates the node and applies its Anchors; child graphics follow, then
 * the behaviour that receives references to them. Controls with parts sized from their height read
 * it from anchors.size.y and use a fixed fallback when that is zero or less, because on stretched
 * anchors the size is a difference from the parent and not a height.
 */
#include "platform/ui/UiBuilder.h"

#include "platform/scene/GameObject.h"

namespace sprint::ui {

Anchors Anchors::Fill(float inset) {
  // With stretched anchors the size is added to the parent's, so an inset counts twice: Fill(12)
  // gives -24, and a 300 by 100 parent leaves 276 by 76.
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}};
}
Anchors Anchors::Centre(Vector2 size, Vector2 offset) {
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size};
}
Anchors Anchors::Top(float height, float inset, float sideInset) {
  // Spans the parent's width and hangs from its top edge. The pivot is on the top edge and y
  // points up, so the inset is negated to move the strip down.
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -inset}, {-2 * sideInset, height}};
}
Anchors Anchors::Bottom(Vector2 size, float margin) {
  // The pivot is on the bottom edge, so margin is exactly the gap beneath the rectangle.
  return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, margin}, size};
}
Anchors Anchors::At(Vector2 anchor, Vector2 size, Vector2 offset) {
  // The pivot stays central whatever the anchor, so offset places the centre: an 88 square at
  // anchor {1, 1} with offset {-10, -10} sticks out 34 past the corner.
  return {anchor, anchor, {0.5f, 0.5f}, offset, size};
}

// Replaces anchors, pivot, size and position together, so adjustments such as SetOffsets must come
// afterwards.
void Anchors::ApplyTo(RectTransform& rect) const {
  rect.SetAnchors(min, max);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
  GameObject* go = UiObject(name);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  go->AddComponent<CanvasScaler>();
  return go;
}

GameObject* MakeWorldCanvas(const std::string& name, Transform* parent, Vector2 size,
                            float unitsPerMetre) {
  GameObject* go = UiObject(name, parent);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::WorldSpace;
  canvas->faceCamera = true;
  // Text rasterises at about one pixel per canvas unit at a typical viewing distance.
  canvas->dynamicPixelsPerUnit = 1;
  RectOf(go)->SetSizeDelta(size);
  // 100 units per metre gives scale 0.01, so a canvas 200 units wide spans 2 metres under an
  // unscaled parent. Zero or a negative value falls back to scale 1.
  float s = unitsPerMetre > 0 ? 1 / unitsPerMetre : 1;
  go->transform().SetLocalScale({s, s, s});
  return go;
}

GameObject* Object(const std::string& name, GameObject* parent, const Anchors& anchors) {
  GameObject* go = UiObject(name, parent);
  anchors.ApplyTo(*RectOf(go));
  return go;
}

Image* Panel(GameObject* parent, const Anchors& anchors, Color colour, float radius) {
  GameObject* go = Object("Panel", parent, anchors);
  auto* image = go->AddComponent<Image>();
  image->color = colour;
  image->cornerRadius = radius;
  // Square panels and those with alpha of 0.9 or less get no shadow; callers wanting a flat
  // rounded panel switch it off afterwards.
  image->shadow = radius > 0 && colour.a > 0.9f;
  return image;
}
Image* Panel(Component* parent, const Anchors& anchors, Color colour, float radius) {
  // Reads the parent's object at once, so parent must not be null here.
  return Panel(&parent->gameObject(), anchors, colour, radius);
}

// Alignment and wrapping keep Text's defaults, centred and wrapped. Text also starts with
// raycastTarget off, so a label laid over a control does not catch its presses.
Text* Label(GameObject* parent, const std::string& text, float size, const Anchors& anchors,
            Color colour, bool bold) {
  GameObject* go = Object("Label", parent, anchors);
  auto* label = go->AddComponent<Text>();
  label->SetText(text);
  label->fontSize = size;
  label->color = colour;
  label->fontStyle = bold ? Font::Style::Bold : Font::Style::Regular;
  return label;
}
Text* Label(Component* parent, const std::string& text, float size, const Anchors& anchors,
            Color colour, bool bold) {
  return Label(&parent->gameObject(), text, size, anchors, colour, bold);
}

namespace {
Color Darker(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}
}  // namespace

Button* MakeButton(GameObject* parent, const std::string& label, std::function<void()> onClick,
                   const Anchors& anchors, Color colour) {
  GameObject* go = Object("Button " + label, parent, anchors);
  auto* image = go->AddComponent<Image>();
  image->color = colour;
  image->gradient = true;
  image->gradientBottom = Darker(colour, 0.82f);
  // A height of 120 gives a corner radius of 42 and, below, a text size of 48. Fill(12) has a size
  // of -24 and takes the fallbacks, 40 and 48.
  image->cornerRadius = anchors.size.y > 0 ? anchors.size.y * 0.35f : 40;
  image->shadow = true;
  image->shadowOffset = {0, -12};
  image->shadowBlur = 24;
  auto* button = go->AddComponent<Button>();
  button->targetGraphic = image;
  // An empty std::function throws when called, so it is not added as a listener.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  float size = anchors.size.y > 0 ? anchors.size.y * 0.4f : 48;
  Text* text = Label(go, label, size, Anchors::Fill(12), Color::white(), true);
  text->outlineWidth = 2.5f;
  text->outlineColor = Darker(colour, 0.5f).WithAlpha(0.8f);
  // Without wrapping, a long label overflows sideways; bestFit then shrinks it towards the width,
  // but not below minSize.
  text->wrap = false;
  text->bestFit = true;
  return button;
}
Button* MakeButton(Component* parent, const std::string& label, std::function<void()> onClick,
                   const Anchors& anchors, Color colour) {
  return MakeButton(&parent->gameObject(), label, std::move(onClick), anchors, colour);
}

Toggle* MakeToggle(GameObject* parent, const std::string& label, bool isOn,
                   const Anchors& anchors) {
  GameObject* go = Object("Toggle " + label, parent, anchors);
  auto* hit = go->AddComponent<Image>();
  hit->color = Color::clear();  // the whole row catches the press
  float h = anchors.size.y > 0 ? anchors.size.y : 100;
  // For a row 100 high the box is 80 wide with its centre at 45, so it covers 5 to 85 from the
  // left; the label below starts at 105.
  Image* box = Panel(go, Anchors::At({0, 0.5f}, {h * 0.8f, h * 0.8f}, {h * 0.45f, 0}),
                     Palette::Field, h * 0.2f);
  box->shadow = false;
  Image* check = Panel(box, Anchors::Fill(h * 0.14f), Palette::Go, h * 0.12f);
  check->raycastTarget = false;
  check->shadow = false;
  box->raycastTarget = false;
  Text* text = Label(go, label, h * 0.45f, Anchors::Fill(), Palette::Ink);
  text->alignment = TextAnchor::MiddleLeft;
  RectOf(text)->SetOffsets({h * 1.05f, 0}, {0, 0});
  auto* toggle = go->AddComponent<Toggle>();
  // Set explicitly because Selectable's default is the Graphic on its own object, here the
  // transparent hit image and not the visible box.
  toggle->targetGraphic = box;
  toggle->graphic = check;
  toggle->SetIsOnWithoutNotify(isOn);
  return toggle;
}

Slider* MakeSlider(GameObject* parent, const Anchors& anchors, float minValue, float maxValue) {
  GameObject* go = Object("Slider", parent, anchors);
  float h = anchors.size.y > 0 ? anchors.size.y : 60;
  auto* hit = go->AddComponent<Image>();
  hit->color = Color::clear();
  // The track is thinner than the control: a height of 60 gives a bar 21 thick, while the hit
  // image still takes presses over the full height.
  Image* track = Panel(go, Anchors{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {0, h * 0.35f}},
                       Palette::Field, h * 0.18f);
  track->shadow = false;
  track->raycastTarget = false;
  Image* fill = Panel(track, Anchors::Fill(), Palette::Primary, h * 0.18f);
  fill->shadow = false;
  fill->raycastTarget = false;
  // Both x anchors sit on the left edge, so the fill has no width until the slider stretches it.
  RectOf(fill)->SetAnchors({0, 0}, {0, 1});
  Image* handle =
      Panel(go, Anchors{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {}, {h, h}}, Color::white(), h * 0.5f);
  handle->raycastTarget = false;
  auto* slider = go->AddComponent<Slider>();
  slider->targetGraphic = handle;
  slider->minValue = minValue;
  slider->maxValue = maxValue;
  slider->fillRect = RectOf(fill);
  slider->handleRect = RectOf(handle);
  // The value starts at 0, which a range such as 5 to 10 does not contain, so it is moved to the
  // minimum once the range is set, without an event.
  slider->SetValueWithoutNotify(minValue);
  return slider;
}

InputField* MakeInputField(GameObject* parent, const std::string& placeholder,
                           const Anchors& anchors) {
  GameObject* go = Object("InputField", parent, anchors);
  float h = anchors.size.y > 0 ? anchors.size.y : 110;
  auto* background = go->AddComponent<Image>();
  background->color = Palette::Field;
  background->cornerRadius = h * 0.25f;
  GameObject* area = Object("Text Area", go, Anchors::Fill());
  RectOf(area)->SetOffsets({h * 0.3f, 0}, {-h * 0.3f, 0});
  // The hint and the typed text share area, size and alignment, so one takes the other's place
  // without a shift.
  Text* hint = Label(area, placeholder, h * 0.42f, Anchors::Fill(), Palette::Ink.WithAlpha(0.4f));
  hint->alignment = TextAnchor::MiddleLeft;
  hint->wrap = false;
  Text* text = Label(area, "", h * 0.42f, Anchors::Fill(), Palette::Ink);
  text->alignment = TextAnchor::MiddleLeft;
  text->wrap = false;
  // A child of the text, so the caret's position is relative to the text's rectangle.
  GameObject* caretObject = UiObject("Caret", &text->gameObject());
  auto* caret = caretObject->AddComponent<Image>();
  caret->color = Palette::Primary;
  caret->raycastTarget = false;
  // Only the image component is off; the object stays active and the field gets its reference
  // below.
  caret->SetEnabled(false);
  auto* field = go->AddComponent<InputField>();
  field->targetGraphic = background;
  field->textComponent = text;
  field->placeholder = hint;
  field->caret = caret;
  return field;
}

Dropdown* MakeDropdown(GameObject* parent, const std::vector<std::string>& options,
                       const Anchors& anchors) {
  GameObject* go = Object("Dropdown", parent, anchors);
  float h = anchors.size.y > 0 ? anchors.size.y : 110;
  auto* background = go->AddComponent<Image>();
  background->color = Palette::Field;
  background->cornerRadius = h * 0.25f;
  Text* caption = Label(go, "", h * 0.42f, Anchors::Fill(), Palette::Ink);
  caption->alignment = TextAnchor::MiddleLeft;
  caption->wrap = false;
  caption->bestFit = true;  // a long choice shrinks rather than running into the arrow
  // At height 100 the arrow covers 15 to 75 from the right edge, and the caption stops at 80, just
  // clear of it.
  RectOf(caption)->SetOffsets({h * 0.3f, 0}, {-h * 0.8f, 0});
  Text* arrow = Label(go, "\xE2\x96\xBC", h * 0.35f,
                      Anchors::At({1, 0.5f}, {h * 0.6f, h}, {-h * 0.45f, 0}), Palette::Primary);
  arrow->raycastTarget = false;
  auto* dropdown = go->AddComponent<Dropdown>();
  dropdown->targetGraphic = background;
  dropdown->captionText = caption;
  dropdown->options = options;
  // Called last, when the caption and the options are both in place.
  dropdown->RefreshShownValue();
  return dropdown;
}

ScrollRect* MakeScrollView(GameObject* parent, const Anchors& anchors, GameObject** contentOut) {
  GameObject* go = Object("Scroll View", parent, anchors);
  auto* hit = go->AddComponent<Image>();
  // Invisible, but it gives the pointer something to hit in the gaps between items, so a drag can
  // start there.
  hit->color = Color::clear();
  go->AddComponent<RectMask2D>();
  // Top(0) sets the pivot y of 1 that ScrollRect expects, and no height. The scroll range stays 0
  // until the content is given one: 2000 in a view of 800 can then move 1200.
  GameObject* content = Object("Content", go, Anchors::Top(0));
  auto* scroll = go->AddComponent<ScrollRect>();
  scroll->content = RectOf(content);
  scroll->viewport = RectOf(go);
  if (contentOut) *contentOut = content;
  return scroll;
}

}  // namespace sprint::ui
