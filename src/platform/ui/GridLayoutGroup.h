#pragma once
// Arranges the active children in a grid of equal cells from the top-left, row by row, with a
// fixed number of columns; optionally grows its own height to hold every row (scroll content).
#include <tuple>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class GridLayoutGroup : public Behaviour {
 public:
  Vector2 cellSize{200, 200};
  Vector2 spacing{20, 20};
  int constraintCount = 3;  // columns
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  bool centerColumns = true;  // centre the grid horizontally in the rectangle
  bool fitHeight = false;     // set the own height to the rows' total

  // Places the children now (the UI system also does it whenever something it reads changed).
  void ApplyLayout();
  float contentHeight() const;
  // Whether a setting changed since the last ApplyLayout (the UI system lays out again then).
  bool SettingsChanged() const { return Settings() != laidOutWith_; }

 private:
  using SettingsTuple =
      std::tuple<float, float, float, float, int, float, float, float, float, bool, bool>;
  SettingsTuple Settings() const {
    return {cellSize.x,   cellSize.y, spacing.x,     spacing.y,     constraintCount, paddingLeft,
            paddingRight, paddingTop, paddingBottom, centerColumns, fitHeight};
  }
  SettingsTuple laidOutWith_{};
};

}  // namespace sprint
