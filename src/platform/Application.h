#pragma once
// What the game knows of the application: system language or locale, data folder, cohort, pause
// and quit.
#include <string>

namespace sprint {

struct EngineConfig;

class ApplicationState {
 public:
  explicit ApplicationState(const EngineConfig& config);

  const std::string& systemLanguage() const { return systemLanguage_; }
  const std::string& systemLocale() const { return systemLocale_; }
  bool languageChosen() const { return languageChosen_; }
  const std::string& persistentDataPath() const { return dataPath_; }
  const std::string& cohortOverride() const { return cohort_; }
  bool isPaused() const { return paused_; }
  bool isCaptureRun() const { return captureRun_; }
  bool quitRequested() const { return quitRequested_; }
  // False when the run writes nothing to the data folder (EngineConfig::progressNotKept).
  bool keepsProgress() const { return keepsProgress_; }

  // The platform reports focus loss and minimising as a pause; components hear OnApplicationPause.
  void NotifyPause(bool paused);
  void RequestQuit() { quitRequested_ = true; }

 private:
  std::string systemLanguage_;
  std::string systemLocale_;
  bool languageChosen_ = false;
  std::string dataPath_;
  std::string cohort_;
  bool captureRun_ = false;
  bool keepsProgress_ = true;
  bool paused_ = false;
  bool quitRequested_ = false;
};

class Application {
 public:
  // The language the run was given by name (the command line, a test), or empty: the game then
  // picks one from the system's locale.
  static std::string systemLanguage();
  // The locale the system reports (LC_ALL, LC_MESSAGES or LANG: "fr_FR.UTF-8"), or empty.
  static std::string systemLocale();
  // True when the player chose the language on the command line.
  static bool languageChosen();
  static std::string persistentDataPath();
  static bool isPaused();
  // A run that writes a screenshot of its frame (--screenshot): interfaces made for the operator
  // rather than the player (the creative panel) keep out of the picture.
  static bool isCaptureRun();
  static void Quit();
  static void SetTargetFrameRate(int fps);
  static void NotifyPause(bool paused);

  static std::string DefaultDataPath();
};

}  // namespace sprint
