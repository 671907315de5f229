/*
 * Logs publisher calls as text and gives back preset answers, so a test can compare what the game
 * asked for. A rewarded video stays pending from ShowRewardedVideo until CompleteRewardedVideo
 * delivers its result.
 */
#include "platform/services/RecordingPublisherSdk.h"

#include <algorithm>
#include <cmath>

namespace sprint {

void RecordingPublisherSdk::OnGameFinished(bool levelComplete, float score) {
  // The score is rounded to the nearest whole number, halves away from zero: 2.4 is logged as 2
  // and 2.5 as 3.
  calls.push_back(std::string("GameFinished(") + (levelComplete ? "true" : "false") + "," +
                  std::to_string(std::lround(score)) + ")");
}

void RecordingPublisherSdk::SetInterstitialConditions(const InterstitialConditions& c) {
  conditions = c;
  calls.push_back("SetInterstitialConditions");
}

bool RecordingPublisherSdk::ShowInterstitial(bool ignoreConditions) {
  calls.push_back(std::string("ShowInterstitial(") + (ignoreConditions ? "true" : "false") + ")");
  return interstitialResult;
}

void RecordingPublisherSdk::ShowRewardedVideo(VideoCallback onDone) {
  calls.push_back("ShowRewardedVideo");
  // Only one callback is held, so a second request replaces the first.
  pendingVideo_ = std::move(onDone);
}

void RecordingPublisherSdk::IsConsentApplicable(ConsentCallback onAnswer) {
  calls.push_back("IsConsentApplicable");
  if (onAnswer) onAnswer(consentApplies);
}

bool RecordingPublisherSdk::CompleteRewardedVideo(bool watchedToEnd) {
  if (!pendingVideo_) return false;
  auto callback = std::move(pendingVideo_);
  // Cleared before the call, so a callback that asks for another video leaves that new request
  // pending instead of having it wiped.
  pendingVideo_ = nullptr;
  callback(watchedToEnd);
  return true;
}

// Matches whole lines, arguments included: "ShowInterstitial" alone finds nothing,
// "ShowInterstitial(false)" does.
size_t RecordingPublisherSdk::Count(const std::string& call) const {
  return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace sprint
