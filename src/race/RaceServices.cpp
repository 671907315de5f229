/*
 * Supplies the race with the cohort name set on the running engine's application, or an empty
 * string when no engine is running; the other calls accept their arguments and do nothing.
 */
#include "race/RaceServices.h"

#include "platform/Application.h"
#include "platform/Engine.h"

namespace sprint::RaceServices {

std::string PlayerCohort() {
  Engine* engine = Engine::Current();
  return engine ? engine->application().cohortOverride() : std::string();
}

void GameStarted() {}
void GameFinished(bool, int) {}
void SetInterstitialDisplayConditions(float, float, int) {}
void ShowInterstitial() {}
// Always false, so a caller that asks first offers no video.
bool IsRewardedVideoAvailable() {
  return false;
}
void ProgressionEvent(Progression, const std::vector<std::string>&, std::optional<int>) {}
void LevelStart(const std::string&) {}
void LevelComplete(const std::string&, const std::vector<std::pair<std::string, int>>&) {}
void PlayTextAnimation(Text*) {}

}  // namespace sprint::RaceServices
