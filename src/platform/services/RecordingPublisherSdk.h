#pragma once
// The fake publisher SDK for tests: records every call as a line ("ShowInterstitial(false)",
// "GameFinished(true,2)"), answers from its fields, and holds a rewarded video's callback until
// the test completes it.
#include <string>
#include <vector>

#include "platform/services/PublisherSdk.h"

namespace sprint {

class RecordingPublisherSdk : public PublisherSdk {
 public:
  std::string cohort;
  bool rewardedAvailable = true;
  bool consentApplies = false;
  bool interstitialResult = true;
  InterstitialConditions conditions;
  std::vector<std::string> calls;

  std::string playerCohort() const override { return cohort; }
  void OnGameStarted() override { calls.push_back("GameStarted"); }
  void OnGameFinished(bool levelComplete, float score) override;
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  void SetInterstitialConditions(const InterstitialConditions& c) override;
  bool ShowInterstitial(bool ignoreConditions = false) override;
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
  void ShowRewardedVideo(VideoCallback onDone) override;
  void ShowCrossPromo() override { calls.push_back("ShowCrossPromo"); }
  void HideCrossPromo() override { calls.push_back("HideCrossPromo"); }
  void IsConsentApplicable(ConsentCallback onAnswer) override;
  void ShowConsentBanner() override { calls.push_back("ShowConsentBanner"); }
  void ShowConsentSettings() override { calls.push_back("ShowConsentSettings"); }

  bool videoPending() const { return bool(pendingVideo_); }
  // Calls the waiting rewarded video's callback; false when none waits.
  bool CompleteRewardedVideo(bool watchedToEnd);
  size_t Count(const std::string& call) const;

 private:
  VideoCallback pendingVideo_;
};

}  // namespace sprint
