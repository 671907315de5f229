#pragma once
// The game's side of --script, --ads and --consent: the steps the game adds to scripts
// (`autoplay on|off`), the publisher stand-in the options ask for, and the script run itself.
#include <functional>
#include <string>

#include "app/CommandLine.h"
#include "platform/automation/Script.h"
#include "platform/services/LocalPublisherSdk.h"

namespace sprint {

class Engine;

// What --ads and --consent make of the publisher stand-in.
LocalPublisherSettings PublisherSettingsFor(const AppOptions& options);
// The scenes of the build list and the game's own steps.
ScriptContext GameScriptContext(Engine& engine);

// Reads and parses the script; false with the message ("FILE: line 3: ...") when it cannot.
bool LoadScript(const std::string& path, const ScriptContext& context, Script& script,
                std::string& error);
// Whether any step needs rendered frames.
bool ScriptTakesScreenshots(const Script& script);

struct ScriptFrames {
  std::function<void()> step;  // one frame
  // Runs a frame and writes it to a PNG file; empty without a renderer.
  std::function<bool(const std::string& file)> screenshot;
};
// Runs the script; prints the failing step to stderr. Returns the exit code (0 passed, 1 failed).
int RunScript(Engine& engine, const std::string& path, const Script& script,
              const ScriptContext& context, const ScriptFrames& frames);

}  // namespace sprint
