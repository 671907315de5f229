#pragma once
// The publisher SDK that runs on this machine: cohort from --cohort, banner and cross-promotion as
// flags (logged), interstitials paced by their display conditions (real time), rewarded videos as
// an on-screen countdown overlay, a consent answer from its settings, and the consent banner and
// settings as small on-screen notices.
#include "platform/scene/Object.h"
#include "platform/services/PublisherSdk.h"

namespace sprint {

class RewardedVideoOverlay;

// How a rewarded video ends: after its countdown (a player who waits), on the next frame watched
// to the end, or on the next frame closed early by the player (scripts and tests pick one).
enum class RewardedVideoEnding { Countdown, CompletesAtOnce, ClosesEarly };

struct LocalPublisherSettings {
  bool consentApplies = false;
  bool rewardedVideoAvailable = true;
  float rewardedVideoSeconds = 5;
  RewardedVideoEnding rewardedVideoEnding = RewardedVideoEnding::Countdown;
};

class LocalPublisherSdk : public PublisherSdk {
 public:
  static constexpr const char* kConsentBannerTitle = "Privacy (stand-in)";
  static constexpr const char* kConsentSettingsTitle = "Privacy settings (stand-in)";

  explicit LocalPublisherSdk(LocalPublisherSettings settings = {}) : settings_(settings) {}

  std::string playerCohort() const override;
  void OnGameStarted() override;
  void OnGameFinished(bool levelComplete, float score) override;
  void ShowBanner() override;
  void HideBanner() override;
  void SetInterstitialConditions(const InterstitialConditions& conditions) override;
  bool ShowInterstitial(bool ignoreConditions = false) override;
  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo(VideoCallback onDone) override;
  void ShowCrossPromo() override;
  void HideCrossPromo() override;
  void IsConsentApplicable(ConsentCallback onAnswer) override;
  void ShowConsentBanner() override;
  void ShowConsentSettings() override;

  LocalPublisherSettings& settings() { return settings_; }
  const InterstitialConditions& interstitialConditions() const { return conditions_; }
  bool bannerShown() const { return bannerShown_; }
  bool crossPromoShown() const { return crossPromoShown_; }
  int interstitialsShown() const { return interstitialsShown_; }
  int gamesStarted() const { return gamesStarted_; }
  RewardedVideoOverlay* currentVideo() const { return video_.get(); }

 private:
  bool InterstitialDue(double now) const;
  LocalPublisherSettings settings_;
  InterstitialConditions conditions_;
  bool bannerShown_ = false;
  bool crossPromoShown_ = false;
  int interstitialsShown_ = 0;
  double lastInterstitial_ = 0;
  int gamesSinceInterstitial_ = 0;
  int gamesStarted_ = 0;
  Ref<RewardedVideoOverlay> video_;
};

}  // namespace sprint
