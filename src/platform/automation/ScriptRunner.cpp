/*
 * Plays the parsed steps one by one: each becomes input events, an engine call or a look at the
 * UI, and the first error text ends the run. An empty string means success throughout, and Run
 * adds the line number and source to anything else. Events only take effect through the frames run
 * after them, so input steps feed first and then call Frame, which also reports how much time to
 * count towards a wait. UI state is looked up afresh for each step because frames can change it.
 * The one thing carried from step to step here is the held pointer position.
 */
#include "platform/automation/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include "platform/Application.h"
#include "platform/data/JsonText.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiInspector.h"
#include "platform/ui/UiSystem.h"

namespace sprint {

namespace {

using T = InputEvent::Type;
constexpr double kFrameSeconds = 1.0 / 60.0;

std::string Quote(const std::string& s) {
  return "\"" + s + "\"";
}

// std::to_string writes six decimals, so 1.5 arrives as "1.500000" and leaves as "1.5 s". The
// decimal point stops the trimming, which keeps the zero of 10: "10.000000" becomes "10." and then
// "10 s".
std::string SecondsText(double s) {
  std::string text = std::to_string(s);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text + " s";
}

// A toggle reads "on" or "off", a slider or dropdown its number, a field its text.
std::string ValueText(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>() ? "on" : "off";
  if (value.is_string()) return Quote(value.get<std::string>());
  return JsonText(value);
}

// Numbers match within 0.001, so an expected "0.5" accepts 0.5004 but not 0.502. The whole text
// must parse: "0.5x" stops short of its end and fails.
bool ValueMatches(const nlohmann::json& value, const std::string& expected) {
  if (value.is_boolean()) return expected == (value.get<bool>() ? "on" : "off");
  if (value.is_string()) return expected == value.get<std::string>();
  double number = 0;
  auto [end, ec] = std::from_chars(expected.data(), expected.data() + expected.size(), number);
  return ec == std::errc() && end == expected.data() + expected.size() &&
         std::abs(number - value.get<double>()) <= 1e-3;
}

}  // namespace

// The engine is kept by reference and must outlive the runner. The input system is added if the
// engine has none yet, so input_ is valid from the start.
ScriptRunner::ScriptRunner(Engine& engine, ScriptContext context, Frames frames)
    : engine_(engine),
      context_(std::move(context)),
      frames_(std::move(frames)),
      input_(engine.GetOrAddSystem<InputSystem>()) {}

// The clock is read after the frame, so the result belongs to the frame just run. A custom step
// function must advance this same engine, or waits would count stale times.
double ScriptRunner::Frame() {
  if (frames_.step)
    frames_.step();
  else
    engine_.Step(kFrameSeconds);
  const TimeState& t = engine_.time();
  return t.timeScale > 0 && !engine_.sceneHeld() ? t.deltaTime : t.unscaledDeltaTime;
}

bool ScriptRunner::stopped() const {
  return engine_.application().quitRequested();
}

void ScriptRunner::Feed(const InputEvent& event) {
  input_.Feed(event);
}

std::optional<ScriptRunner::Failure> ScriptRunner::Run(const Script& script) {
  Frame();  // every Start has run before the first step looks
  for (const ScriptStep& step : script.steps) {
    // Tested before each step, not after the last, so a script may end with a tap that quits the
    // game and still succeed.
    if (stopped()) return Failure{step.line, step.source + ": the game has quit"};
    std::string error = RunStep(step);
    if (!error.empty()) return Failure{step.line, step.source + ": " + error};
  }
  return std::nullopt;
}

// Down and up go into separate frames, so code that looks at the pointer once a frame sees it
// pressed. The move comes first to put the pointer in place before the button goes down.
void ScriptRunner::Press(Vector2 point) {
  Feed(InputEvent::Mouse(T::MouseMove, point.x, point.y));
  Feed(InputEvent::Mouse(T::MouseDown, point.x, point.y));
  Frame();
  Feed(InputEvent::Mouse(T::MouseUp, point.x, point.y));
  Frame();
}

std::string ScriptRunner::CheckPoint(Vector2 p) const {
  const int w = input_.width(), h = input_.height();
  // The limits are exclusive: on a screen 540 wide, x = 539 passes and x = 540 is refused.
  if (p.x < static_cast<float>(w) && p.y < static_cast<float>(h)) return {};
  return "the point (" + std::to_string(static_cast<int>(p.x)) + ", " +
         std::to_string(static_cast<int>(p.y)) + ") is outside the " + std::to_string(w) + "x" +
         std::to_string(h) + " screen";
}

std::string ScriptRunner::NotFound(const std::string& target) const {
  std::string names;
  for (const std::string& name : UiInspector(engine_).PressableNames())
    names += (names.empty() ? "" : ", ") + Quote(name);
  return "no element is named or reads " + Quote(target) +
         (names.empty() ? " (nothing can be pressed now)" : " (can be pressed now: " + names + ")");
}

// Looks once and does not wait; an element that appears a few frames later needs a wait-for step
// first.
std::string ScriptRunner::Tap(const std::string& target) {
  UiInspector ui(engine_);
  GameObject* element = ui.Find(target);
  if (!element) return NotFound(target);
  UiElementState state = ui.Describe(*element);
  if (!state.shown) return Quote(target) + " is not shown (" + state.reason + ")";
  // A control must take the press; any other shown element is pressed at its centre.
  if (!state.pressable && state.control)
    return Quote(target) + " cannot be pressed (" + state.reason + ")";
  Press(ui.PressPoint(*element));
  return {};
}

// Looks before running any frame, so a ready element costs no time and a timeout of 0 still gets
// one look. The element is found again on each pass, since a frame may create or destroy it.
std::string ScriptRunner::WaitFor(const ScriptStep& step) {
  UiInspector ui(engine_);
  for (double waited = 0; !stopped(); waited += Frame()) {
    GameObject* element = ui.Find(step.target);
    UiElementState state;
    if (element) state = ui.Describe(*element);
    // The same condition under which Tap presses, so a tap right after a successful wait finds the
    // element ready.
    bool ready = element && state.shown && (state.pressable || !state.control);
    if (ready) return {};
    if (waited + 1e-6 >= step.seconds) {
      if (!element) return "after " + SecondsText(step.seconds) + ": " + NotFound(step.target);
      return "after " + SecondsText(step.seconds) + ": " + Quote(step.target) + " is " +
             (state.shown ? "shown but cannot be pressed (" : "not shown (") + state.reason + ")";
    }
  }
  return "the game has quit";
}

std::string ScriptRunner::Expect(const ScriptStep& step) {
  UiInspector ui(engine_);
  GameObject* element = ui.Find(step.target);
  UiElementState state;
  if (element) state = ui.Describe(*element);
  switch (step.check) {
    case ScriptStep::Check::Hidden:
      // An element that does not exist counts as hidden.
      return element && state.shown ? Quote(step.target) + " is shown" : std::string();
    case ScriptStep::Check::Shown:
      if (!element) return NotFound(step.target);
      return state.shown ? std::string()
                         : Quote(step.target) + " is not shown (" + state.reason + ")";
    case ScriptStep::Check::Text:
      if (!element) return NotFound(step.target);
      // The text may match on an element that is not shown; visibility is only mentioned when the
      // text differs.
      if (state.text == step.value) return {};
      return "found " + Quote(state.text) +
             (state.shown ? "" : " (not shown: " + state.reason + ")");
    case ScriptStep::Check::Value:
      if (!element) return NotFound(step.target);
      // Must come before ValueMatches, whose conversion to a number would throw on null.
      if (state.value.is_null()) return Quote(step.target) + " has no value (a " + state.type + ")";
      if (ValueMatches(state.value, step.value)) return {};
      return "found " + ValueText(state.value);
  }
  return {};
}

std::string ScriptRunner::Dump(const std::string& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out << UiInspector(engine_).Dump().dump(2) << "\n";
  // One test after the write also covers a failed open, because the stream stays in its failed
  // state.
  if (!out) return "cannot write " + Quote(file);
  return {};
}

std::string ScriptRunner::RunStep(const ScriptStep& step) {
  using K = ScriptStep::Kind;
  switch (step.kind) {
    case K::TapElement:
      return Tap(step.target);
    case K::TapPoint:
      if (std::string error = CheckPoint(step.from); !error.empty()) return error;
      Press(step.from);
      return {};
    case K::Hold:
      // Without a point the press lands at mid-width, 70% down: (270, 672) on a 540x960 screen. It
      // is remembered so that Release lifts at the same place, even if the screen size changes in
      // between.
      held_ = step.hasPoint ? step.from
                            : Vector2{0.5f * static_cast<float>(input_.width()),
                                      0.7f * static_cast<float>(input_.height())};
      if (std::string error = CheckPoint(held_); !error.empty()) return error;
      Feed(InputEvent::Mouse(T::MouseMove, held_.x, held_.y));
      Feed(InputEvent::Mouse(T::MouseDown, held_.x, held_.y));
      Frame();
      return {};
    case K::Release:
      Feed(InputEvent::Mouse(T::MouseUp, held_.x, held_.y));
      Frame();
      return {};
    case K::Drag: {
      // Both ends are checked before anything is fed, so a refused drag leaves no button pressed.
      for (Vector2 p : {step.from, step.to})
        if (std::string error = CheckPoint(p); !error.empty()) return error;
      Feed(InputEvent::Mouse(T::MouseMove, step.from.x, step.from.y));
      Feed(InputEvent::Mouse(T::MouseDown, step.from.x, step.from.y));
      Frame();
      // 0.25 s gives 15 moves; 0 s is raised to one, so the pointer still reaches the end point.
      const int frames = std::max(1, static_cast<int>(std::lround(step.seconds / kFrameSeconds)));
      for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes the last fraction exactly 1, which puts the final move on the end
        // point.
        Vector2 p = Vector2::Lerp(step.from, step.to, static_cast<float>(i) / frames);
        Feed(InputEvent::Mouse(T::MouseMove, p.x, p.y));
        Frame();
      }
      Feed(InputEvent::Mouse(T::MouseUp, step.to.x, step.to.y));
      Frame();
      return {};
    }
    case K::Key:
      Feed(InputEvent::Key(T::KeyDown, step.key));
      Frame();
      Feed(InputEvent::Key(T::KeyUp, step.key));
      Frame();
      return {};
    // One event per step: unlike a key, a pad button stays pressed until a later step sends 0.
    case K::Pad:
      switch (step.padTarget) {
        case ScriptStep::PadTarget::Button:
          Feed(InputEvent::PadPress(static_cast<PadButton>(step.padControl), step.padValue != 0));
          break;
        case ScriptStep::PadTarget::Axis:
          Feed(InputEvent::PadMove(static_cast<PadAxis>(step.padControl), step.padValue));
          break;
        case ScriptStep::PadTarget::Connection:
          Feed(InputEvent::Of(step.padValue != 0 ? T::PadAdded : T::PadRemoved));
          break;
      }
      Frame();
      return {};
    case K::Type: {
      UiSystem* ui = engine_.GetSystem<UiSystem>();
      if (!ui || !ui->wantsTextInput()) return "no text field is being edited (tap one first)";
      UiSystem::FeedText(step.value);
      Frame();
      return {};
    }
    case K::Wait:
      // The small slack absorbs rounding in the summed frame times, so 1 s at 1/60 does not run a
      // 61st frame. A quit ends the wait without an error, and Run reports it if another step
      // follows.
      for (double waited = 0; waited + 1e-6 < step.seconds && !stopped();) waited += Frame();
      return {};
    case K::WaitFor:
      return WaitFor(step);
    case K::Expect:
      return Expect(step);
    case K::Screenshot:
      if (!frames_.screenshot) return "this run has no renderer for screenshots";
      return frames_.screenshot(step.target);
    case K::Dump:
      return Dump(step.target);
    case K::Scene: {
      bool loaded = false;
      int index = 0;
      auto [end, ec] =
          std::from_chars(step.target.data(), step.target.data() + step.target.size(), index);
      // Only text that is a number to its last character is an index: "2" loads by index, while
      // "2D" is looked up as a name.
      if (ec == std::errc() && end == step.target.data() + step.target.size())
        loaded = engine_.scenes().LoadNow(index);
      else
        loaded = engine_.scenes().LoadNow(step.target);
      if (!loaded) return "no scene " + Quote(step.target);
      Frame();
      return {};
    }
    case K::Command:
      // The first command with the name wins, and one without a function counts as done. No frame
      // is run here afterwards.
      for (const ScriptCommand& command : context_.commands)
        if (command.name == step.target) return command.run ? command.run(step.value) : "";
      return "unknown step " + Quote(step.target);
  }
  return {};
}

}  // namespace sprint
