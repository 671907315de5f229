/*
 * Finds interface elements by walking the object trees of the overlay canvases, and judges each
 * from its transform chain. Canvases runs the layout first, and searches and dumps start from it,
 * so they measure settled rectangles. Describe combines the element's bounds with the fade, masks
 * and canvas gathered from its ancestors, then asks UiSystem's raycast whether a press would
 * arrive. Find, PressableNames and the JSON dump all build on Describe. Geometry is worked out
 * with the origin at the bottom-left and flipped to top-left for callers.
 */
#include "platform/ui/UiInspector.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

namespace sprint {

namespace {

// Pre-order, the drawing order: a later element is drawn over an earlier one.
void Walk(GameObject& object, const std::function<void(GameObject&)>& fn) {
  fn(object);
  for (Transform* child : object.transform().children()) Walk(child->gameObject(), fn);
}

// The first match wins, so the order matters: an object with both a Button and an Image is a
// "Button", and the general Selectable comes after the specific controls.
std::string TypeOf(GameObject& o) {
  if (o.GetComponent<Canvas>()) return "Canvas";
  if (o.GetComponent<InputField>()) return "InputField";
  if (o.GetComponent<Dropdown>()) return "Dropdown";
  if (o.GetComponent<Toggle>()) return "Toggle";
  if (o.GetComponent<Slider>()) return "Slider";
  if (o.GetComponent<Button>()) return "Button";
  if (o.GetComponent<Selectable>()) return "Selectable";
  if (o.GetComponent<ScrollRect>()) return "ScrollRect";
  if (o.GetComponent<Text>()) return "Text";
  if (o.GetComponent<Image>()) return "Image";
  return "Object";
}

// What the element reads; `deep` looks into its children (a button's label).
std::string TextOf(GameObject& o, bool deep) {
  if (auto* field = o.GetComponent<InputField>()) return field->text();
  if (auto* dropdown = o.GetComponent<Dropdown>())
    return dropdown->captionText ? dropdown->captionText->text() : std::string();
  if (auto* text = o.GetComponent<Text>()) return text->text();
  if (!deep) return {};
  Text* first = nullptr;
  // An active text is preferred, so a control that swaps labels reads as the one in use. With no
  // active one, the first text found still names a hidden control.
  for (Text* t : o.GetComponentsInChildren<Text>(true)) {
    if (t->gameObject().activeInHierarchy()) return t->text();
    if (!first) first = t;
  }
  return first ? first->text() : std::string();
}

// The JSON type follows the control: a string for a field, a boolean for a toggle, a number for a
// slider. Null means the element holds no value, and DumpElement then leaves the key out.
nlohmann::json ValueOf(GameObject& o) {
  if (auto* field = o.GetComponent<InputField>()) return field->text();
  if (auto* dropdown = o.GetComponent<Dropdown>()) return dropdown->value();
  if (auto* toggle = o.GetComponent<Toggle>()) return toggle->isOn();
  if (auto* slider = o.GetComponent<Slider>()) return slider->value();
  return nullptr;
}

// The control a label belongs to: the nearest Selectable at or above it, inside its canvas.
GameObject& ControlOf(GameObject& o) {
  for (Transform* t = &o.transform(); t; t = t->parent()) {
    // Tested before the canvas, so a Selectable on the canvas object itself still counts. If the
    // walk finds none, the label stands for itself.
    if (t->gameObject().GetComponent<Selectable>()) return t->gameObject();
    if (t->gameObject().GetComponent<Canvas>()) break;
  }
  return o;
}

// Accepts null, as a raycast may hit nothing. Disabled controls are passed over in favour of an
// enabled one further up, and unlike ControlOf the walk does not stop at a canvas.
Selectable* NearestSelectable(GameObject* o) {
  for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
    if (auto* s = t->gameObject().GetComponent<Selectable>(); s && s->isActiveAndEnabled())
      return s;
  return nullptr;
}

UiRect Intersect(const UiRect& a, const UiRect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet give a size of zero, never a negative one: spans 0..10 and 20..30
  // give x 20, width 0.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The rectangle's bounds in screen pixels, origin bottom-left.
UiRect BoundsOf(const RectTransform& rect) {
  auto c = rect.GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // Taking the extremes of all the corners keeps the size positive for a flipped rectangle and
  // covers a rotated one: a 100 x 100 square turned by 45 degrees gives about 141 x 141.
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// What the element's parents do to it: fade, presses let through, clipping by scroll views.
struct Inherited {
  float alpha = 1;
  bool blocksPresses = true;
  // The clip rectangle has a meaning only while this is true.
  bool clipped = false;
  UiRect clip;  // origin bottom-left
  Canvas* canvas = nullptr;
};

Inherited InheritedOf(GameObject& o) {
  Inherited in;
  for (Transform* t = &o.transform(); t; t = t->parent()) {
    GameObject& g = t->gameObject();
    if (auto* group = g.GetComponent<CanvasGroup>(); group && group->enabled()) {
      in.alpha *= std::clamp(group->alpha, 0.f, 1.f);
      in.blocksPresses = in.blocksPresses && group->blocksRaycasts;
    }
    // An element's own mask is left out, because it cannot cut the element's own bounds; masks
    // further up narrow the clip one after another.
    if (auto* mask = g.GetComponent<RectMask2D>(); mask && mask->enabled() && &g != &o)
      if (auto* rect = RectOf(&g)) {
        UiRect bounds = BoundsOf(*rect);
        in.clip = in.clipped ? Intersect(in.clip, bounds) : bounds;
        in.clipped = true;
      }
    if (auto* canvas = g.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
      in.canvas = canvas;
  }
  return in;
}

// To a tenth of a pixel, as a double so that the JSON shows it as such.
double Round(float v) {
  // Widening comes before rounding: the float 12.3 turned into a double would print as
  // 12.300000190734863.
  return std::round(static_cast<double>(v) * 10) / 10;
}

}  // namespace

Vector2 UiInspector::screenSize() const {
  if (auto* ui = engine_.GetSystem<UiSystem>()) return ui->screenSize();
  return UiSystem::kDefaultScreenSize;
}

std::vector<Canvas*> UiInspector::Canvases() const {
  if (auto* ui = engine_.GetSystem<UiSystem>()) ui->Layout();
  std::vector<Canvas*> out;
  for (Canvas* c : engine_.FindObjectsOfType<Canvas>(true))
    if (c->isRootCanvas() && c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay)
      out.push_back(c);
  // The stable sort keeps canvases of equal sorting order in the order they were found.
  std::stable_sort(out.begin(), out.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

std::vector<GameObject*> UiInspector::FindAll(const std::string& query) const {
  std::vector<GameObject*> byName, byText;
  for (Canvas* canvas : Canvases())
    Walk(canvas->gameObject(), [&](GameObject& o) {
      if (o.name() == query) byName.push_back(&o);
      if (auto* text = o.GetComponent<Text>(); text && text->text() == query) {
        // A matching label is swapped for its control, so a control with two labels of the same
        // text would turn up twice without the check below.
        GameObject* element = &ControlOf(o);
        if (std::find(byText.begin(), byText.end(), element) == byText.end())
          byText.push_back(element);
      }
    });
  // Names win outright: if one object is named "Play", buttons that merely read "Play" are not
  // returned.
  return byName.empty() ? byText : byName;
}

GameObject* UiInspector::Find(const std::string& query) const {
  std::vector<GameObject*> all = FindAll(query);
  // FindAll lists in drawing order, so going backwards meets the topmost element first. If none is
  // shown, the first match is returned, and Describe can then tell the caller why it is hidden.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (Describe(**it).shown) return *it;
  return all.empty() ? nullptr : all.front();
}

UiElementState UiInspector::Describe(GameObject& o) const {
  UiElementState s;
  s.type = TypeOf(o);
  s.control = o.GetComponent<Selectable>() != nullptr;
  s.text = TextOf(o, true);
  s.value = ValueOf(o);
  const Vector2 screen = screenSize();
  const UiRect screenRect{0, 0, screen.x, screen.y};
  Inherited in = InheritedOf(o);
  UiRect bounds;  // origin bottom-left
  if (auto* rect = RectOf(&o)) bounds = BoundsOf(*rect);
  UiRect visible = in.clipped ? Intersect(bounds, in.clip) : bounds;
  visible = Intersect(visible, screenRect);
  // Flips to a top-left origin: on a screen 1920 high, a rectangle at y 100 with height 50 starts
  // at 1920 - 100 - 50 = 1770.
  s.screenRect = {bounds.x, screen.y - bounds.y - bounds.height, bounds.width, bounds.height};

  // The first cause that holds is the one reported. A panel scaled to zero, for instance, ends up
  // as "of no size".
  if (!o.activeInHierarchy())
    s.reason = "inactive";
  else if (!in.canvas || !in.canvas->enabled())
    s.reason = "its canvas is off";
  else if (in.alpha <= 0.001f)
    s.reason = "faded out";
  else if (bounds.width < 0.5f || bounds.height < 0.5f)
    s.reason = "of no size";
  else if (visible.width <= 0 || visible.height <= 0)
    s.reason = in.clipped ? "scrolled out of view" : "off screen";
  // Must be settled before the checks below, which reuse the reason to say why a shown element
  // cannot be pressed. A plain text is thus shown and still has a reason.
  s.shown = s.reason.empty();
  if (!s.shown) return s;

  Selectable* control = o.GetComponent<Selectable>();
  if (!control) {
    s.reason = "not a control";
  } else if (!control->IsInteractable()) {
    s.reason = "not interactable";
  } else if (!in.blocksPresses) {
    s.reason = "lets presses through";
  } else {
    // The centre of the visible part, not of the whole rectangle, so a control half scrolled away
    // is tried where it can be seen. Raycast takes the same bottom-left origin, so nothing is
    // flipped here.
    Vector2 centre = visible.center();
    auto* ui = engine_.GetSystem<UiSystem>();
    GameObject* hit = ui ? ui->Raycast(centre) : nullptr;
    // The hit is often a child graphic such as the button's label, so its nearest enabled control
    // is compared rather than the object itself.
    if (NearestSelectable(hit) == control)
      s.pressable = true;
    else
      s.reason = hit ? "covered by \"" + hit->name() + "\"" : "nothing takes a press there";
  }
  return s;
}

// Uses the same visible centre as Describe, flipped to a top-left origin: a centre at y 125 on a
// 1920 high screen becomes 1795. An element without a RectTransform gets the middle of the screen.
// Whether the press would arrive is not checked here.
Vector2 UiInspector::PressPoint(GameObject& o) const {
  const Vector2 screen = screenSize();
  auto* rect = RectOf(&o);
  if (!rect) return screen * 0.5f;
  Inherited in = InheritedOf(o);
  UiRect bounds = BoundsOf(*rect);
  UiRect visible = in.clipped ? Intersect(bounds, in.clip) : bounds;
  visible = Intersect(visible, {0, 0, screen.x, screen.y});
  Vector2 c = visible.center();
  return {c.x, screen.y - c.y};
}

std::vector<std::string> UiInspector::PressableNames() const {
  std::vector<std::string> names;
  for (Canvas* canvas : Canvases())
    Walk(canvas->gameObject(), [&](GameObject& o) {
      // The two cheap tests come first, since Describe walks the ancestors and casts a ray through
      // the canvases.
      if (o.activeInHierarchy() && o.GetComponent<Selectable>() && Describe(o).pressable)
        names.push_back(o.name());
    });
  return names;
}

nlohmann::ordered_json UiInspector::DumpElement(GameObject& o) const {
  UiElementState s = Describe(o);
  nlohmann::ordered_json e;
  e["name"] = o.name();
  e["type"] = s.type;
  // Text of its own, or the label of a control (a slider has none).
  if (o.GetComponent<Text>() || o.GetComponent<InputField>() || o.GetComponent<Dropdown>() ||
      (o.GetComponent<Selectable>() && !s.text.empty()))
    e["text"] = s.text;
  e["shown"] = s.shown;
  e["pressable"] = s.pressable;
  const UiRect& r = s.screenRect;
  e["rect"] = {Round(r.x), Round(r.y), Round(r.width), Round(r.height)};
  if (!s.value.is_null()) e["value"] = s.value;
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  // A child without a RectTransform is skipped along with everything below it.
  for (Transform* child : o.transform().children())
    if (RectOf(&child->gameObject())) children.push_back(DumpElement(child->gameObject()));
  if (!children.empty()) e["children"] = std::move(children);
  return e;
}

nlohmann::ordered_json UiInspector::Dump() const {
  const Vector2 screen = screenSize();
  nlohmann::ordered_json out;
  // nlohmann turns a list of pairs that start with strings into an object, while the four plain
  // numbers of "rect" become an array.
  out["screen"] = {{"width", Round(screen.x)}, {"height", Round(screen.y)}};
  nlohmann::ordered_json canvases = nlohmann::ordered_json::array();
  for (Canvas* canvas : Canvases()) canvases.push_back(DumpElement(canvas->gameObject()));
  out["canvases"] = std::move(canvases);
  return out;
}

}  // namespace sprint
