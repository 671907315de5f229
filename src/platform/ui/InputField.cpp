/*
 * Keeps the edited string and passes new text through Filter before storing it, whether it is
 * typed or set from code. Refresh then copies the result to the text component and updates the
 * placeholder, and listeners are told last. An edit runs from ActivateInputField to OnFocusLost,
 * with editing_ marking it and selected_ meaning that the whole text is selected. LateUpdate draws
 * the caret or the selection with one image.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"

namespace sprint {

// Appends the acceptable code points of typed to current, which is itself kept unchecked. For
// integers a minus sign passes only as the first character, so "12" plus "-3a" gives "123". The
// limit counts code points, not bytes.
std::string InputField::Filter(const std::string& current, const std::string& typed) const {
  std::string out = current;
  size_t length = utf8::Length(out);
  for (char32_t c : utf8::Decode(typed)) {
    if (characterLimit > 0 && length >= static_cast<size_t>(characterLimit)) break;
    if (c < 0x20 || c == 0x7F) continue;
    if (contentType == ContentType::IntegerNumber) {
      bool digit = c >= U'0' && c <= U'9';
      bool sign = c == U'-' && out.empty();
      if (!digit && !sign) continue;
    }
    utf8::Append(out, c);
    ++length;
  }
  return out;
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = Filter({}, text);
  Refresh();
}

void InputField::SetText(std::string text) {
  std::string before = text_;
  SetTextWithoutNotify(std::move(text));
  // Compares the filtered text, so input that filters down to the old value notifies nobody.
  if (text_ != before) onValueChanged.Invoke(text_);
}

bool InputField::isFocused() const {
  UiSystem* ui = UiSystem::Current();
  return editing_ && ui && ui->HasFocus(this);
}

void InputField::ActivateInputField(bool selectAll) {
  if (!IsInteractable()) return;
  if (UiSystem* ui = UiSystem::Current()) {
    ui->SetFocus(this, this);
    editing_ = true;
    selected_ = selectAll && !text_.empty();
    caretClock_ = 0;
  }
}

void InputField::DeactivateInputField() {
  // OnFocusLost ignores a field that is not editing, so ending an edit twice does not invoke
  // onEndEdit twice.
  if (UiSystem* ui = UiSystem::Current(); ui && ui->HasFocus(this))
    ui->ClearFocus();
  else
    OnFocusLost();
}

void InputField::OnPointerClick(const PointerEventData&) {
  // A click in a field already being edited passes false, which drops the selection.
  ActivateInputField(selectOnClick && !isFocused());
}

void InputField::OnTextInput(const std::string& utf8) {
  if (!editing_) return;
  // A selection is replaced by filtering from an empty string, so the old text does not count
  // towards the limit.
  std::string next = Filter(selected_ ? std::string() : text_, utf8);
  if (next.empty() && !utf8.empty() && selected_) return;  // nothing typable: keep the selection
  selected_ = false;
  caretClock_ = 0;
  if (next == text_) return;
  text_ = std::move(next);
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::OnKey(UiKey key) {
  if (!editing_) return;
  caretClock_ = 0;
  if (key == UiKey::Backspace && !text_.empty()) {
    if (selected_)
      text_.clear();
    else
      utf8::PopBack(text_);
    selected_ = false;
    Refresh();
    onValueChanged.Invoke(text_);
  } else if (key == UiKey::Enter || key == UiKey::Escape) {
    DeactivateInputField();
  }
}

void InputField::OnFocusLost() {
  if (!editing_) return;
  // Cleared before Refresh, which reads it for the placeholder, and before onEndEdit, whose
  // listeners then see the edit as finished.
  editing_ = false;
  selected_ = false;
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Closing the panel of the field being edited ends the edit; a field that lost the focus
  // without a word (its scene is unloading) just stops.
  if (isFocused()) DeactivateInputField();
  editing_ = false;
}

void InputField::Refresh() {
  if (Text* t = textComponent.get()) t->SetText(text_);
  if (Text* p = placeholder.get()) p->SetEnabled(text_.empty() && !editing_);
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  caretClock_ += Time::unscaledDeltaTime();
  Image* c = caret.get();
  Text* t = textComponent.get();
  if (!c) return;
  bool selection = isFocused() && selected_;
  // The caret shows for the first half of each second. Typing and keys reset the clock, so it is
  // visible right after them.
  bool show = selection || (isFocused() && std::fmod(caretClock_, 1.f) < 0.5f);
  c->SetEnabled(show);
  auto* rt = c->rectTransform();
  // The width below is scaled to the size the text is shown at and capped by its rectangle: 300
  // units at font size 40, shown at 30, give 225.
  if (!show || !t || !rt) return;
  // The caret sits after the last character of a left-aligned one-line text.
  float width = std::min(
      t->preferredWidth() * (t->shownFontSize() > 0 ? t->shownFontSize() / t->fontSize : 1),
      t->rectTransform() ? t->rectTransform()->rect().width : 0.f);
  // Anchored to the parent's left edge over its full height, so a negative height in sizeDelta
  // trims it: font size 40 makes the caret 12 units shorter than its parent.
  rt->SetAnchors({0, 0}, {0, 1});
  rt->SetPivot({0, 0.5f});
  if (selection) {  // a light box over the selected text
    c->tint = Color(1, 1, 1, 0.3f);
    rt->SetSizeDelta({width + 6, -t->fontSize * 0.2f});
    rt->SetAnchoredPosition({-3, 0});
    return;
  }
  c->tint = Color::white();
  rt->SetSizeDelta({std::max(2.f, t->fontSize * 0.08f), -t->fontSize * 0.3f});
  rt->SetAnchoredPosition({width + 2, 0});
}

}  // namespace sprint
