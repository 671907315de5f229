/*
 * Holds the settings and the pause and quit flags of one run and offers them through static calls.
 * The constructor takes the settings from the engine's configuration and the environment. The
 * static getters look up the current engine's state and fall back to an empty, false or default
 * answer when there is none.
 */
#include "platform/Application.h"

#include <cstdlib>

#include "platform/Contract.h"
#include "platform/scene/Engine.h"

namespace sprint {

ApplicationState::ApplicationState(const EngineConfig& config)
    : cohort_(config.cohort),
      captureRun_(config.captureRun),
      keepsProgress_(config.progressNotKept.empty()) {
  systemLanguage_ = config.language;
  languageChosen_ = config.languageChosen && !config.language.empty();
  // The first variable that is set and not empty wins: with LC_ALL empty, LC_MESSAGES unset and
  // LANG=fr_FR.UTF-8, the locale is fr_FR.UTF-8.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) {
      systemLocale_ = v;
      break;
    }
  dataPath_ = config.dataDir.empty() ? Application::DefaultDataPath() : config.dataDir;
}

void ApplicationState::NotifyPause(bool paused) {
  if (paused_ == paused) return;
  // Stored before the broadcast, so a component that asks isPaused() while handling it gets the
  // new value.
  paused_ = paused;
  if (Engine* e = Engine::Current()) e->BroadcastApplicationPause(paused);
}

std::string Application::DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/spotlight-sprint";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/spotlight-sprint";
  // Relative, so it lands in the working directory when neither variable is set.
  return "spotlight-sprint-data";
}

// Null after a failed contract in a build that logs and returns, which is why the callers test it.
static ApplicationState* State() {
  Engine* e = Engine::Current();
  SPOTLIGHT_EXPECT(e, "Application needs a running engine (its run's settings)", nullptr);
  return &e->application();
}

std::string Application::systemLanguage() {
  return State() ? State()->systemLanguage() : std::string();
}
std::string Application::systemLocale() {
  return State() ? State()->systemLocale() : std::string();
}
std::string Application::persistentDataPath() {
  return State() ? State()->persistentDataPath() : DefaultDataPath();
}
bool Application::languageChosen() {
  return State() && State()->languageChosen();
}
bool Application::isPaused() {
  return State() && State()->isPaused();
}
bool Application::isCaptureRun() {
  return State() && State()->isCaptureRun();
}
void Application::Quit() {
  if (State()) State()->RequestQuit();
}
void Application::SetTargetFrameRate(int fps) {
  Time::SetTargetFrameRate(fps);
}
void Application::NotifyPause(bool paused) {
  if (State()) State()->NotifyPause(paused);
}

}  // namespace sprint
