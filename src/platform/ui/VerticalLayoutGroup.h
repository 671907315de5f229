#pragma once
// Stacks the active children from the top down (menus, ranking rows, settings lists): each child
// keeps its own height and, with expandWidth, spans the group's width inside the padding.
#include "platform/Component.h"

namespace sprint {

class VerticalLayoutGroup : public Behaviour {
 public:
  float spacing = 20;
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  bool expandWidth = true;
  bool fitHeight = false;  // set the own height to the children's total

  void ApplyLayout();
  float contentHeight() const;
};

}  // namespace sprint
