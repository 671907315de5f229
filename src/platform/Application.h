#pragma once
// What the game knows of the application: system language, data folder, cohort, pause and quit.
#include <string>
#include <string_view>
#include <vector>

namespace sprint {

struct EngineConfig;

class ApplicationState {
 public:
  explicit ApplicationState(const EngineConfig& config);

  const std::string& systemLanguage() const { return systemLanguage_; }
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
  static std::string systemLanguage();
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

  // The game's language name for a locale ("fr_FR.UTF-8" -> "French"); "English" for the rest.
  static std::string LanguageFromLocale(std::string_view locale);
  // The language names the game knows, English first.
  static const std::vector<std::string>& KnownLanguages();
  static std::string DefaultDataPath();
};

}  // namespace sprint
