// Scripts (--script FILE): any text either parses into steps or is refused with the line at
// fault; the steps that come out are ones the runner can play (lines in order, times and points
// in range, known keys and scenes, holds and releases paired).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "FuzzTargets.h"
#include "platform/automation/Script.h"

namespace sprint::fuzz {

namespace {

// Built on the first call and then shared by every input, so the parser and the scene check below
// work from the same three names.
const ScriptContext& FuzzContext() {
  static const ScriptContext context = [] {
    ScriptContext c;
    c.sceneNames = {"MenuScene", "GameScene", "CreativeScene"};
    c.commands.push_back({"autoplay", {"on", "off", "reckless"}, "the pilot", [](const auto&) {
                            return std::string();
                          }});
    return c;
  }();
  return context;
}

bool InRange(double v, double low, double high) {
  return std::isfinite(v) && v >= low && v <= high;
}

// Only the lower bound is checked: a point far to the right or below still passes.
bool ScreenPoint(const Vector2& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 0 && p.y >= 0;
}

}  // namespace

int FuzzScript(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Script script = ParseScript(text, FuzzContext());
  const int lines = LineCount(text);
  if (!script.ok()) {
    Expect(script.steps.empty(), "no steps from a refused script");
    Expect(script.error.rfind("line ", 0) == 0, "the error names its line");
    const int line = std::atoi(script.error.c_str() + 5);
    Expect(line >= 1 && line <= lines, "the error's line is in the script");
    return 0;
  }
  int lastLine = 0;
  bool holding = false;
  using Kind = ScriptStep::Kind;
  for (const ScriptStep& step : script.steps) {
    Expect(step.line > lastLine && step.line <= lines, "steps in line order, inside the script");
    lastLine = step.line;
    Expect(InRange(step.seconds, 0, 3600), "times from 0 to an hour");
    // A hold without a point is left out, and only a drag has its end point checked.
    if (step.kind == Kind::TapPoint || step.kind == Kind::Drag ||
        (step.kind == Kind::Hold && step.hasPoint))
      Expect(ScreenPoint(step.from) && (step.kind != Kind::Drag || ScreenPoint(step.to)),
             "points on the screen");
    if (step.kind == Kind::Key) Expect(step.key != KeyCode::None, "keys are keys");
    if (step.kind == Kind::Scene) {
      const auto& names = FuzzContext().sceneNames;
      // Stays -1 when no number is read, so an empty target fails even though parsing stops at its
      // end. With three scenes "2" passes, "3" is too large, and "2x" stops before the end.
      int index = -1;
      const char* end = step.target.data() + step.target.size();
      auto number = std::from_chars(step.target.data(), end, index);
      Expect(std::find(names.begin(), names.end(), step.target) != names.end() ||
                 (number.ptr == end && index >= 0 && static_cast<size_t>(index) < names.size()),
             "scenes the game has, by name or number");
    }
    // These checks need the state left by earlier steps, so the flag changes only after them;
    // otherwise each hold would collide with itself.
    if (step.kind == Kind::Hold) Expect(!holding, "one finger: no hold while holding");
    if (step.kind == Kind::Release) Expect(holding, "a release ends a hold");
    if (step.kind == Kind::Drag || step.kind == Kind::TapElement || step.kind == Kind::TapPoint)
      Expect(!holding, "no tap or drag while holding");
    if (step.kind == Kind::Hold) holding = true;
    if (step.kind == Kind::Release) holding = false;
  }
  return 0;
}

}  // namespace sprint::fuzz
