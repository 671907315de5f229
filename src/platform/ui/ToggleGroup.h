#pragma once
// Radio buttons: of the toggles that name this group, turning one on turns the others off; a
// click on the one that is on leaves it on unless allowSwitchOff.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace sprint {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  // A member was turned on: the others go off (and notify).
  void NotifyToggleOn(Toggle* toggle);
  Toggle* activeToggle() const;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace sprint
