#pragma once
// A headless engine with an overlay canvas on a 540 x 960 screen (scale 0.5 of the reference
// layout), and helpers to press, drag and release the pointer in screen pixels.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiSystem.h"

namespace sprint::test {

class UiTest : public ::testing::Test {
 protected:
  Engine engine{QuietConfig()};
  UiSystem& ui = UiSystem::Of(engine);
  EventSystem& events = *engine.GetSystem<EventSystem>();
  GameObject* canvas = ui::MakeCanvas("Canvas");

  // The centre of a UI object in screen pixels.
  Vector2 CentreOf(Component* c) {
    ui.Layout();
    auto corners = RectOf(c)->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  void Click(Vector2 at) {
    events.ProcessPointer(0, at, true);
    events.ProcessPointer(0, at, false);
  }
  void Drag(Vector2 from, Vector2 to, int steps = 6) {
    events.ProcessPointer(0, from, true);
    for (int i = 1; i <= steps; ++i) {
      engine.Step();
      events.ProcessPointer(0, from + (to - from) * (static_cast<float>(i) / steps), true);
    }
    events.ProcessPointer(0, to, false);
  }
};

}  // namespace sprint::test
