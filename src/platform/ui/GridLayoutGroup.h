#pragma once
// Arranges the active children in a grid of equal cells from the top-left, row by row, with a
// fixed number of columns; optionally grows its own height to hold every row (scroll content).
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace sprint {

class GridLayoutGroup : public Behaviour {
 public:
  Vector2 cellSize{200, 200};
  Vector2 spacing{20, 20};
  int constraintCount = 3;  // columns
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  bool centerColumns = true;  // centre the grid horizontally in the rectangle
  bool fitHeight = false;     // set the own height to the rows' total

  // Places the children now (the UI system also does it every frame).
  void ApplyLayout();
  float contentHeight() const;
};

}  // namespace sprint
