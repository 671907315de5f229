#pragma once
// A one-line text field. A click gives it the keyboard focus; typed text (UTF-8 from the input
// backend through UiSystem::FeedText) is filtered by the content type and the character limit;
// Backspace removes the last character; Enter, Escape or a press elsewhere ends the edit and
// onEndEdit receives the text. A blinking caret follows the text while editing. An edit that
// starts with the text selected (the keyboard's Tab) shows it highlighted: typing replaces it,
// Backspace clears it.
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace sprint {

class InputField : public Selectable, public IPointerClickHandler, public TextInputSink {
 public:
  enum class ContentType { Standard, IntegerNumber };
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // code points; 0: no limit
  // A click that starts an edit selects the text (short values one retypes whole, as numbers).
  bool selectOnClick = false;
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;
  Ref<Text> textComponent;
  Ref<Text> placeholder;  // shown while the text is empty
  Ref<Image> caret;

  const std::string& text() const { return text_; }
  // Sets the shown text (filtered and limited like typing); notifies onValueChanged.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool isFocused() const;
  void ActivateInputField(bool selectAll = false);
  bool isTextSelected() const { return editing_ && selected_; }
  void DeactivateInputField();

  void OnPointerClick(const PointerEventData&) override;
  void OnTextInput(const std::string& utf8) override;
  void OnKey(UiKey key) override;
  void OnFocusLost() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  std::string Filter(const std::string& current, const std::string& typed) const;
  void Refresh();
  std::string text_;
  bool editing_ = false;
  bool selected_ = false;
  float caretClock_ = 0;
};

}  // namespace sprint
