#pragma once
// The race's calls to the outside services (publisher, analytics, text animation), gathered in
// one place so the race logic reads as game rules and tests can read what was sent.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sprint {

class Text;

namespace RaceServices {

// The player's test group as the publisher reports it.
std::string PlayerCohort();

// Publisher: game started / finished, interstitial pacing and display, rewarded video.
void GameStarted();
void GameFinished(bool levelComplete, int score);
void SetInterstitialDisplayConditions(float secondsBeforeFirst, float secondsBetween,
                                      int maxGamesBetween);
void ShowInterstitial();
bool IsRewardedVideoAvailable();

// Analytics: progression events (one to three names, optional score), level start / complete.
enum class Progression { Start, Complete };
void ProgressionEvent(Progression status, const std::vector<std::string>& names,
                      std::optional<int> score = std::nullopt);
void LevelStart(const std::string& levelName);
void LevelComplete(const std::string& levelName,
                   const std::vector<std::pair<std::string, int>>& parameters);

// Plays the first text animation of a title from its start.
void PlayTextAnimation(Text* title);

}  // namespace RaceServices

}  // namespace sprint
