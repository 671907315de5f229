#pragma once
// The reward pop-up of the menu: shows the coins just won; its close button closes it through
// the main menu.
#include "platform/Component.h"

namespace sprint {

class GameObject;
class Text;

class ConfirmPanelManager : public Behaviour {
 public:
  Ref<GameObject> coinPanel;
  Ref<GameObject> skinPanel;
  Ref<Text> coinText;

  // Opens the pop-up with a coin amount.
  void ShowMoney(int amount);
};

}  // namespace sprint
