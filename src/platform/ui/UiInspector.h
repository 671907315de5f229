#pragma once
// Reads the screen's interface the way a player sees it, for scripts, tests and tools: finds an
// element by its object name or by its visible text, tells whether it is shown and whether a
// press at its centre would reach it, and writes the whole tree as JSON. Covers the overlay
// canvases (world-space name tags are left out), inactive parts included.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"

namespace sprint {

class Canvas;
class Engine;
class GameObject;
class Selectable;

struct UiElementState {
  std::string type;  // "Button", "Toggle", "Slider", "InputField", "Dropdown", "Text", "Image", ...
  std::string text;  // what it reads: its own text, a control's label, a field's content
  bool control = false;  // a button, toggle, slider, field or dropdown
  bool shown = false;
  bool pressable = false;
  // Why it is not shown or cannot be pressed ("inactive", "covered by \"Panel\"", ...).
  std::string reason;
  UiRect screenRect;     // window pixels, origin top-left
  nlohmann::json value;  // toggles, sliders, fields and dropdowns; null otherwise
};

class UiInspector {
 public:
  explicit UiInspector(Engine& engine) : engine_(engine) {}

  // Root overlay canvases, inactive ones too, in drawing order (the last is on top).
  std::vector<Canvas*> Canvases() const;
  // Every element named `query`, or, when none is, every element reading `query` (a label
  // stands for the control it labels), in drawing order.
  std::vector<GameObject*> FindAll(const std::string& query) const;
  // The match a player would pick: the topmost shown one, else the first; null when none.
  GameObject* Find(const std::string& query) const;

  UiElementState Describe(GameObject& element) const;
  // Where a press at the element lands (window pixels, origin top-left).
  Vector2 PressPoint(GameObject& element) const;
  // The names of the controls that can be pressed now, for messages.
  std::vector<std::string> PressableNames() const;

  // {"screen": {"width", "height"}, "canvases": [element...]}; an element is {"name", "type",
  // "text"?, "shown", "pressable", "rect": [x, y, width, height], "value"?, "children"?}.
  nlohmann::ordered_json Dump() const;

 private:
  nlohmann::ordered_json DumpElement(GameObject& element) const;
  Vector2 screenSize() const;
  Engine& engine_;
};

}  // namespace sprint
