#pragma once
// A choice list: shows the chosen option's text; a click opens a pop-up list of the options
// over the whole canvas (a press outside closes it). Choosing an entry and SetValue from code
// notify onValueChanged alike.
#include <string>
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace sprint {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  std::vector<std::string> options;
  UiEvent<int> onValueChanged;
  Ref<Text> captionText;
  // Look of the pop-up list.
  Color listColor = Color::Hex(0xFFFFFF);
  Color itemTextColor = Color::Hex(0x263238);
  Color selectedItemColor = Color::Hex(0xFFE082);
  float itemHeight = 0;  // 0: the dropdown's own height

  int value() const { return value_; }
  // Clamped to the options; notifies when the value changes, like a choice in the list.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void AddOptions(const std::vector<std::string>& more);
  void ClearOptions();
  void RefreshShownValue();

  void Show();
  void Hide();
  bool isExpanded() const { return popup_.valid(); }

  void OnPointerClick(const PointerEventData&) override;
  void OnDisable() override;
  void OnDestroy() override { Hide(); }

 private:
  int value_ = 0;
  Ref<GameObject> popup_;
};

}  // namespace sprint
