#pragma once
// Stacks the active children from the top down (menus, ranking rows, settings lists): each child
// keeps its own height and, with expandWidth, spans the group's width inside the padding.
#include <tuple>

#include "platform/scene/Component.h"

namespace sprint {

class VerticalLayoutGroup : public Behaviour {
 public:
  float spacing = 20;
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  bool expandWidth = true;
  bool fitHeight = false;  // set the own height to the children's total

  void ApplyLayout();
  float contentHeight() const;
  // Whether a setting changed since the last ApplyLayout (the UI system lays out again then).
  bool SettingsChanged() const { return Settings() != laidOutWith_; }

 private:
  using SettingsTuple = std::tuple<float, float, float, float, float, bool, bool>;
  SettingsTuple Settings() const {
    return {spacing, paddingLeft, paddingRight, paddingTop, paddingBottom, expandWidth, fitHeight};
  }
  SettingsTuple laidOutWith_{};
};

}  // namespace sprint
