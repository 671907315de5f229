/*
 * Carries a scripted run from options and file to exit code. GameScriptContext supplies the scene
 * names and the autoplay command that LoadScript hands to the parser, and RunScript plays the
 * parsed steps through a ScriptRunner. The autoplay command keeps a reference to the engine, so
 * the engine must outlive the context.
 */
#include "app/ScriptedRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Autoplay.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

namespace sprint {

LocalPublisherSettings PublisherSettingsFor(const AppOptions& options) {
  LocalPublisherSettings settings;
  // With no consent given on the command line this is false.
  settings.consentApplies = options.consent.value_or(false);
  // At most one of the three values matches; other text leaves the settings' defaults in place.
  if (options.ads == "complete")
    settings.rewardedVideoEnding = RewardedVideoEnding::CompletesAtOnce;
  if (options.ads == "close") settings.rewardedVideoEnding = RewardedVideoEnding::ClosesEarly;
  if (options.ads == "unavailable") settings.rewardedVideoAvailable = false;
  return settings;
}

ScriptContext GameScriptContext(Engine& engine) {
  ScriptContext context;
  for (int i = 0; i < engine.scenes().sceneCountInBuildSettings(); ++i)
    context.sceneNames.push_back(engine.scenes().NameAt(i));
  context.commands.push_back({"autoplay",
                              {"on", "off", "reckless"},
                              "the autoplay pilot plays the player's racer (a reckless one never "
                              "stops, so the watcher catches it), or stops",
                              [&engine](const std::string& choice) {
                                // "on" passes true and false, "reckless" true and true, "off"
                                // false and false.
                                SetAutoplay(engine, choice != "off", choice == "reckless");
                                return std::string();
                              }});
  return context;
}

bool LoadScript(const std::string& path, const ScriptContext& context, Script& script,
                std::string& error) {
  std::error_code ec;
  std::ifstream in(path, std::ios::binary);
  // Opening a directory can succeed on some systems, so the stream's state alone is not enough.
  // The error code keeps a failing file query from throwing.
  if (!std::filesystem::is_regular_file(path, ec) || !in) {
    error = "cannot read the script \"" + path + "\"";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  script = ParseScript(text.str(), context);
  // The caller's script has been replaced by now, even when parsing failed; the error text is
  // written only on failure.
  if (!script.ok()) error = path + ": " + script.error;
  return script.ok();
}

bool ScriptTakesScreenshots(const Script& script) {
  for (const ScriptStep& step : script.steps)
    if (step.kind == ScriptStep::Kind::Screenshot) return true;
  return false;
}

int RunScript(Engine& engine, const std::string& path, const Script& script,
              const ScriptContext& context, const ScriptFrames& frames) {
  ScriptRunner::Frames runnerFrames;
  runnerFrames.step = frames.step;
  if (frames.screenshot)
    runnerFrames.screenshot = [&frames](const std::string& file) {
      // The runner takes a message where the game gives a bool: empty stands for success.
      return frames.screenshot(file) ? std::string() : "cannot write \"" + file + "\"";
    };
  ScriptRunner runner(engine, context, runnerFrames);
  auto failure = runner.Run(script);
  if (!failure) return 0;
  std::fprintf(stderr, "spotlight-sprint: %s: line %d: %s\n", path.c_str(), failure->line,
               failure->message.c_str());
  return 1;
}

}  // namespace sprint
