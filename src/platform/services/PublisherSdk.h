#pragma once
// The publisher SDK as the game sees it: the player's A/B cohort, game started/finished reports,
// banner, paced interstitials, rewarded videos with a completion callback, the cross-promotion
// tile and the consent screens. Reach it with Publisher::Get().
#include <functional>
#include <string>

namespace sprint {

// Pacing of interstitials: the time delays are the least time before the first and between two;
// gamesBetween, when above 0, is the most games that may go by without one (after that many games
// the next request shows one even if the delay between has not passed; never before the first).
struct InterstitialConditions {
  float delayBeforeFirst = 30;
  float delayBetween = 30;
  int gamesBetween = 0;
};

class PublisherSdk {
 public:
  using VideoCallback = std::function<void(bool watchedToEnd)>;
  using ConsentCallback = std::function<void(bool applies)>;

  virtual ~PublisherSdk() = default;

  virtual std::string playerCohort() const = 0;
  virtual void OnGameStarted() = 0;
  virtual void OnGameFinished(bool levelComplete, float score) = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void SetInterstitialConditions(const InterstitialConditions& conditions) = 0;
  // Returns whether an interstitial was shown.
  virtual bool ShowInterstitial(bool ignoreConditions = false) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  // The callback is called exactly once, unless the engine ends first.
  virtual void ShowRewardedVideo(VideoCallback onDone) = 0;

  virtual void ShowCrossPromo() = 0;
  virtual void HideCrossPromo() = 0;

  virtual void IsConsentApplicable(ConsentCallback onAnswer) = 0;
  virtual void ShowConsentBanner() = 0;
  virtual void ShowConsentSettings() = 0;
};

// Static front door: the current engine's publisher SDK (the local one unless replaced).
class Publisher {
 public:
  static PublisherSdk& Get();
};

}  // namespace sprint
