#pragma once
// Runs a parsed script against a live engine. Pointer, key and text steps are fed to the
// InputSystem and the UI's text entry exactly where the window backend feeds a real mouse and
// keyboard, so a script presses what a player presses. Each step runs the frames it needs (a tap
// is a press frame and a release frame); waits count game time, or real time while the game is
// paused, so a wait never hangs on a paused clock.
#include <functional>
#include <optional>
#include <string>

#include "platform/automation/Script.h"

namespace sprint {

class Engine;
class InputSystem;
struct InputEvent;

class ScriptRunner {
 public:
  struct Frames {
    // Runs one frame; empty: Engine::Step(1/60).
    std::function<void()> step;
    // Renders one frame to the PNG file; returns an error text. Empty: no renderer.
    std::function<std::string(const std::string& file)> screenshot;
  };
  struct Failure {
    int line = 0;
    std::string message;  // the step as written, then what was found
  };

  ScriptRunner(Engine& engine, ScriptContext context = {}, Frames frames = {});
  // Runs every step in order; stops at the first that fails.
  std::optional<Failure> Run(const Script& script);

 private:
  std::string RunStep(const ScriptStep& step);
  std::string Tap(const std::string& target);
  std::string CheckPoint(Vector2 point) const;
  std::string WaitFor(const ScriptStep& step);
  std::string Expect(const ScriptStep& step);
  std::string Dump(const std::string& file);
  std::string NotFound(const std::string& target) const;
  // One frame; returns the seconds it counted (game time, or real time while paused).
  double Frame();
  bool stopped() const;
  void Feed(const InputEvent& event);
  void Press(Vector2 point);

  Engine& engine_;
  ScriptContext context_;
  Frames frames_;
  InputSystem& input_;
  Vector2 held_;
};

}  // namespace sprint
