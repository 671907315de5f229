/*
 * Keeps a chosen index within a list of options and builds the list to pick from on demand. Each
 * opening creates a fresh object tree under the root canvas and each closing destroys it, so later
 * changes to the options appear at the next opening. popup_ alone records whether the list is
 * open. A click on an entry closes the list first and then goes through the same clamp, caption
 * refresh and notification as a value set from code.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace sprint {

void Dropdown::SetValueWithoutNotify(int v) {
  // The empty case is split off because std::clamp needs low <= high, and with no options the
  // upper bound would be -1. With three options, 7 becomes 2 and -4 becomes 0.
  value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  RefreshShownValue();
}

void Dropdown::SetValue(int v) {
  int before = value_;
  SetValueWithoutNotify(v);
  // Compares the clamped result, not the argument: with three options and 2 chosen, SetValue(9)
  // stays at 2 and notifies nobody. Listeners run after the value and caption are updated.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
  // The chosen index stays as it is, so adding to an empty list shows its first option without a
  // notification.
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // The range is checked again because options is public and can shrink without value_ being
  // clamped; the caption is then blank.
  if (Text* t = captionText.get())
    t->SetText(value_ >= 0 && value_ < static_cast<int>(options.size())
                   ? options[static_cast<size_t>(value_)]
                   : "");
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  if (isExpanded())
    Hide();
  else
    Show();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The pop-up hangs under the root canvas, not under this object, so it would stay on screen if
  // it were not closed here.
  Hide();
}

void Dropdown::Hide() {
  if (GameObject* p = popup_.get()) {
    // The keyboard's focus on an entry comes back to the list's own control.
    EventSystem* events = EventSystem::Current();
    Selectable* focus = events ? events->keyboardFocus() : nullptr;
    // Must come before Destroy, while the focused entry can still be traced up to the pop-up.
    // Focus held elsewhere is left alone.
    if (focus && focus->transform().IsChildOf(&p->transform())) events->SetKeyboardFocus(this);
    Destroy(p);
  }
  // Makes isExpanded() false at once.
  popup_ = nullptr;
}

void Dropdown::Show() {
  // An open list is rebuilt, never doubled.
  Hide();
  auto* self = RectOf(this);
  Canvas* canvas = nullptr;
  // Walks all the way to the top without stopping.
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) canvas = c;
  auto* root = RectOf(canvas);
  if (!self || !root || options.empty()) return;

  // A full-canvas blocker catches presses outside the list and closes it.
  GameObject* popup = UiObject("Dropdown List", &root->gameObject());
  popup_ = popup;
  auto* popupRect = RectOf(popup);
  popupRect->SetAnchors({0, 0}, {1, 1});
  popupRect->SetSizeDelta({0, 0});
  auto* blocker = popup->AddComponent<Image>();
  blocker->color = Color(0, 0, 0, 0.25f);
  auto* close = popup->AddComponent<Button>();
  // Keeps the blocker out of the controls that Tab and the arrows can reach.
  close->navigable = false;
  // Capturing this is sound because OnDisable and OnDestroy both call Hide.
  close->onClick.AddListener([this] { Hide(); });

  // The list sits under the dropdown, in the canvas's units.
  auto corners = self->GetWorldCorners();
  // Corner 0 is the bottom left and corner 2 the top right; both go into the root canvas's own
  // space, where the list is measured.
  Vector3 bottomLeft = root->InverseTransformPoint(corners[0]);
  Vector3 topRight = root->InverseTransformPoint(corners[2]);
  float width = topRight.x - bottomLeft.x;
  float rowHeight = itemHeight > 0 ? itemHeight : topRight.y - bottomLeft.y;
  float pad = rowHeight * 0.12f;
  float fullHeight = rowHeight * static_cast<float>(options.size()) + pad * 2;
  UiRect canvasRect = root->rect();
  // Below the dropdown when it fits, else above; a list taller than the room scrolls.
  float margin = rowHeight * 0.5f;  // keep clear of the screen's edge
  float roomBelow = bottomLeft.y - pad - canvasRect.y - margin;
  float roomAbove = canvasRect.y + canvasRect.height - topRight.y - pad - margin;
  // When neither side fits the whole list, the larger room wins, and a tie goes below.
  bool below = fullHeight <= roomBelow || roomBelow >= roomAbove;
  // At least three rows are kept even in a tighter room, but a shorter list keeps its own height.
  // With rows of 100 the pad is 12, so ten options need 1024; with 898 below and 798 above, the
  // list opens below, 898 high.
  float height = std::min(fullHeight, std::max(rowHeight * 3, below ? roomBelow : roomAbove));
  // The pivot is the list's top left corner, so above the dropdown its own height is added to
  // leave the bottom edge one pad clear.
  float top = below ? bottomLeft.y - pad : topRight.y + pad + height;

  GameObject* list = UiObject("List", popup);
  auto* listRect = RectOf(list);
  listRect->SetPivot({0, 1});
  listRect->SetSizeDelta({width, height});
  listRect->SetAnchoredPosition({bottomLeft.x, top});
  auto* panel = list->AddComponent<Image>();
  panel->color = listColor;
  panel->cornerRadius = rowHeight * 0.3f;
  panel->shadow = true;

  GameObject* viewport = UiObject("Viewport", list);
  RectOf(viewport)->SetAnchors({0, 0}, {1, 1});
  RectOf(viewport)->SetSizeDelta({0, -pad * 2});
  viewport->AddComponent<RectMask2D>();
  GameObject* content = UiObject("Content", viewport);
  auto* contentRect = RectOf(content);
  contentRect->SetAnchors({0, 1}, {1, 1});
  contentRect->SetPivot({0.5f, 1});
  // The rows alone, without the padding that the viewport already leaves out.
  contentRect->SetSizeDelta({0, fullHeight - pad * 2});
  auto* scroll = viewport->AddComponent<ScrollRect>();
  scroll->content = contentRect;
  // Show the chosen entry near the top of a scrolling list.
  float scrollRange = std::max(0.f, fullHeight - height);
  // The padding cancels out of the scroll range: 1024 - 898 leaves 126. Entry 1 then scrolls by
  // 100 and lands at the top, while entry 5 would ask for 500 and stops at 126, the end of the
  // list.
  contentRect->SetAnchoredPosition(
      {0, std::min(scrollRange, rowHeight * static_cast<float>(value_))});

  Button* chosen = nullptr;
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject* item = UiObject("Item " + std::to_string(i), content);
    auto* itemRect = RectOf(item);
    itemRect->SetAnchors({0, 1}, {1, 1});
    itemRect->SetPivot({0.5f, 1});
    itemRect->SetSizeDelta({-pad * 2, rowHeight});
    // Rows hang from the content's top edge, so with rows of 100 entry 3 sits at -300.
    itemRect->SetAnchoredPosition({0, -rowHeight * static_cast<float>(i)});
    auto* background = item->AddComponent<Image>();
    bool selected = static_cast<int>(i) == value_;
    background->color = selected ? selectedItemColor : listColor;
    background->cornerRadius = rowHeight * 0.25f;
    auto* button = item->AddComponent<Button>();
    if (selected) chosen = button;
    int index = static_cast<int>(i);
    button->onClick.AddListener([this, index] {
      // Closing first means onValueChanged listeners already see a closed list. Choosing the
      // current entry just closes it.
      Hide();
      SetValue(index);
    });
    GameObject* label = UiObject("Label", item);
    auto* labelRect = RectOf(label);
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetSizeDelta({-rowHeight * 0.5f, 0});
    auto* text = label->AddComponent<Text>();
    text->SetText(options[i]);
    text->fontSize = rowHeight * 0.45f;
    text->color = itemTextColor;
    text->alignment = TextAnchor::MiddleLeft;
    text->wrap = false;
    text->bestFit = true;
  }
  // Opened from the keyboard: its focus goes to the chosen entry, and the arrows walk the list.
  if (EventSystem* events = EventSystem::Current(); events && chosen && hasKeyboardFocus())
    events->SetKeyboardFocus(chosen);
}

}  // namespace sprint
