#pragma once
// Hands this frame's fingers (and the mouse and Space, which the input system turns into
// fingers) to the interface's event system, so that buttons and the touch surface hear presses.
// Identical samples are ignored there, so a second feeder elsewhere does no harm.
#include "platform/Component.h"

namespace sprint {

class PointerRelay : public Behaviour {
 public:
  void Update() override;
};

}  // namespace sprint
